/*
 * Registers the installer's dialog templates and strings, then runs the frame as a modal dialog.
 * The resources have to be added first, because the frame and its pages are created from their
 * ids.
 */
#include "CSetupApp.h"

#include "CDlgCompactPage.h"
#include "CDlgFinishPage.h"
#include "CDlgInstallPage.h"
#include "CDlgIntroPage.h"
#include "CDlgPathPage.h"
#include "CDlgTypePage.h"
#include "CSetupDlg.h"
#include "ui/resources.h"

void CSetupApp::AddResources() {
  const HINSTANCE module = korvelModuleHandle(L"setup.exe");
  // Resource lookups now default to the module that the templates and strings are added under.
  AfxSetResourceHandle(module);
  CSetupDlg::AddTemplate(module);
  CDlgIntroPage::AddTemplate(module);
  CDlgCompactPage::AddTemplate(module);
  CDlgPathPage::AddTemplate(module);
  CDlgTypePage::AddTemplate(module);
  CDlgInstallPage::AddTemplate(module);
  CDlgFinishPage::AddTemplate(module);
  korvelAddString(module, IDS_CHOOSE_DESTINATION, L"请选择安装路径:");
  korvelAddString(module, IDS_INSTALL_CANCEL,
                  L"安装没有完成。 如果现在退出安装程序，则不会安装或卸载您请求添加/删除的组件。\n\n"
                  L"可以稍后再运行安装程序来完成此操作。\n\n真要退出安装程序吗？");
}

bool CSetupApp::InitInstance() {
  AddResources();
  CSetupDlg frame;
  frame.DoModal();
  return false;
}
