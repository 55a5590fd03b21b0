#pragma once
// Text encodings of office text files: UTF-8 or GB18030, which is GBK (the desktop editor's ANSI code page) byte for
// byte for every character GBK has and has a code for every other one. The conversions are the host's
// (rx/text_codec.h); what this adds is telling a damaged file from a good one.
#include <optional>
#include <string>
#include <string_view>

namespace korvel::office {

enum class TextEncoding { kUtf8, kGb18030 };

std::string encodeText(std::wstring_view text, TextEncoding encoding);
// Bytes that are not valid in the encoding give no text at all.
std::optional<std::wstring> decodeText(std::string_view bytes, TextEncoding encoding);

}  // namespace korvel::office
