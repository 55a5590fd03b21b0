#pragma once
// Excel export of a schedule table. The desktop system filled a new workbook in a running Excel and left it open;
// here the workbook is saved under the install folder's 导出文件 and its path printed (or, when it cannot be saved,
// that said in a message box with the file and the reason, as Excel would). The workbook is named after
// its table (SetTableName), with a number in brackets when a workbook of that name is there already; without a
// table name it is named as Excel names a new workbook: 工作簿1.xlsx, or the first number not yet taken. It never
// replaces a file: sessions exporting at once each save one of their own. Cells whose
// text is a number are stored as numbers, so that Excel can sum them; other texts stay texts.
#include <filesystem>
#include <optional>

#include "pellmark/pellmark_export.h"
#include "ui/array.h"
#include "ui/cstring.h"

class PELLMARK_EXPORT CExcelOper {
 public:
  CExcelOper();
  ~CExcelOper();
  CExcelOper(const CExcelOper&) = delete;
  CExcelOper& operator=(const CExcelOper&) = delete;

  // Non-zero when there is an install folder to save the workbook in.
  int InitExcel();
  // Starts the workbook; non-zero after a successful InitExcel.
  int AddWorkBook();
  // The table the workbook holds, which names its file.
  void SetTableName(const CString& name);
  // Writes the cells row by row, columns per row, into the workbook's one sheet and saves it. Nothing is written
  // without a workbook or with fewer than one column.
  void WriteToExcel(int columns, CStringArray& cells);

 private:
  std::optional<std::filesystem::path> installFolder_;
  bool workbookAdded_ = false;
  std::wstring tableName_;
};
