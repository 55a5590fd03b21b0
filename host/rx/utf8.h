#pragma once
// Conversions between the host's wide text and the UTF-8 of file names,
// standard output and script files.
#include <string>
#include <string_view>

namespace korvel {
std::string toUtf8(std::wstring_view text);
// Invalid bytes become U+FFFD, so damaged input never stops a reader.
std::wstring fromUtf8(std::string_view text);
}  // namespace korvel
