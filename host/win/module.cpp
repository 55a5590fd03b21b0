#include "win/module.h"

#include <cstring>
#include <filesystem>
#include <mutex>

#include "ui/resources.h"
#include "ui/text_codec.h"
#include "win/paths.h"

namespace {

std::mutex folderMutex;
std::wstring installFolder;

std::wstring withSlash(std::wstring folder) {
  if (folder.empty() || folder.back() != L'/') folder += L'/';
  return folder;
}

std::wstring programFile() {
  std::error_code ec;
  return korvelFromUtf8(std::filesystem::read_symlink("/proc/self/exe", ec).string());
}

}  // namespace

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD bufferChars) {
  const wchar_t* moduleName = module ? korvelModuleName(module) : nullptr;
  const std::wstring name = module ? (moduleName ? korvelInstallFolder() + moduleName : std::wstring()) : programFile();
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
  return withSlash(korvelFromUtf8(std::filesystem::path(korvelToUtf8(programFile())).parent_path().string()));
}
