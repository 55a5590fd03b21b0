#pragma once
// Folder searches by a name pattern ("图库\\*.dwg", "*.*"): the matches of one
// folder, "." and ".." included when the pattern matches them, in name order
// without regard to case. "*" and "?" match without regard to case; a pattern
// ending ".dwg" or ".mdb" looks for ".dxf" or ".db" files (see paths.h).
#include <string_view>

#include "win/files.h"

struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwReserved0;
  DWORD dwReserved1;
  WCHAR cFileName[MAX_PATH];
  WCHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;
using WIN32_FIND_DATA = WIN32_FIND_DATAW;

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))

// INVALID_HANDLE_VALUE and ERROR_FILE_NOT_FOUND when nothing matches.
HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW found);
// FALSE and ERROR_NO_MORE_FILES after the last match.
BOOL FindNextFileW(HANDLE search, LPWIN32_FIND_DATAW found);
BOOL FindClose(HANDLE search);

inline HANDLE FindFirstFile(LPCWSTR pattern, LPWIN32_FIND_DATAW found) { return FindFirstFileW(pattern, found); }
inline BOOL FindNextFile(HANDLE search, LPWIN32_FIND_DATAW found) { return FindNextFileW(search, found); }

// Whether name matches a pattern of "*" and "?" without regard to case; "*.*"
// matches every name, as on the desktop system.
bool korvelMatchFileName(std::wstring_view pattern, std::wstring_view name);
