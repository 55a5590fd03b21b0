/*
 * Lets the user build a table in a grid and turns it into drawing entities. Menu handlers change
 * the grid through the table helpers and refresh it; row 0 and column 0 are headings, so the data
 * start at index 1. OnOK copies title, cells, sizes and text styles into a TableDrawing, closes
 * the dialog and passes the copy to DrawAndPlace. That function draws a first table to drag,
 * deletes it and draws the final one at the picked point. Line widths and colours come from
 * ToolsData(), which also carries the drag base point to the callback.
 */
#include "tools/frame/CDlgNewTable.h"

#include <vector>

#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "base/CArxDrawTable.h"
#include "common/bhatch.h"
#include "common/dialog_frame.h"
#include "common/drag_translate.h"
#include "common/drawing_scale.h"
#include "db/entname.h"
#include "ed/draggen.h"
#include "tools/frame/CDlgInsertTable.h"
#include "tools/frame/CDlgTableAttr.h"
#include "tools/frame/CDocData.h"
#include "tools/frame/TableGrid.h"
#include "tools/frame/TableImport.h"
#include "tools/frame/TableLayout.h"
#include "tools/frame/hatch_table_ids.h"
#include "tools/frame/ToolsResources.h"
#include "ui/ddx.h"
#include "ui/menu.h"
#include "ui/resources.h"

namespace {

// A copy of what the drawing needs from the dialog. It lets the table be drawn after the dialog
// has closed, and twice from the same values.
struct TableDrawing {
  CString title;
  CStringArray cells;
  double textHeight = 0;
  AcArray<double> rowHeights;
  AcArray<double> columnWidths;
  AcDbObjectId textStyle;
  AcDbObjectId numberStyle;
};

// Draws the table with its top-left corner at the world point; the ids of everything drawn.
AcDbObjectIdArray DrawTableAt(const TableDrawing& table, const AcGePoint3d& corner) {
  const CToolsDataManager& data = ToolsData();
  CArxDrawTable drawer;
  drawer.SetIsCreateGroup(0);
  drawer.SetFrameLW(data.m_dTableFrameWidth);
  drawer.SetTableLW(data.m_dTableGridWidth);
  drawer.SetFrameColor(data.m_nTableFrameColor);
  drawer.SetTableColor(data.m_nTableGridColor);
  drawer.SetTextColor(data.m_nTableTextColor);
  drawer.SetTextStyle(table.textStyle);
  drawer.SetNumTextStyle(table.numberStyle);
  drawer.SetTextHeight(table.textHeight);
  drawer.SetCaption(table.title);
  // The title is half as high again as the cell text: cells of 3.5 get a title of 5.25.
  drawer.SetCaptionTextHeight(1.5 * table.textHeight);
  drawer.SetDrawBasePoint(corner);
  drawer.SetColWidth(table.columnWidths);
  drawer.SetRowWidth(table.rowHeights);
  // The table is const here and is drawn a second time after the drag, so the drawer gets a local
  // copy of the cells.
  CStringArray cells;
  cells.Copy(table.cells);
  drawer.SetTableData(cells);
  AcArray<AcDbObjectId> ids;
  drawer.DrawTable(ids);
  return ids;
}

// acdbEntDel works on entity names, so each id is translated first and an id without a name is
// passed over. The call toggles, and a second one on the same entity would bring it back, so the
// list must hold each id once.
void DeleteAll(const AcDbObjectIdArray& ids) {
  for (int k = 0; k < ids.length(); ++k) {
    ads_name name;
    if (acdbGetAdsName(name, ids[k]) == Acad::eOk) acdbEntDel(name);
  }
}

// The drag moves the table from the module's drag base point to the cursor.
int TableDragCallback(ads_point cursor, ads_matrix matrix) {
  // The callback's parameters leave no room for caller data, so the base point reaches it through
  // ToolsData(). It must be set before acedDragGen starts.
  return DragTranslateFrom(ToolsData().m_dragBasePoint, cursor, matrix);
}

// Drawn at the world origin, dragged by its top-left corner and drawn again where it is put down. A cancelled
// drag leaves no table behind.
void DrawAndPlace(const TableDrawing& table) {
  const AcDbObjectIdArray first = DrawTableAt(table, AcGePoint3d::kOrigin);
  ads_point picked;
  int rc = RTNONE;
  {
    // The inner block ends the life of the selection set before its entities are deleted below.
    const IdSelectionSet set(first);
    // The drag works in coordinates of the current UCS, so the world origin is converted first.
    // With an unrotated UCS whose origin lies at world (100, 50), the base point becomes (-100,
    // -50).
    ToolsData().m_dragBasePoint = ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d::kOrigin);
    rc = acedDragGen(set.get(), L"\n指定插入点:", 0, TableDragCallback, picked);
  }
  // The first table goes whether the drag succeeded or not. It only served as the image to drag.
  DeleteAll(first);
  if (rc != RTNORM) return;
  ToolsData().m_dragBasePoint = AcGePoint3d(picked[0], picked[1], picked[2]);
  // The picked point is in the UCS while DrawTableAt expects a world point. In the UCS of the
  // example above, a pick at (10, 20) puts the corner at world (110, 70).
  DrawTableAt(table, ArxTransClass::Arx_UcsToWcsPoint(ToolsData().m_dragBasePoint));
}

}  // namespace

CDlgNewTable::CDlgNewTable(CWnd* pParent) : CResizableDialog(IDD_NEWTABLE, pParent) {
  MapCommand(ID_TABLE_INSERT, &CDlgNewTable::OnInsertTable);
  MapCommand(ID_INSERT_COLUMN_LEFT, &CDlgNewTable::OnInsertColumnLeft);
  MapCommand(ID_INSERT_COLUMN_RIGHT, &CDlgNewTable::OnInsertColumnRight);
  MapCommand(ID_INSERT_ROW_ABOVE, &CDlgNewTable::OnInsertRowAbove);
  MapCommand(ID_INSERT_ROW_BELOW, &CDlgNewTable::OnInsertRowBelow);
  MapCommand(ID_TABLE_DELETE, &CDlgNewTable::OnDeleteTable);
  MapCommand(ID_DELETE_COLUMN, &CDlgNewTable::OnDeleteColumn);
  MapCommand(ID_DELETE_ROW, &CDlgNewTable::OnDeleteRow);
  MapCommand(ID_TABLE_ATTRIBUTES, &CDlgNewTable::OnTableAttributes);
  MapCommand(ID_IMPORT_WORD, &CDlgNewTable::OnImportWord);
  MapCommand(ID_IMPORT_EXCEL, &CDlgNewTable::OnImportExcel);
  MapCommand(ID_IMPORT_ACCESS, &CDlgNewTable::OnImportAccess);
  MapMessage(WM_LBUTTONDOWN, &CDlgNewTable::OnLButtonDownMessage);
}

void CDlgNewTable::AddTemplate(HINSTANCE module) {
  const auto item = [](UINT id, const wchar_t* text) { return MenuItemTemplate{id, text, MF_STRING, {}}; };
  // A popup opens a submenu and sends no command, hence the id 0.
  const auto popup = [](const wchar_t* text, std::vector<MenuItemTemplate> items) {
    return MenuItemTemplate{0, text, MF_POPUP, std::move(items)};
  };
  const MenuItemTemplate separator{0, L"", MF_SEPARATOR, {}};
  korvelAddMenuTemplate(
      module, IDR_NEWTABLE_MENU,
      {popup(L"插入", {item(ID_TABLE_INSERT, L"表格..."), separator, item(ID_INSERT_COLUMN_LEFT, L"列(在左侧)"),
                       item(ID_INSERT_COLUMN_RIGHT, L"列(在右侧)"), separator,
                       item(ID_INSERT_ROW_ABOVE, L"行(在上方)"), item(ID_INSERT_ROW_BELOW, L"行(在下方)")}),
       popup(L"删除", {item(ID_TABLE_DELETE, L"表格"), item(ID_DELETE_COLUMN, L"列"), item(ID_DELETE_ROW, L"行")}),
       popup(L"导入", {item(ID_IMPORT_WORD, L"word表格"), item(ID_IMPORT_EXCEL, L"Excle表格"),
                       item(ID_IMPORT_ACCESS, L"Access表格")}),
       popup(L"设置", {item(ID_TABLE_ATTRIBUTES, L"属性...")})});
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_NEWTABLE;
  t.caption = L"制表器对话框";
  t.cx = 294;
  t.cy = 179;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  t.menuId = IDR_NEWTABLE_MENU;
  t.controls = {
      {0xffff, ControlKind::Static, L"标题:", kChild, 7, 9, 24, 10},
      {IDC_TABLE_TITLE, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL, 33, 7,
       200, 13},
      {IDOK, ControlKind::PushButton, L"绘表", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 240, 6, 47, 15},
      {IDC_TABLE_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 7, 26, 280, 146},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgNewTable::DoDataExchange(CDataExchange* pDX) {
  CResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TABLE_GRID, grid_);
  DDX_Control(pDX, IDC_TABLE_TITLE, title_);
}

LRESULT CDlgNewTable::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgNewTable::OnInitDialog() {
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  ResetGrid();
  // The grid grows in both directions with the dialog, the draw button keeps its distance from the
  // right edge, and the title box grows in width alone.
  AddAnchor(IDC_TABLE_GRID, TOP_LEFT, BOTTOM_RIGHT);
  AddAnchor(IDOK, TOP_RIGHT);
  AddAnchor(IDC_TABLE_TITLE, TOP_LEFT, TOP_RIGHT);
  CenterWindow();
  return TRUE;
}

void CDlgNewTable::ResetGrid() { ResetTableGrid(grid_); }

void CDlgNewTable::CollectCellTexts(CStringArray& cells) const { CollectTableCells(grid_, cells); }

void CDlgNewTable::FillGridFromList(int R, int C, CStringArray& cells) { FillTableFromList(grid_, R, C, cells); }

void CDlgNewTable::OnInsertTable() {
  // The resource scope stays alive until the handler returns, so it covers both the construction
  // of the inner dialog and its modal loop.
  ToolsResourceScope resources;
  CDlgInsertTable dialog(this);
  // Cancelling returns before the reset, so the table typed so far is kept.
  if (dialog.DoModal() != IDOK) return;
  ResetGrid();
  // One more row and column than asked for make room for the headings: 3 data rows and 4 data
  // columns give a grid of 4 by 5.
  grid_.SetRowCount(dialog.rows + 1);
  grid_.SetColumnCount(dialog.columns + 1);
  grid_.Refresh();
}

void CDlgNewTable::OnInsertColumnLeft() {
  // Inserting at the focused index puts the new column before the focused one: with the focus on
  // 2, the new column becomes 2 and the old one moves to 3.
  InsertTableColumn(grid_, grid_.GetFocusCell().col);
  grid_.Refresh();
}

void CDlgNewTable::OnInsertColumnRight() {
  const int col = grid_.GetFocusCell().col;
  // The index is tested before 1 is added. A column of -1 would otherwise turn into 0, the heading
  // column. For the last column, col + 1 equals the column count and the new one goes at the end.
  if (col >= 0 && col < grid_.GetColumnCount()) InsertTableColumn(grid_, col + 1);
  grid_.Refresh();
}

void CDlgNewTable::OnInsertRowAbove() {
  InsertTableRow(grid_, grid_.GetFocusCell().row);
  grid_.Refresh();
}

void CDlgNewTable::OnInsertRowBelow() {
  const int row = grid_.GetFocusCell().row;
  // Same test as for columns: a row of -1 must not become an insertion at the heading row 0.
  if (row >= 0 && row < grid_.GetRowCount()) InsertTableRow(grid_, row + 1);
  grid_.Refresh();
}

void CDlgNewTable::OnDeleteTable() {
  ResetGrid();
  grid_.Refresh();
}

void CDlgNewTable::OnDeleteColumn() {
  DeleteTableColumn(grid_, grid_.GetFocusCell().col);
  grid_.Refresh();
}

void CDlgNewTable::OnDeleteRow() {
  DeleteTableRow(grid_, grid_.GetFocusCell().row);
  grid_.Refresh();
}

void CDlgNewTable::OnTableAttributes() {
  ToolsResourceScope resources;
  CDlgTableAttr dialog(this);
  // The result is not looked at, since the drawing code takes its settings from ToolsData() when
  // the table is drawn.
  dialog.DoModal();
}

void CDlgNewTable::OnImportWord() {
  ToolsResourceScope resources;
  // The import receives the dialog itself, whose public methods let it fill the grid and hide the
  // window while it prompts.
  ImportWordTable(*this);
}

void CDlgNewTable::OnImportExcel() {
  ToolsResourceScope resources;
  ImportExcelTable(*this);
}

void CDlgNewTable::OnImportAccess() {
  ToolsResourceScope resources;
  ImportAccessTable(*this);
}

// All values are collected while the controls still exist. The base OnOK then closes the dialog,
// and the drag follows once it no longer waits for input; the local copy carries the data across.
void CDlgNewTable::OnOK() {
  TableDrawing table;
  title_.GetWindowText(table.title);
  CollectCellTexts(table.cells);
  int scale = 0, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  const CToolsDataManager& data = ToolsData();
  table.textHeight = TableTextHeight(data.m_dTableTextHeight, unitFlag);
  std::vector<int> rowPixels, columnPixels;
  // Both loops start at 1 to leave out the headings, so a grid of 4 rows yields 3 heights.
  for (int i = 1; i < grid_.GetRowCount(); ++i) rowPixels.push_back(grid_.GetRowHeight(i));
  for (int j = 1; j < grid_.GetColumnCount(); ++j) columnPixels.push_back(grid_.GetColumnWidth(j));
  // Grid sizes are in pixels; the layout helpers turn them into drawing sizes with the help of the
  // text height, which must therefore be worked out first.
  table.rowHeights = TableRowHeights(rowPixels, table.textHeight);
  table.columnWidths = TableColumnWidths(columnPixels, table.textHeight);
  ArxText::Arx_GetTextStyle(data.m_strTableTextStyle, table.textStyle);
  ArxText::Arx_GetTextStyle(data.m_strTableNumberStyle, table.numberStyle);
  CResizableDialog::OnOK();
  DrawAndPlace(table);
}
