#pragma once
// Libraries loaded by path and their exported functions, as programs use them
// to let a control module register itself. A library is a shared object.
#include "win/wintypes.h"

using FARPROC = void (*)();

constexpr LONG ERROR_MOD_NOT_FOUND = 126;
constexpr LONG ERROR_PROC_NOT_FOUND = 127;
constexpr LONG ERROR_BAD_EXE_FORMAT = 193;

// Null and the last error when the file is missing or is no library.
HMODULE LoadLibraryW(LPCWSTR path);
// Null (ERROR_PROC_NOT_FOUND) when the library exports no function of that name.
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
// FALSE for a handle LoadLibraryW did not give or that was freed already.
BOOL FreeLibrary(HMODULE module);

inline HMODULE LoadLibrary(LPCWSTR path) { return LoadLibraryW(path); }
