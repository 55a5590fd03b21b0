/*
 * Supplies the text and file steps that definition parsers build on: bytes are read whole,
 * decoded, cut into lines that keep their file numbers, then split into header parts or into
 * fields and numbers. The helpers keep no state between calls and report failure by their result.
 */
#include "patterns/pattern_lines.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include "rx/text_codec.h"
#include "win/paths.h"

namespace gi {
namespace {

// '\r' is in the set because lines are split at '\n' alone; trimming then removes what CRLF leaves
// behind.
bool isBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\v' || c == L'\f'; }

// Folds ASCII letters alone, so other characters must match exactly.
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
  // The leading '*' is dropped unchecked; the caller tests for it, and an empty line would make
  // substr throw.
  const std::wstring_view text = line.substr(1);
  const std::size_t comma = text.find(L',');
  name = trimmedText(text.substr(0, comma));
  // Split at the first comma, so later commas stay in the description.
  description = comma == std::wstring_view::npos ? std::wstring() : trimmedText(text.substr(comma + 1));
  return !name.empty();
}

std::vector<DefinitionLine> definitionLines(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xef\xbb\xbf") bytes.remove_prefix(3);
  // Files of the desktop programs are in their ANSI code page, GBK; ours are UTF-8.
  const std::optional<std::wstring> utf8 = korvelDecodeUtf8(bytes);
  const std::wstring text = utf8 ? *utf8 : korvelFromGbk(bytes);
  std::vector<DefinitionLine> lines;
  int number = 0;
  // With <=, a text ending in '\n' yields one more, empty line, which is dropped below. In "a\nb"
  // start goes 0, 2, 4 and the loop ends past size 3.
  for (std::size_t start = 0; start <= text.size(); ++number) {
    std::size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring_view raw = std::wstring_view(text).substr(start, end - start);
    std::wstring kept = trimmedText(raw.substr(0, raw.find(L';')));
    // Dropped lines still advance number, so reported lines match the file.
    if (!kept.empty()) lines.push_back({number + 1, std::move(kept)});
    start = end + 1;
  }
  return lines;
}

std::vector<std::wstring> definitionFields(std::wstring_view text) {
  std::vector<std::wstring> fields;
  int depth = 0;
  std::size_t start = 0;
  // The extra pass at i == text.size() closes the last field, even inside an unclosed bracket;
  // empty text gives one empty field.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size()) {
      if (text[i] == L'[') ++depth;
      // A stray ']' must not take depth below zero, or a later '[' would no longer protect its
      // commas.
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
  // std::from_chars accepts a leading '-' but not '+'.
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto [end, ec] = std::from_chars(first, last, value);
  // Requiring end == last refuses trailing text such as "1x"; isfinite refuses "inf" and "nan",
  // which from_chars reads.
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

std::optional<std::string> readDefinitionFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path& folder, std::wstring_view fileName) {
  std::error_code ec;
  const std::filesystem::path exact = folder / korvelFilePath(fileName);
  if (std::filesystem::is_regular_file(exact, ec)) return exact;
  std::optional<std::filesystem::path> found;
  // A folder that cannot be opened sets ec and gives an end iterator, so the result is nullopt and
  // not an exception.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!sameNameNoCase(korvelWideName(it->path().filename()), fileName)) continue;
    if (!it->is_regular_file(ec)) continue;
    // Several spellings of one name: take the first in byte order, so the
    // choice does not depend on the order the folder lists them in.
    if (!found || it->path() < *found) found = it->path();
  }
  return found;
}

}  // namespace gi
