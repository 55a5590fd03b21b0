#pragma once
// Comparing names without regard to case, as the host compares command,
// variable, application and file names.
#include <string>
#include <string_view>

namespace korvel {
wchar_t foldCase(wchar_t c);
std::wstring upperCase(std::wstring_view text);
bool equalsNoCase(std::wstring_view a, std::wstring_view b);
// The entry of dir whose name equals name without regard to case: the exact
// name when it exists, else the first such entry in name order; "" when none.
std::wstring findEntryNoCase(const std::wstring& dir, const std::wstring& name);
}  // namespace korvel
