#include "win/recordtext.h"

#include <cwctype>

#include "rx/text_codec.h"

namespace {

bool needsCodeEscape(wchar_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0xD800 && c <= 0xDFFF) || static_cast<char32_t>(c) > 0x10FFFF;
}

std::wstring hex(unsigned long v) {
  wchar_t buf[16];
  std::swprintf(buf, 16, L"%lX", v);
  return buf;
}

// Reads an escape after the backslash at text[i]; advances i past it.
std::optional<wchar_t> readEscape(std::wstring_view text, std::size_t& i) {
  if (i >= text.size()) return std::nullopt;
  const wchar_t c = text[i++];
  switch (c) {
    case L'\\': return L'\\';
    case L'"': return L'"';
    case L'n': return L'\n';
    case L'r': return L'\r';
    case L't': return L'\t';
    case L'u': break;
    default: return std::nullopt;
  }
  if (i >= text.size() || text[i] != L'{') return std::nullopt;
  const std::size_t close = text.find(L'}', i);
  if (close == std::wstring_view::npos || close == i + 1 || close - i > 9) return std::nullopt;
  unsigned long v = 0;
  for (std::size_t k = i + 1; k < close; ++k) {
    if (!std::iswxdigit(text[k])) return std::nullopt;
    v = v * 16 + static_cast<unsigned long>(std::iswdigit(text[k]) ? text[k] - L'0' : std::towlower(text[k]) - L'a' + 10);
  }
  i = close + 1;
  return static_cast<wchar_t>(v);
}

std::optional<std::wstring> readQuoted(std::wstring_view text, std::size_t& i) {
  std::wstring out;
  for (++i; i < text.size();) {
    const wchar_t c = text[i++];
    if (c == L'"') return out;
    if (c != L'\\') {
      out += c;
      continue;
    }
    const auto escaped = readEscape(text, i);
    if (!escaped) return std::nullopt;
    out += *escaped;
  }
  return std::nullopt;
}

}  // namespace

std::string korvelQuoteText(std::wstring_view text) {
  std::wstring out = L"\"";
  for (wchar_t c : text) {
    switch (c) {
      case L'\\': out += L"\\\\"; break;
      case L'"': out += L"\\\""; break;
      case L'\n': out += L"\\n"; break;
      case L'\r': out += L"\\r"; break;
      case L'\t': out += L"\\t"; break;
      default:
        if (needsCodeEscape(c))
          out += L"\\u{" + hex(static_cast<unsigned long>(static_cast<std::make_unsigned_t<wchar_t>>(c))) + L"}";
        else
          out += c;
    }
  }
  out += L'"';
  return korvelToUtf8(out);
}

std::optional<std::vector<std::wstring>> korvelSplitRecord(std::string_view line) {
  const auto decoded = korvelDecodeUtf8(line);
  if (!decoded) return std::nullopt;
  const std::wstring_view text = *decoded;
  std::vector<std::wstring> tokens;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == L' ' || text[i] == L'\t' || text[i] == L'\r') {
      ++i;
    } else if (text[i] == L'"') {
      auto quoted = readQuoted(text, i);
      if (!quoted) return std::nullopt;
      tokens.push_back(std::move(*quoted));
    } else {
      const std::size_t end = text.find_first_of(L" \t\r\"", i);
      tokens.emplace_back(text.substr(i, end == std::wstring_view::npos ? text.npos : end - i));
      i = end == std::wstring_view::npos ? text.size() : end;
    }
  }
  return tokens;
}
