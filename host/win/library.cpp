#include "win/library.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <set>

#include "win/paths.h"

namespace {

// Handles given out and not yet freed: each is the loader's own handle.
std::mutex mutex;
std::set<void*> loaded;

bool isLoaded(HMODULE module) {
  std::lock_guard lock(mutex);
  return loaded.count(module) != 0;
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR path) {
  const std::string file = korvelFindWithoutCase(korvelHostPath(path));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    SetLastError(ERROR_BAD_EXE_FORMAT);
    return nullptr;
  }
  std::lock_guard lock(mutex);
  loaded.insert(handle);
  return static_cast<HMODULE>(handle);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  if (!isLoaded(module)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  void* symbol = dlsym(module, name);
  if (!symbol) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
  {
    std::lock_guard lock(mutex);
    if (loaded.erase(module) == 0) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
  }
  dlclose(module);
  return TRUE;
}
