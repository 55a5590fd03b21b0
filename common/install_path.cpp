#include "common/install_path.h"

#include "base/ArxRegedit.h"

int GetInstallPath(CString& path) {
  if (!ArxRegedit::Arx_GetValueToReg(kProductRegistryKey, L"installPath", path)) return 0;
  if (path.IsEmpty() || path[path.GetLength() - 1] != L'\\') path += L'\\';
  return 1;
}
