/*
 * Removes registry keys in both directions: DeleteKeyTree goes down through the sub-keys,
 * DeleteEmptyKeys climbs through the parents. Both open a key only to look into it and delete it
 * by name.
 */
#include "registry_tree.h"

#include <vector>

#include "win/regkeyguard.h"

namespace {

std::vector<std::wstring> subKeys(HKEY key) {
  std::vector<std::wstring> names;
  for (DWORD index = 0;; ++index) {
    wchar_t name[256];
    // Both an input and an output: the room in the buffer before the call, the length of the name
    // after it, so it is reset for each sub-key.
    DWORD chars = 256;
    if (RegEnumKeyExW(key, index, name, &chars, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, chars);
  }
  return names;
}

bool holdsNothing(HKEY root, const std::wstring& key) {
  RegKeyGuard opened;
  // A key that cannot be opened counts as holding something, so DeleteEmptyKeys stops there.
  if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, opened.put()) != ERROR_SUCCESS) return false;
  wchar_t name[256];
  DWORD chars = 256;
  if (RegEnumKeyExW(opened.get(), 0, name, &chars, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS) return false;
  chars = 256;
  return RegEnumValueW(opened.get(), 0, name, &chars, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS;
}

}  // namespace

bool KeyExists(HKEY root, const std::wstring& key) {
  RegKeyGuard opened;
  return RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, opened.put()) == ERROR_SUCCESS;
}

bool DeleteKeyTree(HKEY root, const std::wstring& key) {
  std::vector<std::wstring> children;
  {
    RegKeyGuard opened;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, opened.put()) != ERROR_SUCCESS) return false;
    // The names are gathered before anything is deleted, because deletions would shift the indexes
    // of the enumeration. The block then closes the key.
    children = subKeys(opened.get());
  }
  for (const std::wstring& child : children) DeleteKeyTree(root, key + L"\\" + child);
  return RegDeleteKeyW(root, key.c_str()) == ERROR_SUCCESS;
}

void DeleteEmptyKeys(HKEY root, const std::wstring& key, const std::wstring& top) {
  std::wstring parent = key;
  for (;;) {
    const std::size_t slash = parent.rfind(L'\\');
    if (slash == std::wstring::npos) return;
    parent.resize(slash);
    // Lengths alone are compared, so top has to be a leading part of key. With "S\M\K\V" and top
    // "S\M", the loop tries "S\M\K", then "S\M", and ends.
    if (parent.size() < top.size() || !holdsNothing(root, parent)) return;
    RegDeleteKeyW(root, parent.c_str());
    if (parent.size() == top.size()) return;
  }
}
