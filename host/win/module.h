#pragma once
// Where the running program and the system's files are.
#include <string>

#include "win/wintypes.h"

// The file of a module (its handle names it; modules are loaded from the
// install folder), or of the program itself when module is null. Returns the length copied; when the buffer is too small
// the name is cut, bufferChars is returned and the last error is
// ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD bufferChars);
inline DWORD GetModuleFileName(HMODULE module, LPWSTR buffer, DWORD bufferChars) {
  return GetModuleFileNameW(module, buffer, bufferChars);
}

// The install folder: the one korvelcad's --install names, else the folder
// of the running program. Always ends in "/".
void korvelSetInstallFolder(const std::wstring& folder);
std::wstring korvelInstallFolder();
