#include "win/module.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>

#include "win/paths.h"

namespace {

std::mutex folderMutex;
std::wstring installFolder;
bool installFolderNamed = false;

// The module names, in the order they were first named. A handle is the
// address of its name, which stays put as the list grows.
struct ModuleNames {
  std::mutex mutex;
  std::vector<std::unique_ptr<std::wstring>> names;
};

ModuleNames& moduleNames() {
  static ModuleNames modules;
  return modules;
}

HINSTANCE handleOf(const std::wstring& name) {
  return reinterpret_cast<HINSTANCE>(const_cast<std::wstring*>(&name));
}

std::wstring withSlash(std::wstring folder) {
  if (folder.empty() || folder.back() != L'/') folder += L'/';
  return folder;
}

std::wstring programFile() {
  std::error_code ec;
  return korvelWideName(std::filesystem::read_symlink("/proc/self/exe", ec));
}

}  // namespace

HINSTANCE korvelModuleHandle(const wchar_t* name) {
  auto& modules = moduleNames();
  std::lock_guard lock(modules.mutex);
  const std::wstring key = name ? name : L"";
  for (const auto& m : modules.names) {
    if (*m == key) return handleOf(*m);
  }
  modules.names.push_back(std::make_unique<std::wstring>(key));
  return handleOf(*modules.names.back());
}

const wchar_t* korvelModuleName(HINSTANCE module) {
  auto& modules = moduleNames();
  std::lock_guard lock(modules.mutex);
  for (const auto& m : modules.names) {
    if (handleOf(*m) == module) return m->c_str();
  }
  return nullptr;
}

std::vector<HINSTANCE> korvelModuleHandles() {
  auto& modules = moduleNames();
  std::lock_guard lock(modules.mutex);
  std::vector<HINSTANCE> handles;
  for (const auto& m : modules.names) handles.push_back(handleOf(*m));
  return handles;
}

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

void korvelSetInstallFolder(const std::wstring& folder, bool named) {
  std::lock_guard guard(folderMutex);
  installFolder = withSlash(korvelWideName(korvelHostPath(folder)));
  installFolderNamed = named;
}

bool korvelInstallFolderNamed() {
  std::lock_guard guard(folderMutex);
  return installFolderNamed;
}

std::wstring korvelInstallFolder() {
  {
    std::lock_guard guard(folderMutex);
    if (!installFolder.empty()) return installFolder;
  }
  return withSlash(korvelWideName(korvelFilePath(programFile()).parent_path()));
}
