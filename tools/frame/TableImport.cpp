/*
 * Asks for a file, reads one table from it and hands the row count, column count and a flat list
 * of texts, row by row, to the table maker's FillGridFromList. The grid is filled only as the last
 * step, once reading has succeeded. Word and Excel files ask which table to take only when there
 * are several; the database import shows its table dialog until a table is read or the user
 * cancels.
 */
#include "tools/frame/TableImport.h"

#include <optional>

#include "ed/display.h"
#include "office/xlsx.h"
#include "rx/text_codec.h"
#include "tools/frame/CDlgAccessTN.h"
#include "tools/frame/CDlgNewTable.h"
#include "tools/frame/CDlgSelTable.h"
#include "tools/frame/CTableImportDatabase.h"
#include "tools/frame/CWord9F.h"
#include "tools/frame/ExcelSheetCells.h"
#include "tools/frame/office_file_path.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace {

constexpr DWORD kOpenFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;

// The file the user chose, or nothing when the choice was cancelled.
std::optional<CString> ChooseFile(CDlgNewTable& maker, const wchar_t* filter) {
  CFileDialog dialog(TRUE, nullptr, L"", kOpenFlags, filter, &maker);
  if (dialog.DoModal() != IDOK) return std::nullopt;
  return dialog.GetPathName();
}

// The position, from 1, of the item the user chooses among several; 1 without a choice.
int ChooseItem(CDlgNewTable& maker, const CStringArray& names) {
  CDlgSelTable dialog;
  dialog.names.Copy(names);
  // The dialog's result is not looked at; the choice is whatever its chosen member holds when it
  // closes.
  maker.WhileHidden([&] { dialog.DoModal(); });
  return dialog.chosen;
}

void WordFailed(CDlgNewTable& maker) { korvelMessageBox(&maker, L"失败!", L"导入Word表格", MB_OK); }

}  // namespace

void ImportWordTable(CDlgNewTable& maker) {
  const std::optional<CString> path = ChooseFile(maker, L"Word (*.doc)|*.doc||");
  if (!path) return;
  CWord9F word;
  if (!word.Create(false)) return WordFailed(maker);
  const CWord9F::Document document = word.OpenDocument(*path);
  int count = 0;
  // The document is tested before it is asked for its tables, and a document without tables is
  // reported as a failure too.
  if (!document || !word.GetTableCount(document, count) || count == 0) return WordFailed(maker);
  int chosen = 1;
  if (count > 1) {
    CStringArray names;
    for (int k = 1; k <= count; ++k) {
      CString name;
      // The names follow the table order, so the chosen position can be passed straight to
      // GetTable.
      name.Format(L"表格%d", k);
      names.Add(name);
    }
    chosen = ChooseItem(maker, names);
  }
  const CWord9F::Table table = word.GetTable(document, chosen);
  if (!table) return WordFailed(maker);
  int R = 0, C = 0;
  CStringArray cells;
  if (word.ReadTable(table, R, C, cells)) maker.FillGridFromList(R, C, cells);
}

void ImportExcelTable(CDlgNewTable& maker) {
  const std::optional<CString> path = ChooseFile(maker, L"Excle (*.xls)|*.xls||");
  if (!path) return;
  const std::optional<korvel::office::XlsxWorkbook> workbook = korvel::office::readXlsx(OfficeFilePath(*path));
  if (!workbook) {
    AfxMessageBox(L"打开Excel失败!");
    return;
  }
  acedSetStatusBarProgressMeter(L"请稍候...", 0, 100);
  // Points into workbook, which must outlive it. It stays null when no sheet is found, and then
  // the grid is not filled.
  const korvel::office::XlsxSheet* sheet = nullptr;
  const size_t count = workbook->sheets.size();
  if (count == 1) {
    sheet = &workbook->sheets[0];
  } else if (count == 0) {
    sheet = workbook->sheet("sheet1");
  } else {
    CStringArray names;
    for (const auto& each : workbook->sheets) names.Add(CString(korvelFromUtf8(each.name).c_str()));
    const int chosen = ChooseItem(maker, names);
    // The choice counts from 1 and the vector from 0, so choice 2 takes sheets[1]; a position
    // outside the list selects nothing.
    if (chosen >= 1 && chosen <= static_cast<int>(count)) sheet = &workbook->sheets[static_cast<size_t>(chosen - 1)];
  }
  if (sheet) {
    int R = 0, C = 0;
    CStringArray cells;
    // The reader counts rows and columns from 1, the sheet from 0: cell (1, 1) is read as text(0,
    // 0). R and C are set by this call and must be read after it.
    ExcelSheetCells(
        [sheet](int row, int column) { return CString(korvelFromUtf8(sheet->text(row - 1, column - 1)).c_str()); }, R,
        C, cells);
    maker.FillGridFromList(R, C, cells);
  }
  // Reached with or without a sheet; the returns above come before the progress meter is set.
  acedRestoreStatusBar();
}

void ImportAccessTable(CDlgNewTable& maker) {
  const std::optional<CString> path = ChooseFile(maker, L"Access (*.mdb)|*.mdb||");
  if (!path) return;
  CTableImportDatabase database;
  if (database.OpenMdb(*path)) {
    // A return inside the lambda leaves only the lambda, so the connection is still closed below.
    // When a table cannot be read, continue opens a fresh dialog.
    maker.WhileHidden([&] {
      for (;;) {
        CDlgAccessTN dialog;
        if (dialog.DoModal() != IDOK) return;
        CStringArray names, values;
        if (!database.ReadFieldNames(dialog.tableName, names) ||
            !database.ReadAllRows(dialog.tableName, names, values))
          continue;
        const int C = static_cast<int>(names.GetSize());
        // 12 values under 3 fields make 4 rows; without fields R is 1, which avoids dividing by
        // zero.
        const int R = C != 0 ? static_cast<int>(values.GetSize()) / C : 1;
        maker.FillGridFromList(R, C, values);
        return;
      }
    });
  }
  database.CloseConnection();
}
