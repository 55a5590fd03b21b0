#pragma once
// Comparing names without regard to case, as the host compares command,
// variable, keyword and application names.
#include <string>
#include <string_view>

namespace korvel {
wchar_t foldCase(wchar_t c);
std::wstring upperCase(std::wstring_view text);
bool equalsNoCase(std::wstring_view a, std::wstring_view b);
}  // namespace korvel
