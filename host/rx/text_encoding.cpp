#include "rx/text_encoding.h"

#include <algorithm>

#include "rx/text_codec.h"

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c < 0xE000; }

bool isBigEndian(KorvelTextEncoding encoding) { return encoding == KorvelTextEncoding::kUtf16Be; }

// Decodes UTF-16; a lone surrogate or an odd last byte fails the whole decode when strict, else becomes U+FFFD.
bool decodeUtf16(std::string_view bytes, bool bigEndian, bool strict, std::wstring& out) {
  out.clear();
  const auto unitAt = [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t unit = unitAt(i);
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        out += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    if (isSurrogate(unit)) {
      if (strict) return false;
      unit = kReplacement;
    }
    out += static_cast<wchar_t>(unit);
  }
  if (i < bytes.size()) {
    if (strict) return false;
    out += kReplacement;
  }
  return true;
}

std::string encodeUtf16(std::wstring_view text, bool bigEndian) {
  std::string bytes;
  const auto put = [&bytes, bigEndian](char32_t unit) {
    const char high = static_cast<char>((unit >> 8) & 0xFF);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  };
  for (const wchar_t w : text) {
    const auto c = static_cast<char32_t>(w);
    if (c < 0x10000) {
      put(c);
      continue;
    }
    put(0xD800 | ((c - 0x10000) >> 10));
    put(0xDC00 | ((c - 0x10000) & 0x3FF));
  }
  return bytes;
}

}  // namespace

KorvelTextForm korvelTextFormOf(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return {KorvelTextEncoding::kUtf16Le, 2};
  if (bytes.starts_with("\xFE\xFF")) return {KorvelTextEncoding::kUtf16Be, 2};
  if (bytes.starts_with("\xEF\xBB\xBF")) return {KorvelTextEncoding::kUtf8, 3};
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
  if (!ascii && korvelDecodeUtf8(bytes)) return {KorvelTextEncoding::kUtf8, 0};
  return {};
}

std::optional<std::wstring> korvelDecodeText(std::string_view bytes, KorvelTextEncoding encoding) {
  switch (encoding) {
    case KorvelTextEncoding::kUtf8:
      return korvelDecodeUtf8(bytes);
    case KorvelTextEncoding::kUtf16Le:
    case KorvelTextEncoding::kUtf16Be: {
      std::wstring text;
      if (!decodeUtf16(bytes, isBigEndian(encoding), true, text)) return std::nullopt;
      return text;
    }
    case KorvelTextEncoding::kGbk:
      break;
  }
  // GBK has no code for U+FFFD: one in the text stands for bytes that did not decode.
  std::wstring text = korvelFromGbk(bytes);
  if (text.find(kReplacement) != std::wstring::npos) return std::nullopt;
  return text;
}

std::optional<std::string> korvelEncodeText(std::wstring_view text, KorvelTextEncoding encoding) {
  for (const wchar_t w : text)
    if (static_cast<char32_t>(w) > 0x10FFFF || isSurrogate(static_cast<char32_t>(w))) return std::nullopt;
  switch (encoding) {
    case KorvelTextEncoding::kUtf8:
      return korvelToUtf8(text);
    case KorvelTextEncoding::kUtf16Le:
    case KorvelTextEncoding::kUtf16Be:
      return encodeUtf16(text, isBigEndian(encoding));
    case KorvelTextEncoding::kGbk:
      break;
  }
  // A character GBK lacks comes out as "?", so the bytes no longer read as the text.
  std::string bytes = korvelToGbk(text);
  if (korvelFromGbk(bytes) != text) return std::nullopt;
  return bytes;
}

std::wstring korvelFileText(std::string_view bytes) {
  const KorvelTextForm form = korvelTextFormOf(bytes);
  const std::string_view body = bytes.substr(form.markSize);
  switch (form.encoding) {
    case KorvelTextEncoding::kUtf8:
      return korvelFromUtf8(body);
    case KorvelTextEncoding::kUtf16Le:
    case KorvelTextEncoding::kUtf16Be: {
      std::wstring text;
      decodeUtf16(body, isBigEndian(form.encoding), false, text);
      return text;
    }
    case KorvelTextEncoding::kGbk:
      break;
  }
  return korvelFromGbk(body);
}
