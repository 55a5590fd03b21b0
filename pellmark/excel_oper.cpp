#include "pellmark/excel_oper.h"

#include <algorithm>
#include <map>
#include <string>

#include "office/export_folder.h"
#include "office/text_file.h"
#include "office/xlsx.h"
#include "pellmark/install_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace korvel::office;

// Column widths in characters: wide enough for the widest text, within what stays readable on screen.
constexpr double kMinColumnWidth = 8;
constexpr double kMaxColumnWidth = 60;

XlsxWorkbook tableWorkbook(int columns, const CStringArray& cells) {
  XlsxWorkbook workbook;
  XlsxSheet& sheet = workbook.addSheet("Sheet1");
  const CellFormat format{"宋体", 11, false, HAlign::kGeneral, VAlign::kCenter, true, false};
  std::map<int, int> widest;
  for (INT_PTR i = 0; i < cells.GetSize(); ++i) {
    const int row = static_cast<int>(i / columns);
    const int column = static_cast<int>(i % columns);
    const std::string text = cells.GetAt(i).utf8();
    if (const auto number = numberInText(text)) {
      CellFormat numeric = format;
      numeric.numberFormat = number->format;
      sheet.setNumber(row, column, number->value, numeric);
    } else {
      sheet.setText(row, column, text, format);
    }
    widest[column] = std::max(widest[column], displayWidth(cells.GetAt(i).str()));
  }
  for (const auto& [column, width] : widest)
    sheet.columnWidths[column] = std::clamp(width + 2.0, kMinColumnWidth, kMaxColumnWidth);
  return workbook;
}

// The n-th name a workbook takes when the names before it are taken: its table's name, then that name numbered;
// a workbook without a table name is 工作簿1, 工作簿2 and on.
std::wstring workbookName(const std::wstring& tableName, int n) {
  return tableName.empty() ? L"工作簿" + std::to_wstring(n) : numberedExportName(tableName, n);
}

}  // namespace

CExcelOper::CExcelOper() = default;

CExcelOper::~CExcelOper() = default;

int CExcelOper::InitExcel() {
  installFolder_ = pellmark::installFolder();
  return installFolder_ ? 1 : 0;
}

int CExcelOper::AddWorkBook() {
  workbookAdded_ = installFolder_.has_value();
  return workbookAdded_ ? 1 : 0;
}

void CExcelOper::SetTableName(const CString& name) { tableName_ = name.str(); }

void CExcelOper::WriteToExcel(int columns, CStringArray& cells) {
  if (!workbookAdded_ || columns < 1) return;
  const XlsxWorkbook workbook = tableWorkbook(columns, cells);
  saveNewExportedDocument(
      *installFolder_, [this](int n) { return workbookName(tableName_, n); }, L".xlsx",
      [&workbook](const fs::path& path, std::string* why) { return writeXlsx(workbook, path, why); }, L"导出到Excel");
}
