#include "win/module.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <filesystem>
#include <mutex>

#include "win/paths.h"
#include "win/utf8.h"

namespace {

std::mutex folderMutex;
std::wstring installFolder;

std::wstring withSlash(std::wstring folder) {
  if (folder.empty() || folder.back() != L'/') folder += L'/';
  return folder;
}

std::string moduleFile(void* module) {
  std::error_code ec;
  if (!module) return std::filesystem::read_symlink("/proc/self/exe", ec).string();
  link_map* map = nullptr;
  if (::dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return {};
  return std::filesystem::absolute(map->l_name, ec).string();
}

}  // namespace

DWORD GetModuleFileNameW(void* module, LPWSTR buffer, DWORD bufferChars) {
  const std::wstring name = korvelFromUtf8(moduleFile(module));
  if (name.empty()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (!buffer || bufferChars == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (name.size() >= bufferChars) {
    std::wmemcpy(buffer, name.c_str(), bufferChars - 1);
    buffer[bufferChars - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return bufferChars;
  }
  std::wmemcpy(buffer, name.c_str(), name.size() + 1);
  return static_cast<DWORD>(name.size());
}

void korvelSetInstallFolder(const std::wstring& folder) {
  std::lock_guard guard(folderMutex);
  installFolder = withSlash(korvelFromUtf8(korvelHostPath(folder)));
}

std::wstring korvelInstallFolder() {
  {
    std::lock_guard guard(folderMutex);
    if (!installFolder.empty()) return installFolder;
  }
  return withSlash(korvelFromUtf8(std::filesystem::path(moduleFile(nullptr)).parent_path().string()));
}
