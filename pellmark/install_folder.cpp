#include "pellmark/install_folder.h"

#include <string>

#include "common/install_path.h"
#include "win/paths.h"

namespace pellmark {

std::optional<std::filesystem::path> installFolder() {
  CString folder;
  if (!GetInstallPath(folder) || folder == L"\\") return std::nullopt;
  return hostPath(folder.str());
}

std::filesystem::path hostPath(std::wstring_view modulePath) {
  std::wstring path(modulePath);
  for (wchar_t& ch : path)
    if (ch == L'\\') ch = L'/';
  return korvelFilePath(path);
}

}  // namespace pellmark
