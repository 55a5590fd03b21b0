#pragma once
// Text encodings of the office files: UTF-8 inside .xlsx/.docx, UTF-8 or GBK in text files.
#include <optional>
#include <string>
#include <string_view>

namespace korvel::office {

enum class TextEncoding { kUtf8, kGbk };

// Invalid UTF-8 sequences read as U+FFFD, so a damaged file still shows its readable part.
std::wstring fromUtf8(std::string_view utf8);
std::string toUtf8(std::wstring_view text);

// GBK has no code for every character; those become "?", as the desktop's code-page conversion does.
std::string encodeText(std::wstring_view text, TextEncoding encoding);
// Bytes that are not valid in the encoding give no text at all.
std::optional<std::wstring> decodeText(std::string_view bytes, TextEncoding encoding);

}  // namespace korvel::office
