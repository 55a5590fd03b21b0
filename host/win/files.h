#pragma once
// File and folder services with the desktop system's names and results. Every
// path goes through korvelHostPath ("\\" separators, ".dwg"/".mdb" names, case).
// Failures leave their reason for GetLastError.
#include <cstdio>

#include "win/wintypes.h"

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// mode 0 existence, 2 write, 4 read, 6 read and write; 0 when allowed, else -1.
int _waccess(const wchar_t* path, int mode);
// The same for a narrow (UTF-8) path.
int _access(const char* path, int mode);
// The C library's modes ("r", "wb", "a+t", ...); a ", ccs=..." suffix is taken
// as UTF-8, the only encoding of files here.
std::FILE* _wfopen(const wchar_t* path, const wchar_t* mode);
BOOL PathFileExistsW(LPCWSTR path);
// Folders have FILE_ATTRIBUTE_DIRECTORY, files without write permission
// FILE_ATTRIBUTE_READONLY, and names starting with "." or entries marked
// hidden by SetFileAttributesW FILE_ATTRIBUTE_HIDDEN.
DWORD GetFileAttributesW(LPCWSTR path);
// FILE_ATTRIBUTE_READONLY is the owner's write permission; FILE_ATTRIBUTE_HIDDEN
// is kept as the extended attribute "user.korvel.hidden" (a name starting with
// "." stays hidden regardless). Other attributes have no effect.
BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes);
// The copy is written to a temporary name and renamed into place.
BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists);
BOOL DeleteFileW(LPCWSTR path);
// Fails when the target exists.
BOOL MoveFileW(LPCWSTR from, LPCWSTR to);
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security);
// Creates the missing parents too. ERROR_SUCCESS, ERROR_ALREADY_EXISTS,
// ERROR_FILE_EXISTS (a file stands in the way) or another error code.
int SHCreateDirectoryExW(void* window, LPCWSTR path, const SECURITY_ATTRIBUTES* security);
// Removes an empty folder only.
BOOL RemoveDirectoryW(LPCWSTR path);
// Both return the length written without the terminator, or the size needed
// with it when the buffer is too small.
DWORD GetCurrentDirectoryW(DWORD bufferChars, LPWSTR buffer);
BOOL SetCurrentDirectoryW(LPCWSTR path);
// $TMPDIR or /tmp, ending in "/".
DWORD GetTempPathW(DWORD bufferChars, LPWSTR buffer);

inline BOOL PathFileExists(LPCWSTR path) { return PathFileExistsW(path); }
inline DWORD GetFileAttributes(LPCWSTR path) { return GetFileAttributesW(path); }
inline BOOL SetFileAttributes(LPCWSTR path, DWORD attributes) { return SetFileAttributesW(path, attributes); }
inline BOOL CopyFile(LPCWSTR from, LPCWSTR to, BOOL failIfExists) { return CopyFileW(from, to, failIfExists); }
inline BOOL DeleteFile(LPCWSTR path) { return DeleteFileW(path); }
inline BOOL MoveFile(LPCWSTR from, LPCWSTR to) { return MoveFileW(from, to); }
inline BOOL CreateDirectory(LPCWSTR path, LPSECURITY_ATTRIBUTES security) { return CreateDirectoryW(path, security); }
inline int SHCreateDirectoryEx(void* window, LPCWSTR path, const SECURITY_ATTRIBUTES* security) {
  return SHCreateDirectoryExW(window, path, security);
}
inline BOOL RemoveDirectory(LPCWSTR path) { return RemoveDirectoryW(path); }
inline DWORD GetCurrentDirectory(DWORD bufferChars, LPWSTR buffer) { return GetCurrentDirectoryW(bufferChars, buffer); }
inline BOOL SetCurrentDirectory(LPCWSTR path) { return SetCurrentDirectoryW(path); }
inline DWORD GetTempPath(DWORD bufferChars, LPWSTR buffer) { return GetTempPathW(bufferChars, buffer); }
