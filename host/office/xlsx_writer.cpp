#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "office/atomic_file.h"
#include "office/ooxml.h"
#include "office/xlsx.h"

namespace korvel::office {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

bool insideGrid(int row, int column) { return row >= 0 && row < kMaxRows && column >= 0 && column < kMaxColumns; }

bool overlaps(const CellRange& a, const CellRange& b) {
  return a.firstRow <= b.lastRow && b.firstRow <= a.lastRow && a.firstColumn <= b.lastColumn &&
         b.firstColumn <= a.lastColumn;
}

bool contains(const CellRange& range, int row, int column) {
  return row >= range.firstRow && row <= range.lastRow && column >= range.firstColumn && column <= range.lastColumn;
}

std::string rangeText(const CellRange& r) {
  return cellReference(r.firstRow, r.firstColumn) + ":" + cellReference(r.lastRow, r.lastColumn);
}

bool checkMerges(const XlsxSheet& sheet, std::string& error) {
  for (size_t i = 0; i < sheet.merges.size(); ++i) {
    const CellRange& r = sheet.merges[i];
    if (!insideGrid(r.firstRow, r.firstColumn) || !insideGrid(r.lastRow, r.lastColumn) || r.lastRow < r.firstRow ||
        r.lastColumn < r.firstColumn || (r.firstRow == r.lastRow && r.firstColumn == r.lastColumn)) {
      error = sheet.name + ": bad merged range";
      return false;
    }
    for (size_t j = 0; j < i; ++j) {
      if (overlaps(r, sheet.merges[j])) {
        error = sheet.name + ": merged ranges " + rangeText(r) + " and " + rangeText(sheet.merges[j]) + " overlap";
        return false;
      }
    }
  }
  return true;
}

// One libxlsxwriter format per distinct CellFormat; the workbook owns them.
class FormatCache {
 public:
  explicit FormatCache(lxw_workbook* workbook) : workbook_(workbook) {}

  lxw_format* get(const CellFormat& format) {
    if (format == CellFormat{}) return nullptr;
    auto [it, added] = formats_.try_emplace(format, nullptr);
    if (added) it->second = make(format);
    return it->second;
  }

 private:
  lxw_format* make(const CellFormat& f) {
    lxw_format* format = workbook_add_format(workbook_);
    if (!f.fontName.empty()) format_set_font_name(format, f.fontName.c_str());
    if (f.fontSize > 0) format_set_font_size(format, f.fontSize);
    if (f.bold) format_set_bold(format);
    static const std::map<HAlign, uint8_t> horizontal = {
        {HAlign::kLeft, LXW_ALIGN_LEFT}, {HAlign::kCenter, LXW_ALIGN_CENTER}, {HAlign::kRight, LXW_ALIGN_RIGHT}};
    if (const auto h = horizontal.find(f.align); h != horizontal.end()) format_set_align(format, h->second);
    if (f.valign == VAlign::kCenter) format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    if (f.valign == VAlign::kTop) format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
    if (f.border) format_set_border(format, LXW_BORDER_THIN);
    if (f.wrap) format_set_text_wrap(format);
    if (!f.numberFormat.empty()) format_set_num_format(format, f.numberFormat.c_str());
    return format;
  }

  lxw_workbook* workbook_;
  std::map<CellFormat, lxw_format*> formats_;
};

bool report(lxw_error status, const std::string& where, std::string& error) {
  if (status == LXW_NO_ERROR) return true;
  error = where + ": " + lxw_strerror(status);
  return false;
}

const XlsxCell* mergeCell(const XlsxSheet& sheet, const CellRange& range) {
  const auto it = sheet.cells.find({range.firstRow, range.firstColumn});
  return it == sheet.cells.end() ? nullptr : &it->second;
}

bool writeCell(lxw_worksheet* worksheet, int row, int column, const XlsxCell& cell, FormatCache& formats,
               std::string& error) {
  lxw_format* format = formats.get(cell.format);
  const std::string where = cellReference(row, column);
  if (cell.number) return report(worksheet_write_number(worksheet, row, column, *cell.number, format), where, error);
  if (cell.text.empty()) return report(worksheet_write_blank(worksheet, row, column, format), where, error);
  return report(worksheet_write_string(worksheet, row, column, ooxml::xmlSafe(cell.text).c_str(), format), where, error);
}

// Cells under a merged range other than its top-left one are hidden by Excel; they are not written.
bool writeSheet(lxw_workbook* workbook, const XlsxSheet& sheet, FormatCache& formats, std::string& error) {
  if (const lxw_error status = workbook_validate_sheet_name(workbook, sheet.name.c_str()); status != LXW_NO_ERROR) {
    error = "sheet name \"" + sheet.name + "\": " + lxw_strerror(status);
    return false;
  }
  if (!checkMerges(sheet, error)) return false;
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
  if (!worksheet) {
    error = "cannot add sheet \"" + sheet.name + "\"";
    return false;
  }
  for (const auto& [column, width] : sheet.columnWidths)
    if (!report(worksheet_set_column(worksheet, column, column, width, nullptr), sheet.name, error)) return false;
  for (const auto& [row, height] : sheet.rowHeights)
    if (!report(worksheet_set_row(worksheet, row, height, nullptr), sheet.name, error)) return false;
  for (const CellRange& range : sheet.merges) {
    const XlsxCell* cell = mergeCell(sheet, range);
    const std::string text = cell ? ooxml::xmlSafe(cell->text) : std::string();
    lxw_format* format = cell ? formats.get(cell->format) : nullptr;
    if (!report(worksheet_merge_range(worksheet, range.firstRow, range.firstColumn, range.lastRow, range.lastColumn,
                                      text.c_str(), format),
                sheet.name + "!" + rangeText(range), error))
      return false;
    if (cell && cell->number && !writeCell(worksheet, range.firstRow, range.firstColumn, *cell, formats, error))
      return false;
  }
  for (const auto& entry : sheet.cells) {
    const auto& cell = entry.second;
    const auto row = entry.first.first, column = entry.first.second;
    if (!insideGrid(row, column)) {
      error = sheet.name + ": cell outside the grid";
      return false;
    }
    const bool merged = std::any_of(sheet.merges.begin(), sheet.merges.end(),
                                    [row, column](const CellRange& r) { return contains(r, row, column); });
    if (!merged && !writeCell(worksheet, row, column, cell, formats, error)) return false;
  }
  return true;
}

// libxlsxwriter prints what fails on standard error besides returning it.
// The export says its failure once, naming the export's file, so the
// library's own lines go nowhere while it writes: stdio's stderr is a
// variable the C library lets a program set, and the library prints
// through it.
class LibraryLinesDropped {
 public:
  LibraryLinesDropped() : saved_(stderr), sink_(std::fopen("/dev/null", "we")) {
    if (sink_) stderr = sink_;
  }
  ~LibraryLinesDropped() {
    if (!sink_) return;
    stderr = saved_;
    std::fclose(sink_);
  }
  LibraryLinesDropped(const LibraryLinesDropped&) = delete;
  LibraryLinesDropped& operator=(const LibraryLinesDropped&) = delete;

 private:
  std::FILE* saved_;
  std::FILE* sink_;
};

// Why the workbook could not be written: the system's reason when it gave
// one (a full disk), else the library's. The temporary file it was written
// to is no part of it: the export names its own file.
std::string closeFailure(lxw_error status, int why) { return why != 0 ? std::strerror(why) : lxw_strerror(status); }

bool writeWorkbook(const XlsxWorkbook& model, const fs::path& temporary, std::string& error) {
  if (model.sheets.empty()) {
    error = "a workbook needs a sheet";
    return false;
  }
  const LibraryLinesDropped quiet;
  lxw_workbook* workbook = workbook_new(temporary.c_str());
  if (!workbook) {
    error = "cannot make the workbook";
    return false;
  }
  FormatCache formats(workbook);
  bool ok = true;
  for (const XlsxSheet& sheet : model.sheets) {
    ok = writeSheet(workbook, sheet, formats, error);
    if (!ok) break;
  }
  // Closing frees the workbook on every path; only a complete workbook is kept.
  errno = 0;
  const lxw_error closed = workbook_close(workbook);
  if (ok && closed != LXW_NO_ERROR) error = closeFailure(closed, errno);
  return ok && closed == LXW_NO_ERROR;
}

}  // namespace

bool writeXlsx(const XlsxWorkbook& workbook, const fs::path& path, std::string* error) {
  return saveAtomically(
      path, [&workbook](const fs::path& temporary, std::string& why) { return writeWorkbook(workbook, temporary, why); },
      error);
}

}  // namespace korvel::office
