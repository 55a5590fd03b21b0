#include "office/text_file.h"

#include <algorithm>

#include "office/atomic_file.h"
#include "win/atomicfile.h"

namespace korvel::office {
namespace fs = std::filesystem;
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// East Asian wide and full-width blocks.
constexpr Range kWide[] = {{0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
                           {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
                           {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD}};

std::wstring rstripSpaces(std::wstring_view text) {
  const size_t end = text.find_last_not_of(L' ');
  return std::wstring(end == std::wstring_view::npos ? std::wstring_view() : text.substr(0, end + 1));
}

TextRow splitRow(std::wstring_view line) {
  TextRow row;
  while (true) {
    const size_t tab = line.find(L'\t');
    row.push_back(rstripSpaces(line.substr(0, tab)));
    if (tab == std::wstring_view::npos) return row;
    line = line.substr(tab + 1);
  }
}

}  // namespace

int displayWidth(wchar_t ch) {
  const auto code = static_cast<char32_t>(ch);
  for (const Range& r : kWide)
    if (code >= r.first && code <= r.last) return 2;
  return 1;
}

int displayWidth(std::wstring_view text) {
  int width = 0;
  for (wchar_t ch : text) width += displayWidth(ch);
  return width;
}

bool writeTextFile(const fs::path& path, std::wstring_view text, TextEncoding encoding, std::string* error) {
  const std::string why = korvelWriteFileAtomically(path.string(), encodeText(text, encoding));
  if (!why.empty() && error) *error = why;
  return why.empty();
}

std::optional<std::wstring> readTextFile(const fs::path& path, TextEncoding encoding, std::string* error) {
  std::string bytes;
  if (!readFileBytes(path, bytes)) {
    if (error) *error = "cannot read " + path.string();
    return std::nullopt;
  }
  if (encoding == TextEncoding::kUtf8 && bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  std::optional<std::wstring> text = decodeText(bytes, encoding);
  if (!text && error) *error = path.string() + ": not a text in the expected encoding";
  return text;
}

bool writeTextTable(const fs::path& path, const std::vector<TextRow>& rows, const TextTableLayout& layout,
                    std::string* error) {
  std::wstring text;
  for (const TextRow& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      text += row[i];
      if (i + 1 == row.size()) break;
      text.append(static_cast<size_t>(std::max(0, layout.columnWidth - displayWidth(row[i]))), L' ');
      text += L'\t';
    }
    text += layout.crlf ? L"\r\n" : L"\n";
  }
  return writeTextFile(path, text, layout.encoding, error);
}

std::optional<std::vector<TextRow>> readTextTable(const fs::path& path, TextEncoding encoding, std::string* error) {
  const std::optional<std::wstring> text = readTextFile(path, encoding, error);
  if (!text) return std::nullopt;
  std::vector<TextRow> rows;
  std::wstring_view rest = *text;
  while (!rest.empty()) {
    const size_t newline = rest.find(L'\n');
    std::wstring_view line = rest.substr(0, newline);
    if (line.ends_with(L'\r')) line.remove_suffix(1);
    rows.push_back(splitRow(line));
    rest = newline == std::wstring_view::npos ? std::wstring_view() : rest.substr(newline + 1);
  }
  return rows;
}

}  // namespace korvel::office
