#include "office/encoding.h"

#include "rx/text_codec.h"

namespace korvel::office {

std::string encodeText(std::wstring_view text, TextEncoding encoding) {
  return encoding == TextEncoding::kGbk ? korvelToGbk(text) : korvelToUtf8(text);
}

std::optional<std::wstring> decodeText(std::string_view bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::kUtf8) return korvelDecodeUtf8(bytes);
  // GBK has no code for U+FFFD, so a replacement character in the result means a byte sequence did not decode.
  std::wstring text = korvelFromGbk(bytes);
  if (text.find(L'\uFFFD') != std::wstring::npos) return std::nullopt;
  return text;
}

}  // namespace korvel::office
