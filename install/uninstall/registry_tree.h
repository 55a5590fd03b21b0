#pragma once
// Registry keys removed with what they hold, which the system's key deletion
// (a key without sub-keys only) cannot do alone.
#include <string>

#include "win/registry.h"

bool KeyExists(HKEY root, const std::wstring& key);
// Deletes the key with all its sub-keys, deepest first; false when it was not there.
bool DeleteKeyTree(HKEY root, const std::wstring& key);
// Deletes the parents of `key` that hold nothing, up to and with `top`.
void DeleteEmptyKeys(HKEY root, const std::wstring& key, const std::wstring& top);
