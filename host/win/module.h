#pragma once
// Where the running program and the system's files are.
#include <string>
#include <vector>

#include "win/wintypes.h"

// The handle of the module called `name`; the same name gives the same handle.
HINSTANCE korvelModuleHandle(const wchar_t* name);
// The name a handle was given for, or null when it is no module's handle.
const wchar_t* korvelModuleName(HINSTANCE module);
// Every module handle, in the order the modules were first named.
std::vector<HINSTANCE> korvelModuleHandles();

// The file of a module (its handle names it; modules are loaded from the
// install folder), or of the program itself when module is null. Returns the length copied; when the buffer is too small
// the name is cut, bufferChars is returned and the last error is
// ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD bufferChars);
inline DWORD GetModuleFileName(HMODULE module, LPWSTR buffer, DWORD bufferChars) {
  return GetModuleFileNameW(module, buffer, bufferChars);
}

// The install folder: the one korvelcad's --install names, else the folder
// of the running program. Always ends in "/". named says that the user
// named it (korvelcad's --install): then it goes before the folder an
// installer recorded in the registry.
void korvelSetInstallFolder(const std::wstring& folder, bool named = false);
std::wstring korvelInstallFolder();
bool korvelInstallFolderNamed();
