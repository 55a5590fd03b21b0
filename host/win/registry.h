#pragma once
// The registry: hives of keys holding typed values, kept in one file.
// Key names compare without regard to case (ASCII letters) and keep the case
// they were created with; a backslash separates the levels of a key path.
// Byte counts of string values count wchar_t units of sizeof(wchar_t) bytes.
//
// The file is chosen by korvelSetRegistryPath (korvelcad's --registry), else
// $KORVEL_REGISTRY, else ~/.config/korvel/registry. Every change rewrites it
// atomically; a change made by another process is picked up at the next call.
// Changes hold a lock on FILE.lock, so that two processes never rewrite the
// file from the same old content. A change waits a few seconds for that lock;
// when another program holds it longer (a backup, a process that is stuck),
// this is said once on standard error, the change is refused
// (ERROR_SHARING_VIOLATION) and later changes only try the lock, without
// waiting, so that the program goes on without saving them. A damaged file is reported on one line,
// renamed to FILE.bad (or FILE.bad.N), and the registry starts empty. A
// folder (or anything else that is not a file) at the registry's path is
// never renamed or written: it reads as an empty registry that refuses
// changes; programs refuse such a path at their start
// (korvelRegistryPathRefusal).
#include <string>

#include "win/wintypes.h"

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u)))
#define HKEY_USERS (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000003u)))
#define HKEY_CURRENT_CONFIG (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000005u)))

// Value types.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;

// Access rights. Values can be set or deleted only through a handle opened
// with KEY_SET_VALUE; sub-keys created only with KEY_CREATE_SUB_KEY.
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result);
LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM access,
                     const SECURITY_ATTRIBUTES* security, PHKEY result, LPDWORD disposition);
LONG RegCreateKeyW(HKEY key, LPCWSTR subKey, PHKEY result);
// With data null, *size receives the size the value needs. With a buffer
// smaller than the value, ERROR_MORE_DATA and *size the size needed.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size);
LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValueW(HKEY key, LPCWSTR valueName);
// Deletes a key that has no sub-keys (ERROR_ACCESS_DENIED otherwise).
LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey);
LONG RegDeleteKeyA(HKEY key, LPCSTR subKey);
// Sub-keys in the order of their names; values in the order they were created.
LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD reserved, LPWSTR keyClass,
                   LPDWORD classChars, PFILETIME lastWrite);
LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD reserved, LPDWORD type,
                   LPBYTE data, LPDWORD size);
LONG RegCloseKey(HKEY key);

inline LONG RegOpenKeyEx(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result) {
  return RegOpenKeyExW(key, subKey, options, access, result);
}
inline LONG RegCreateKeyEx(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM access,
                           const SECURITY_ATTRIBUTES* security, PHKEY result, LPDWORD disposition) {
  return RegCreateKeyExW(key, subKey, reserved, keyClass, options, access, security, result, disposition);
}
inline LONG RegCreateKey(HKEY key, LPCWSTR subKey, PHKEY result) { return RegCreateKeyW(key, subKey, result); }
inline LONG RegQueryValueEx(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size) {
  return RegQueryValueExW(key, valueName, reserved, type, data, size);
}
inline LONG RegSetValueEx(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
  return RegSetValueExW(key, valueName, reserved, type, data, size);
}
inline LONG RegDeleteValue(HKEY key, LPCWSTR valueName) { return RegDeleteValueW(key, valueName); }
inline LONG RegDeleteKey(HKEY key, LPCWSTR subKey) { return RegDeleteKeyW(key, subKey); }
inline LONG RegEnumKeyEx(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD reserved, LPWSTR keyClass,
                         LPDWORD classChars, PFILETIME lastWrite) {
  return RegEnumKeyExW(key, index, name, nameChars, reserved, keyClass, classChars, lastWrite);
}
inline LONG RegEnumValue(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD reserved, LPDWORD type,
                         LPBYTE data, LPDWORD size) {
  return RegEnumValueW(key, index, name, nameChars, reserved, type, data, size);
}

// The registry file in use. Setting it drops what was read from the old file;
// handles stay valid and refer to the same key paths in the new file.
void korvelSetRegistryPath(const std::string& path);
std::string korvelRegistryPath();
// Why the registry file in use cannot be kept where its path says (a folder
// is there, or something else that is not a file), on one line; empty when
// it can (a file or nothing is there).
std::string korvelRegistryPathRefusal();
