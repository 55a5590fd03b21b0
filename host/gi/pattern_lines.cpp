#include "gi/pattern_lines.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace gi {
namespace {

// Decodes one UTF-8 line; false on a malformed or overlong sequence.
bool decodeUtf8(std::string_view bytes, std::wstring& out) {
  out.clear();
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xe0) == 0xc0) {
      extra = 1, cp = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
      extra = 2, cp = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
      extra = 3, cp = lead & 0x07;
    } else {
      return false;
    }
    if (extra && i + extra >= bytes.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3f);
    }
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    out.push_back(static_cast<wchar_t>(cp));
    i += 1 + extra;
  }
  return true;
}

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\v' || c == L'\f'; }

wchar_t foldCase(wchar_t c) { return c < 0x80 ? static_cast<wchar_t>(std::towlower(c)) : c; }

}  // namespace

std::wstring trimmedText(std::wstring_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return std::wstring(text.substr(first, last - first));
}

Acad::ErrorStatus refuseDefinition(DefinitionError* error, int line, std::wstring message) {
  if (error) {
    error->line = line;
    error->message = std::move(message);
  }
  return Acad::eInvalidInput;
}

bool definitionHeader(std::wstring_view line, std::wstring& name, std::wstring& description) {
  const std::wstring_view text = line.substr(1);
  const std::size_t comma = text.find(L',');
  name = trimmedText(text.substr(0, comma));
  description = comma == std::wstring_view::npos ? std::wstring() : trimmedText(text.substr(comma + 1));
  return !name.empty();
}

bool definitionLines(std::string_view bytes, std::vector<DefinitionLine>& lines, DefinitionError& error) {
  lines.clear();
  if (bytes.substr(0, 3) == "\xef\xbb\xbf") bytes.remove_prefix(3);
  int number = 0;
  std::wstring decoded;
  while (!bytes.empty() || number == 0) {
    ++number;
    const std::size_t end = bytes.find('\n');
    const std::string_view raw = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (!decodeUtf8(raw, decoded)) {
      error.line = number;
      error.message = L"the line is not UTF-8 text";
      return false;
    }
    std::wstring text = trimmedText(std::wstring_view(decoded).substr(0, decoded.find(L';')));
    if (!text.empty()) lines.push_back({number, std::move(text)});
    if (end == std::string_view::npos) break;
  }
  return true;
}

std::vector<std::wstring> definitionFields(std::wstring_view text) {
  std::vector<std::wstring> fields;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size()) {
      if (text[i] == L'[') ++depth;
      if (text[i] == L']' && depth > 0) --depth;
      if (text[i] != L',' || depth > 0) continue;
    }
    fields.push_back(trimmedText(text.substr(start, i - start)));
    start = i + 1;
  }
  return fields;
}

std::optional<double> definitionNumber(std::wstring_view field) {
  std::string ascii;
  for (wchar_t c : field) {
    if (c >= 0x80) return std::nullopt;
    ascii.push_back(static_cast<char>(c));
  }
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last || first == last || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool sameNameNoCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  }
  return true;
}

std::string utf8FromWide(std::wstring_view text) {
  std::string out;
  for (wchar_t wc : text) {
    const auto c = static_cast<char32_t>(wc);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xc0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xe0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else {
      out.push_back(static_cast<char>(0xf0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    }
  }
  return out;
}

std::optional<std::string> readDefinitionFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path& folder, std::wstring_view fileName) {
  const std::string wanted = utf8FromWide(fileName);
  std::error_code ec;
  const std::filesystem::path exact = folder / wanted;
  if (std::filesystem::is_regular_file(exact, ec)) return exact;
  std::optional<std::filesystem::path> found;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::wstring wideName;
    if (!decodeUtf8(name, wideName) || !sameNameNoCase(wideName, fileName)) continue;
    if (!it->is_regular_file(ec)) continue;
    // Several spellings of one name: take the first in byte order, so the
    // choice does not depend on the order the folder lists them in.
    if (!found || it->path() < *found) found = it->path();
  }
  return found;
}

}  // namespace gi
