/*
 * Looks up the install folder in the registry, then shows the dialog as the whole run of the
 * program. The order in InitInstance matters: the template is registered before the dialog opens,
 * and the path is set before DoModal, because OnInitDialog derives the database folder from it.
 */
#include "install/libtool/CPinnowApp.h"

#include <vector>

#include "install/libtool/CPinnowDlg.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "ui/resources.h"
#include "win/module.h"
#include "win/regkeyguard.h"

namespace {

constexpr const wchar_t* kProductKey = L"SOFTWARE\\Brenmoor\\KORVEL\\V6";
constexpr DWORD kValueBufferBytes = 2048;

}  // namespace

bool CPinnowApp::QueryRegValue(const wchar_t* key, const wchar_t* valueName, CString& value) {
  RegKeyGuard opened;
  DWORD disposition = 0;
  if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ, nullptr, opened.put(),
                     &disposition) != ERROR_SUCCESS)
    return false;
  // One wchar_t longer than the size given to the query and zero-filled, so a value stored without
  // a terminator still ends. A value over 2048 bytes fails the query.
  std::vector<BYTE> buffer(kValueBufferBytes + sizeof(wchar_t), 0);
  DWORD size = kValueBufferBytes;
  DWORD type = 0;
  if (RegQueryValueEx(opened.get(), valueName, nullptr, &type, buffer.data(), &size) != ERROR_SUCCESS) return false;
  value = reinterpret_cast<const wchar_t*>(buffer.data());
  return true;
}

bool CPinnowApp::ReadInstallPath(CString& path) { return QueryRegValue(kProductKey, L"installPath", path); }

bool CPinnowApp::InitInstance() {
  CString install;
  if (!ReadInstallPath(install)) {
    korvelMessageBox(nullptr, L"请先安装KORVEL V6.0软件", L"Pinnow", MB_OK);
    return false;
  }
  install = korvelFolderWithSeparator(install);
  const HINSTANCE module = korvelModuleHandle(L"Pinnow.exe");
  AfxSetResourceHandle(module);
  CPinnowDlg::AddTemplate(module);
  CPinnowDlg dialog;
  dialog.m_strInstallPath = install;
  dialog.DoModal();
  return false;
}
