#pragma once
// Names of symbol table records, dictionary keys, applications and groups are
// compared without regard to case (ASCII letters; other characters as they are).
#include <string>
#include <string_view>

#include "rx/types.h"

bool acdbNamesEqual(std::wstring_view a, std::wstring_view b);
// The name with ASCII letters in upper case, as a lookup key.
std::wstring acdbNameKey(std::wstring_view name);
// Symbol table record names: not empty, at most 255 characters, none of
// < > / \ " : ; ? * | , = ` and no leading or trailing space; a leading "*"
// is allowed only where anonymous names are (blocks, groups).
bool acdbIsValidSymbolName(std::wstring_view name, bool allowLeadingStar);
