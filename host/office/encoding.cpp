#include "office/encoding.h"

#include <algorithm>

#include "ui/text_codec.h"

namespace korvel::office {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

size_t occurrences(std::string_view bytes, std::string_view what) {
  size_t count = 0;
  for (size_t at = bytes.find(what); at != std::string_view::npos; at = bytes.find(what, at + what.size())) ++count;
  return count;
}

}  // namespace

std::string encodeText(std::wstring_view text, TextEncoding encoding) {
  return encoding == TextEncoding::kGbk ? korvelToGbk(text) : korvelToUtf8(text);
}

// The host's decoders put U+FFFD for each byte they cannot read. GBK has no code for U+FFFD, and a UTF-8 file may
// hold it legitimately, so a damaged file is one with more replacement characters than it spelled out.
std::optional<std::wstring> decodeText(std::string_view bytes, TextEncoding encoding) {
  std::wstring text = encoding == TextEncoding::kGbk ? korvelFromGbk(bytes) : korvelFromUtf8(bytes);
  const auto replaced = static_cast<size_t>(std::count(text.begin(), text.end(), kReplacement));
  const size_t spelled = encoding == TextEncoding::kGbk ? 0 : occurrences(bytes, kReplacementUtf8);
  if (replaced != spelled) return std::nullopt;
  return text;
}

}  // namespace korvel::office
