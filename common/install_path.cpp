#include "common/install_path.h"

#include "base/ArxRegedit.h"
#include "ui/file.h"
#include "win/module.h"

int GetInstallPath(CString& path) {
  if (korvelInstallFolderNamed() || !ArxRegedit::Arx_GetValueToReg(kProductRegistryKey, L"installPath", path)) {
    // The folder the user named, or, not installed yet, the one the host runs with: unrecorded.
    std::wstring folder = korvelInstallFolder();
    while (!folder.empty() && folder.back() == L'/') folder.pop_back();
    path = folder.c_str();
  }
  path = korvelFolderWithSeparator(path);
  return 1;
}
