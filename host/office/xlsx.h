#pragma once
// Excel workbooks (.xlsx): a model of sheets and cells, written with libxlsxwriter and read back from the zip's XML.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvel::office {

enum class HAlign { kGeneral, kLeft, kCenter, kRight };
enum class VAlign { kBottom, kCenter, kTop };

// How a cell looks. Texts are UTF-8. Size 0 keeps the workbook's default font size.
struct CellFormat {
  std::string fontName;
  double fontSize = 0;
  bool bold = false;
  HAlign align = HAlign::kGeneral;
  VAlign valign = VAlign::kBottom;
  bool border = false;  // thin lines on all four sides
  bool wrap = false;
  std::string numberFormat = {};  // Excel's number format code ("0.00"); empty for General
  auto operator<=>(const CellFormat&) const = default;
};

struct XlsxCell {
  std::string text;             // a text cell, or the number as the reader found it
  std::optional<double> number; // set for a number cell
  CellFormat format;
};

// Rows and columns count from 0, as in the file's grid; "B3" is row 2, column 1.
struct CellRange {
  int firstRow = 0;
  int firstColumn = 0;
  int lastRow = 0;
  int lastColumn = 0;
  auto operator<=>(const CellRange&) const = default;
};

struct XlsxSheet {
  std::string name;
  std::map<std::pair<int, int>, XlsxCell> cells;  // (row, column)
  std::vector<CellRange> merges;
  std::map<int, double> columnWidths;  // in characters of the default font
  std::map<int, double> rowHeights;    // in points

  void setText(int row, int column, std::string text, const CellFormat& format = {});
  void setNumber(int row, int column, double value, const CellFormat& format = {});
  // Merges the range; its text and format live in the range's top-left cell.
  void merge(const CellRange& range, std::string text, const CellFormat& format = {});
  // The text of a cell, empty when the cell is absent.
  std::string text(int row, int column) const;
};

struct XlsxWorkbook {
  std::vector<XlsxSheet> sheets;

  XlsxSheet& addSheet(std::string name);
  const XlsxSheet* sheet(std::string_view name) const;
};

// A table's text that is a number as Excel would take it when typed, to be stored as a number: an optional "-",
// digits without a leading zero (but "0" itself), and an optional fraction ("12", "-3.50", "0.25"); at most 15
// digits, which a double keeps exactly. The number format keeps the text's decimals ("0.00" for "3.50").
// Other texts ("007", "1.0.0", "1e3", "35%", "12m") are not numbers.
struct XlsxNumber {
  double value = 0;
  std::string format;
};
std::optional<XlsxNumber> numberInText(std::string_view text);

// Excel's own limits are checked: sheet names (1 to 31 characters, none of []:*?/\, unique), the grid size,
// merged ranges that overlap. The file is replaced atomically; on failure it is untouched.
bool writeXlsx(const XlsxWorkbook& workbook, const std::filesystem::path& path, std::string* error = nullptr);

// Sheets with their cells (shared, inline and formula-result texts, numbers, booleans) and merged ranges.
// Formats, widths and heights are not read.
std::optional<XlsxWorkbook> readXlsx(const std::filesystem::path& path, std::string* error = nullptr);

// "B3" <-> (2, 1); a reference that is not one gives no cell.
std::optional<std::pair<int, int>> parseCellReference(std::string_view reference);
std::string cellReference(int row, int column);

}  // namespace korvel::office
