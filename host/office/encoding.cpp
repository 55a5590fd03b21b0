#include "office/encoding.h"

#include "rx/text_codec.h"

namespace korvel::office {

std::string encodeText(std::wstring_view text, TextEncoding encoding) {
  return encoding == TextEncoding::kGb18030 ? korvelToGb18030(text) : korvelToUtf8(text);
}

std::optional<std::wstring> decodeText(std::string_view bytes, TextEncoding encoding) {
  return encoding == TextEncoding::kGb18030 ? korvelDecodeGb18030(bytes) : korvelDecodeUtf8(bytes);
}

}  // namespace korvel::office
