#pragma once
// The Word export the modules' table dialogs share: the rows of a table written into the first table of a new
// document made from a template of ours, through the Pellmark Word exporter. Written inline, so that it is
// compiled into the module that calls it, which imports Pellmark.
#include "pellmark/word9_f.h"
#include "ui/array.h"
#include "ui/cstring.h"
#include "ui/message_box.h"
#include "win/files.h"

// The `columns` cells of row `row` of a row-major cell list, "" past its end.
inline void GetTableRowCells(int row, int columns, const CStringArray& cells, CStringArray& out) {
  out.RemoveAll();
  for (int c = 0; c < columns; ++c) {
    const INT_PTR at = static_cast<INT_PTR>(row) * columns + c;
    out.Add(at >= 0 && at < cells.GetSize() ? cells[at] : CString());
  }
}

// A new document from the template; its first table gets rows - 1 rows added (none for fewer than two) and table
// row firstTableRow + i takes the `rowWidth` cells of row i of `cells`. A missing template shows
// "找不到对应的模板文件!" / "导出到Word失败"; Word failing shows "失败!" / "导出到Word".
inline void ExportRowsToWordTemplate(const CString& templatePath, const CStringArray& cells, int rowWidth, int rows,
                                     int firstTableRow) {
  if (_waccess(templatePath, 0) != 0) {
    korvelMessageBox(nullptr, L"找不到对应的模板文件!", L"导出到Word失败", MB_OK);
    return;
  }
  CWord9_F word;
  IDispatch* document = word.Init(true) ? word.NewDoc(templatePath) : nullptr;
  IDispatch* table = document ? word.GetTable(document, 1) : nullptr;
  const bool ok = table && word.NewRows(table, rows > 1 ? rows - 1 : 0);
  for (int i = 0; ok && i < rows; ++i) {
    CStringArray row;
    GetTableRowCells(i, rowWidth, cells, row);
    word.SetDataToRow(table, firstTableRow + i, 1, row);
  }
  if (table) table->Release();
  if (document) document->Release();
  if (!ok) korvelMessageBox(nullptr, L"失败!", L"导出到Word", MB_OK);
}
