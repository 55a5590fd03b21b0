#pragma once
// Conversion between the host's wide text and the UTF-8 of file names and files.
#include <optional>
#include <string>
#include <string_view>

// Code points that UTF-8 cannot carry (lone surrogates, values past U+10FFFF)
// become U+FFFD.
std::string korvelToUtf8(std::wstring_view text);
// Malformed sequences become U+FFFD.
std::wstring korvelFromUtf8(std::string_view text);
// Empty when the bytes are not well-formed UTF-8.
std::optional<std::wstring> korvelDecodeUtf8(std::string_view text);
