/*
 * Sets the resource module and registers the dialog's template there before the dialog that needs
 * them is built; either answer returns false.
 */
#include "CUninstallApp.h"

#include "CUninstallDlg.h"
#include "ui/message_box.h"
#include "ui/resources.h"

bool CUninstallApp::InitInstance() {
  if (MessageBox(nullptr, L"真要卸载 KORVEL V6.0 吗?", L"卸载软件", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  const HINSTANCE module = korvelModuleHandle(L"uninstall.exe");
  AfxSetResourceHandle(module);
  CUninstallDlg::AddTemplate(module);
  CUninstallDlg dialog;
  dialog.DoModal();
  return false;
}
