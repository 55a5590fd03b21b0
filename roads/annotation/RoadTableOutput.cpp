/*
 * Turns a grid's rows into flat, row-by-row cell lists and sends them to the drawing or to Word,
 * Excel or a text file. MakeRoadTableDrawing and MakeRoadTableExport capture the grid first, both
 * through ReadRoadTableCells, so the later steps work on copies and share one cell order. A drawn
 * table is made at the origin, dragged, then erased and made again at the picked point. An export
 * starts with the chooser, whose answer selects one of the three writers.
 */
#include "roads/annotation/RoadTableOutput.h"

#include "base/ArxGroup.h"
#include "base/ArxTransClass.h"
#include "base/CArxDrawTable.h"
#include "common/CDlgExport.h"
#include "common/drag_translate.h"
#include "common/install_path.h"
#include "common/text_styles.h"
#include "common/word_table_export.h"
#include "pellmark/excel_oper.h"
#include "pellmark/notepad_oper.h"
#include "roads/annotation/CurveRecords.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadFrame.h"
#include "roads/model/RoadResources.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "win/files.h"

namespace {

void DrawTableAt(RoadTableDrawing& table, AcDbObjectId style, double h, AcGePoint3d base,
                 AcArray<AcDbObjectId>& ids) {
  CArxDrawTable drawn;
  drawn.SetLayer(table.layer);
  drawn.SetTextStyle(style);
  drawn.SetTextHeight(h);
  drawn.SetDrawBasePoint(base);
  drawn.SetColWidth(table.widths);
  drawn.SetRowWidth(table.heights);
  CStringArray cells;
  // SetTableData gets a copy, so the table's own cells stay ready for the second drawing after the
  // drag.
  cells.Copy(table.cells);
  drawn.SetTableData(cells);
  if (!table.caption.IsEmpty()) drawn.SetCaption(table.caption);
  drawn.DrawTable(ids);
}

// An empty install path is returned as it is, without a separator, so the callers then build a
// relative path.
CString InstallFolder() {
  CString folder;
  GetInstallPath(folder);
  return folder.IsEmpty() ? folder : korvelFolderWithSeparator(folder);
}

// The headings followed by the body: what Excel and the text file receive.
CStringArray HeadedCells(const RoadTableExport& table) {
  CStringArray cells;
  cells.Copy(table.headings);
  cells.Append(table.body);
  return cells;
}

}  // namespace

void ReadRoadTableCells(const CGridCtrl& grid, int firstRow, CStringArray& cells) {
  cells.RemoveAll();
  for (int r = firstRow; r < grid.GetRowCount(); ++r)
    for (int c = 0; c < grid.GetColumnCount(); ++c) {
      // Blank cells are added too, so a cell's index stays (r - firstRow) * columns + c: with 4
      // columns, the second row's column 2 lands at index 6.
      CString text = grid.GetItemText(r, c);
      text.Trim();
      cells.Add(text);
    }
}

double RoadTableTextHeight() {
  int height = 5;
  GetScaleTextHeight(height);
  return height;
}

RoadTableDrawing MakeRoadTableDrawing(const CStringArray& headings, int headingRows, double headingHeight,
                                      const CGridCtrl& grid, int firstRow) {
  RoadTableDrawing table;
  table.cells.Copy(headings);
  CStringArray body;
  ReadRoadTableCells(grid, firstRow, body);
  table.cells.Append(body);
  const double h = RoadTableTextHeight();
  table.widths = TableColumnWidths(grid, h, 18);
  // Heights follow the order of the cells, headings first. With h = 5, a heading height of 2 gives
  // 10 and a body row is 9 high.
  for (int r = 0; r < headingRows; ++r) table.heights.append(headingHeight * h);
  for (int r = firstRow; r < grid.GetRowCount(); ++r) table.heights.append(1.8 * h);
  return table;
}

RoadTableExport MakeRoadTableExport(const CString& templateName, const CString& textName, const CStringArray& headings,
                                    const CGridCtrl& grid, int firstRow) {
  RoadTableExport table;
  table.templateName = templateName;
  table.textName = textName;
  // The exports cut the flat lists into rows by this count, so the headings must fill whole rows
  // or the body after them shifts sideways.
  table.columns = grid.GetColumnCount();
  table.headings.Copy(headings);
  ReadRoadTableCells(grid, firstRow, table.body);
  return table;
}

void DrawAndDragRoadTable(RoadTableDrawing& table) {
  AcDbObjectId style;
  GetOrCreateScaledTextStyle(L"道路", style);
  const double h = RoadTableTextHeight();
  AcArray<AcDbObjectId> drawn;
  DrawTableAt(table, style, h, AcGePoint3d::kOrigin, drawn);
  // The drag callback is handed no base point here, so the table's origin is left in the shared
  // document data, in UCS, before the drag starts.
  RoadDocData().dragBasePoint = ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d::kOrigin);
  ads_point picked;
  const int status = DragEntities(drawn, L"\n指定插入点:", DragMoveTransform, picked);
  if (status != RTNORM) return;
  ArxGroup::Arx_EraseWithEmptiedGroups(drawn);
  AcArray<AcDbObjectId> again;
  DrawTableAt(table, style, h, ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2])), again);
}

void ExportRoadTable(CWnd& dialog, CWnd& button, RoadTableExport& table) {
  RECT rect{};
  button.GetWindowRect(&rect);
  int choice = -1;
  {
    // This block ends the chooser and its resource scope before any export runs.
    RoadResourceScope resources;
    CDlgExport chooser(&dialog, CDlgExport::kRoad);
    chooser.m_rcAnchor = rect;
    if (chooser.DoModal() != IDOK) return;
    choice = chooser.m_nSelect;
  }
  // 1 is Excel and 2 the text file; every other value, 0 included, goes to Word.
  if (choice == 1)
    ExportRoadTableToExcel(table);
  else if (choice == 2)
    ExportRoadTableToNotepad(table);
  else
    ExportRoadTableToWord(table);
}

void ExportRoadTableToWord(const RoadTableExport& table) {
  // The division drops an incomplete last row, 10 cells in 4 columns giving 2 rows, and the test
  // guards it against zero columns.
  const int rows = table.columns > 0 ? static_cast<int>(table.body.GetSize()) / table.columns : 0;
  if (rows == 0) return;
  ExportRowsToWordTemplate(InstallFolder() + L"模板\\" + table.templateName, table.body, table.columns, rows, 3);
}

void ExportRoadTableToExcel(const RoadTableExport& table) {
  CExcelOper excel;
  if (!excel.InitExcel()) return;
  excel.AddWorkBook();
  excel.SetTableName(korvelFileTitleOf(table.textName));
  CStringArray cells = HeadedCells(table);
  excel.WriteToExcel(table.columns, cells);
}

void ExportRoadTableToNotepad(const RoadTableExport& table) {
  const CString path = InstallFolder() + L"导出文件\\" + table.textName;
  // An earlier file of that name is deleted before the path is handed on.
  if (_waccess(path, 0) == 0) DeleteFile(path);
  NotepadOper notepad;
  notepad.SetExportPara(10, path);
  CStringArray cells = HeadedCells(table);
  if (!notepad.ExportToNotepad(table.columns, cells))
    korvelMessageBox(nullptr, notepad.FailureText(), L"导出到记事本", MB_OK);
}
