#include "office/xlsx.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace korvel::office {

void XlsxSheet::setText(int row, int column, std::string text, const CellFormat& format) {
  cells[{row, column}] = XlsxCell{std::move(text), std::nullopt, format};
}

void XlsxSheet::setNumber(int row, int column, double value, const CellFormat& format) {
  cells[{row, column}] = XlsxCell{{}, value, format};
}

void XlsxSheet::merge(const CellRange& range, std::string text, const CellFormat& format) {
  merges.push_back(range);
  setText(range.firstRow, range.firstColumn, std::move(text), format);
}

std::string XlsxSheet::text(int row, int column) const {
  const auto it = cells.find({row, column});
  return it == cells.end() ? std::string() : it->second.text;
}

XlsxSheet& XlsxWorkbook::addSheet(std::string name) {
  sheets.push_back(XlsxSheet{std::move(name), {}, {}, {}, {}});
  return sheets.back();
}

const XlsxSheet* XlsxWorkbook::sheet(std::string_view name) const {
  const auto it = std::find_if(sheets.begin(), sheets.end(), [name](const XlsxSheet& s) { return s.name == name; });
  return it == sheets.end() ? nullptr : &*it;
}

std::optional<std::pair<int, int>> parseCellReference(std::string_view reference) {
  size_t pos = 0;
  long column = 0;
  while (pos < reference.size() && pos < 3) {
    char ch = reference[pos];
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (ch < 'A' || ch > 'Z') break;
    column = column * 26 + (ch - 'A' + 1);
    ++pos;
  }
  if (pos == 0 || pos == reference.size() || reference[pos] == '0') return std::nullopt;
  long row = 0;
  for (; pos < reference.size(); ++pos) {
    const char ch = reference[pos];
    if (ch < '0' || ch > '9' || row > 1048576) return std::nullopt;
    row = row * 10 + (ch - '0');
  }
  if (row > 1048576 || column > 16384) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(row - 1), static_cast<int>(column - 1)};
}

std::string cellReference(int row, int column) {
  std::string letters;
  for (int n = column + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters + std::to_string(row + 1);
}

std::optional<XlsxNumber> numberInText(std::string_view text) {
  constexpr size_t kExactDigits = 15;
  const std::string_view unsigned_ = !text.empty() && text[0] == '-' ? text.substr(1) : text;
  const size_t point = unsigned_.find('.');
  const std::string_view whole = unsigned_.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : unsigned_.substr(point + 1);
  auto digits = [](std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(whole) || (whole.size() > 1 && whole[0] == '0')) return std::nullopt;
  if (point != std::string_view::npos && !digits(fraction)) return std::nullopt;
  if (whole.size() + fraction.size() > kExactDigits) return std::nullopt;
  XlsxNumber number;
  number.value = std::strtod(std::string(text).c_str(), nullptr);
  if (!fraction.empty()) number.format = "0." + std::string(fraction.size(), '0');
  return number;
}

}  // namespace korvel::office
