/*
 * Runs the grid dialog behind the tree and nursery schedules, from building the header to drawing
 * the finished table and exporting it. Grid row 0 is the header and column 0 the running number.
 * The array rowRefs runs parallel to the data rows, so grid row r belongs to rowRefs[r - 1], and
 * commands that add, remove or swap rows have to change both. OnInitDialog loads the settings and
 * scheme names, then InitGrid builds the columns from what the derived schedule supplies. OnOK
 * copies the grid's contents, closes the dialog, lets the user drag a trial table and then draws
 * the final one.
 */
#include "schedules/CScheduleDialog.h"

#include <cwchar>
#include <utility>

#include "base/ArkFind.h"
#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxRegedit.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "base/ArxView.h"
#include "base/CArxBlock.h"
#include "base/CArxDrawTable.h"
#include "common/CDlgExport.h"
#include "common/dialog_frame.h"
#include "common/drag_translate.h"
#include "common/drawing_scale.h"
#include "common/install_path.h"
#include "common/text_styles.h"
#include "db/blockref.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/display.h"
#include "ed/draggen.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "pellmark/excel_oper.h"
#include "pellmark/notepad_oper.h"
#include "pellmark/word9_f.h"
#include "planting/AsdkDataManager.h"
#include "planting/CDocData.h"
#include "planting/TarvoSoftResources.h"
#include "schedules/CDlgAddCol.h"
#include "schedules/CDlgTreeScheduleSet.h"
#include "schedules/resource.h"
#include "ui/ddx.h"
#include "ui/menu.h"
#include "ui/message_box.h"
#include "ui/resources.h"
#include "win/files.h"

namespace {

constexpr int kRowHeight = 19;
constexpr int kAddedColumnWidth = 60;

// The geometric extents of a block reference; false when it cannot be opened.
bool ReferenceExtents(AcDbObjectId id, AcDbExtents& extents) {
  AcDbObjectPointer<AcDbBlockReference> ref(id, AcDb::kForRead);
  return ref.openStatus() == Acad::eOk && ref->getGeomExtents(extents) == Acad::eOk;
}

// A reference of the block at the point; its extents when it can be measured, after which it is erased.
AcDbObjectId MeasureReference(AcDbObjectId block, const AcGePoint3d& at, double scale, double rotation,
                              AcDbExtents& extents, bool& measured) {
  // Extents can only be asked of a reference that exists, so one is added just to be measured.
  // When measuring fails it stays in the drawing, and the caller goes on with it as the final
  // symbol.
  const AcDbObjectId ref = CArxBlock::Arx_addblockspace(block, at, scale, rotation);
  measured = ReferenceExtents(ref, extents);
  if (measured) ArxEntity::Arx_EraseEntity(ref);
  return ref;
}

}  // namespace

// Buttons and menu items that do the same thing share a handler, as IDC_DELETE_ROW and
// ID_DELETE_ROW do. The template's IDC_CURRENT_DRAWING, IDC_ADD and IDC_SAVE_SCHEME are not mapped
// here, because filling rows and saving the scheme belong to the derived schedule.
CScheduleDialog::CScheduleDialog(UINT templateId, ScheduleKind kind, CWnd* pParent)
    : CResizableDialog(templateId, pParent), kind_(kind) {
  MapCommand(IDC_DELETE_ROW, &CScheduleDialog::OnDeleteRow);
  MapCommand(ID_DELETE_ROW, &CScheduleDialog::OnDeleteRow);
  MapCommand(IDC_MOVE_UP, &CScheduleDialog::OnMoveUp);
  MapCommand(IDC_MOVE_DOWN, &CScheduleDialog::OnMoveDown);
  MapCommand(IDC_LOCATE, &CScheduleDialog::OnLocate);
  MapCommand(IDC_EXPORT, &CScheduleDialog::OnExport);
  MapCommand(ID_ADD_ROW, &CScheduleDialog::OnAddRow);
  MapCommand(ID_ADD_COLUMN, &CScheduleDialog::OnAddColumn);
  MapCommand(ID_DELETE_COLUMN, &CScheduleDialog::OnDeleteColumn);
  MapCommand(ID_SORT_DESCENDING, &CScheduleDialog::OnSortDescending);
  MapCommand(ID_SORT_ASCENDING, &CScheduleDialog::OnSortAscending);
  MapCommand(ID_TABLE_SETTINGS, &CScheduleDialog::OnTableSettings);
  MapMessage(WM_LBUTTONDOWN, &CScheduleDialog::OnLButtonDownMessage);
}

// The item ids have to match the ID_ commands mapped in the constructor, so a new menu item needs
// an entry in both places. Popups and the separator carry id 0, since they send no command.
void CScheduleDialog::AddMenuTemplate(HINSTANCE module) {
  const auto item = [](UINT id, const wchar_t* text) { return MenuItemTemplate{id, text, MF_STRING, {}}; };
  const auto popup = [](const wchar_t* text, std::vector<MenuItemTemplate> items) {
    return MenuItemTemplate{0, text, MF_POPUP, std::move(items)};
  };
  korvelAddMenuTemplate(module, IDR_SCHEDULE_MENU,
                        {popup(L"\u3000表格插入", {item(ID_ADD_COLUMN, L"添加列"), item(ID_DELETE_COLUMN, L"删除列"),
                                                 MenuItemTemplate{0, L"", MF_SEPARATOR, {}}, item(ID_ADD_ROW, L"添加行"),
                                                 item(ID_DELETE_ROW, L"删除行")}),
                         popup(L"\u3000表格排序", {item(ID_SORT_DESCENDING, L"降序"), item(ID_SORT_ASCENDING, L"升序")}),
                         popup(L"\u3000表格格式", {item(ID_TABLE_SETTINGS, L"设置...")})});
}

// Positions are in dialog units. Controls listed here that should follow a resize also need an
// anchor in OnInitDialog.
void CScheduleDialog::AddScheduleTemplate(HINSTANCE module, UINT id, const wchar_t* caption, bool rangeButtons) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.cx = 375;
  t.cy = 245;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  t.menuId = IDR_SCHEDULE_MENU;
  t.controls = {
      {IDC_SCHEDULE_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 7, 7, 300, 208},
      {IDC_CURRENT_DRAWING, ControlKind::PushButton, L"当前图", kButton, 314, 7, 54, 14},
      {IDC_LOCATE, ControlKind::PushButton, L"定位", kButton, 314, 25, 54, 14},
      {IDC_ADD, ControlKind::PushButton, L"添加", kButton, 314, 43, 54, 14},
      {IDC_DELETE_ROW, ControlKind::PushButton, L"移去", kButton, 314, 61, 54, 14},
      {IDC_MOVE_UP, ControlKind::PushButton, L"上移", kButton, 314, 160, 54, 14},
      {IDC_MOVE_DOWN, ControlKind::PushButton, L"下移", kButton, 314, 178, 54, 14},
      {IDOK, ControlKind::PushButton, L"绘制", kButton, 314, 202, 54, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 314, 222, 54, 14},
      {IDC_EXPORT, ControlKind::PushButton, L"导出", kButton, 7, 222, 50, 14},
      {IDC_SAVE_SCHEME, ControlKind::PushButton, L"保存方案", kButton, 62, 222, 50, 14},
  };
  // The two extra buttons continue the 18-unit steps of the right column (61, then 79 and 97) and
  // fill the gap above 上移 at 160. OnInitDialog does not anchor them, so the schedule that asks for
  // them has to do so in AnchorOwnButtons.
  if (rangeButtons) {
    t.controls.push_back({IDC_LAYER_AREA, ControlKind::PushButton, L"添加层面积", kButton, 314, 79, 54, 14});
    t.controls.push_back({IDC_RANGE_STATISTICS, ControlKind::PushButton, L"范围统计", kButton, 314, 97, 54, 14});
  }
  korvelAddDialogTemplate(module, std::move(t));
}

void CScheduleDialog::DoDataExchange(CDataExchange* pDX) {
  CResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SCHEDULE_GRID, grid);
}

LRESULT CScheduleDialog::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CScheduleDialog::OnInitDialog() {
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 0;
  // Has to run before the text height is read, because unitFlag chooses the default height: 1500
  // when it is set, otherwise 4.
  GetDrawingScale(scale, unitFlag);
  tableLayout.Empty();
  ArxRegedit::Arx_GetValueToReg(kProductRegistryKey, L"ScheduleTableSD", tableLayout);
  CString height;
  if (ArxRegedit::Arx_GetValueToReg(kProductRegistryKey, L"ScheduleTableTH", height))
    tableTextHeight = std::wcstod(height.GetString(), nullptr);
  else
    tableTextHeight = unitFlag ? 1500.0 : 4.0;
  GetInstallPath(installFolder);
  // If the catalogue does not open, both scheme arrays stay empty and SchemeTreeName hands names
  // back unchanged. This comes before InitGrid, which reads the extra column names from the same
  // database.
  if (database.Open(installFolder)) database.ReadScheme(schemeBlockNames, schemeTreeNames);
  InitGrid();
  CollectVisibleBlockRefs(treeRefs);
  AddAnchor(IDC_SCHEDULE_GRID, TOP_LEFT, BOTTOM_RIGHT);
  // The upper buttons keep to the top right corner and the lower ones to the bottom right, so
  // enlarging the dialog widens the gap between the two groups while the grid takes the new space.
  for (UINT id : {UINT{IDC_CURRENT_DRAWING}, UINT{IDC_LOCATE}, UINT{IDC_ADD}, UINT{IDC_DELETE_ROW}}) AddAnchor(id, TOP_RIGHT);
  for (UINT id : {UINT{IDC_MOVE_UP}, UINT{IDC_MOVE_DOWN}, UINT{IDOK}, UINT{IDCANCEL}}) AddAnchor(id, BOTTOM_RIGHT);
  for (UINT id : {UINT{IDC_EXPORT}, UINT{IDC_SAVE_SCHEME}}) AddAnchor(id, BOTTOM_LEFT);
  AnchorOwnButtons();
  CenterWindow();
  return TRUE;
}

void CScheduleDialog::InitGrid() {
  CStringArray extra;
  // Without stored column names the schedule still gets one extra column, 数量. The array is emptied
  // first so that nothing from a failed read remains beside it.
  if (!database.ReadColumnNames(ColumnTable(), extra)) {
    extra.RemoveAll();
    extra.Add(L"数量");
  }
  const auto fixed = FixedColumns();
  grid.DeleteAllItems();
  grid.SetEditable(TRUE);
  grid.SetTextColor(RGB(0, 0, 255));
  grid.SetTextBkColor(RGB(255, 255, 255));
  grid.SetBkColor(RGB(0, 128, 128));
  grid.SetRowCount(1);
  grid.SetFixedRowCount(1);
  grid.SetColumnCount(static_cast<int>(fixed.size() + extra.GetSize()));
  grid.SetRowHeight(0, kRowHeight);
  // The index c runs on from the fixed columns into the extra ones, so with 3 fixed columns the
  // first extra column gets index 3.
  int c = 0;
  for (const auto& [header, width] : fixed) {
    grid.SetColumnWidth(c, width);
    grid.SetItemText(0, c++, header);
  }
  for (INT_PTR k = 0; k < extra.GetSize(); ++k) {
    grid.SetColumnWidth(c, ExtraColumnWidth());
    grid.SetItemText(0, c++, extra[k]);
  }
}

// The old row count is both the new row's index and its number, because the header takes row 0.
// With a header and two data rows the count is 3, so the new row is row 3, shows 3 and has its
// reference in rowRefs[2].
int CScheduleDialog::AppendRow(AcDbObjectId ref) {
  rowRefs.append(ref);
  const int row = grid.GetRowCount();
  grid.SetRowCount(row + 1);
  grid.SetRowHeight(row, kRowHeight);
  grid.SetItemTextFmt(row, 0, L"%d", row);
  return row;
}

// Makes column 0 equal the row index again. Row commands call it after inserting, deleting or
// moving, since those steps leave the old numbers in place.
void CScheduleDialog::RenumberRows() {
  for (int r = 1; r < grid.GetRowCount(); ++r) grid.SetItemTextFmt(r, 0, L"%d", r);
  grid.Refresh();
}

// References and rows are dropped together; leaving either behind would shift the pairing of every
// row added later.
void CScheduleDialog::ClearRows() {
  rowRefs.setLogicalLength(0);
  grid.SetRowCount(1);
}

CString CScheduleDialog::SchemeTreeName(const CString& name) const {
  // The two scheme arrays are parallel, so the position in the first selects the name in the
  // second. The bound is checked against the second array in case it is shorter. The cast only
  // removes const for the search call.
  const long at = ArkFind::Arx_FindstrInstrArr(name, const_cast<CStringArray&>(schemeBlockNames));
  if (at >= 0 && at < schemeTreeNames.GetSize()) return schemeTreeNames[at];
  return name;
}

// Starts at row 1 so that a header text is not taken for an entry. With duplicates the topmost row
// wins.
int CScheduleDialog::FindRow(int column, const CString& name) const {
  for (int r = 1; r < grid.GetRowCount(); ++r)
    if (grid.GetItemText(r, column).CompareNoCase(name) == 0) return r;
  return -1;
}

// Columns are told apart by header text and not by position, because the user can insert a column
// between others. An added column that bears a fixed column's header is therefore left out.
CStringArray CScheduleDialog::ExtraColumnNames() const {
  const auto fixed = FixedColumns();
  CStringArray names;
  for (int c = 0; c < grid.GetColumnCount(); ++c) {
    const CString header = grid.GetItemText(0, c);
    bool isFixed = false;
    for (const auto& column : fixed) isFixed = isFixed || header == column.first;
    if (!isFixed) names.Add(header);
  }
  return names;
}

ScheduleGridRows CScheduleDialog::GridRows() const {
  ScheduleGridRows rows(static_cast<size_t>(grid.GetRowCount()));
  for (int r = 0; r < grid.GetRowCount(); ++r)
    for (int c = 0; c < grid.GetColumnCount(); ++c) rows[static_cast<size_t>(r)].push_back(grid.GetItemText(r, c));
  return rows;
}

void CScheduleDialog::OnDeleteRow() {
  const int r = grid.GetFocusCell().row;
  // Row 0 is refused, so the header cannot be deleted. The reference is removed at r - 1 to keep
  // later rows paired with their own references.
  if (r >= 1 && r < grid.GetRowCount() &&
      MessageBox(L"是否真的删除该行?", L"删除行", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    if (r - 1 < rowRefs.length()) rowRefs.removeAt(r - 1);
    grid.DeleteRow(r);
  }
  grid.Refresh();
  RenumberRows();
}

// Swaps texts cell by cell and then the two references, so both arguments must be data rows (1 or
// more). Moving passes false and the numbers stay in place; sorting passes true because the number
// is the sort key and has to travel with its row.
void CScheduleDialog::ExchangeRows(int a, int b, bool withNumber) {
  for (int c = withNumber ? 0 : 1; c < grid.GetColumnCount(); ++c) {
    const CString first = grid.GetItemText(a, c);
    grid.SetItemText(a, c, grid.GetItemText(b, c));
    grid.SetItemText(b, c, first);
  }
  if (a - 1 < rowRefs.length() && b - 1 < rowRefs.length()) rowRefs.swap(a - 1, b - 1);
}

void CScheduleDialog::OnMoveUp() {
  const int r = grid.GetFocusCell().row;
  // Row 1 cannot move up, as it would change places with the header. The focus follows the moved
  // row, so pressing the button again carries the same row further.
  if (r >= 2 && r < grid.GetRowCount()) {
    ExchangeRows(r - 1, r, false);
    grid.SetFocusCell(r - 1, grid.GetFocusCell().col);
  }
  grid.Refresh();
  RenumberRows();
}

void CScheduleDialog::OnMoveDown() {
  const int r = grid.GetFocusCell().row;
  // The last row has no neighbour below it, hence the limit of one less than the row count.
  if (r >= 1 && r < grid.GetRowCount() - 1) {
    ExchangeRows(r, r + 1, false);
    grid.SetFocusCell(r + 1, grid.GetFocusCell().col);
  }
  grid.Refresh();
  RenumberRows();
}

// Adds an empty row below the focused one, or at the end when no valid cell has the focus. With
// focus on row 2 of 4, the new row becomes row 3 and its null reference goes to index 2. Focus on
// the header gives row 1 and index 0.
void CScheduleDialog::OnAddRow() {
  const int r = grid.GetFocusCell().row;
  if (r < 0 || r >= grid.GetRowCount()) {
    AppendRow(AcDbObjectId::kNull);
  } else {
    grid.InsertRow(L"", r + 1 < grid.GetRowCount() ? r + 1 : -1);
    if (r <= rowRefs.length())
      rowRefs.insertAt(r, AcDbObjectId::kNull);
    else
      rowRefs.append(AcDbObjectId::kNull);
  }
  RenumberRows();
}

void CScheduleDialog::OnAddColumn() {
  CDlgAddCol ask(this);
  if (ask.DoModal() != IDOK) return;
  const int c = grid.GetFocusCell().col;
  const int n = grid.GetColumnCount();
  // A focused column from 2 up to the last but one is pushed right by the new one; otherwise the
  // column goes to the end. With 6 columns, focus on 3 inserts at 3, while focus on 1 or 5 appends
  // at 6. InsertColumn takes -1 for appending, but the width and header calls below need the real
  // index.
  const int at = c >= 2 && c < n - 1 ? c : n;
  grid.InsertColumn(ask.columnName, DT_CENTER | DT_VCENTER | DT_SINGLELINE, at < n ? at : -1);
  grid.SetColumnWidth(at, kAddedColumnWidth);
  grid.SetItemText(0, at, ask.columnName);
  grid.Refresh();
}

void CScheduleDialog::OnDeleteColumn() {
  const int c = grid.GetFocusCell().col;
  // Columns 0 to 2 are protected. Other code relies on these positions, for example the number in
  // column 0 and the tree schedule's block name in column 1.
  if (c >= 3 && c < grid.GetColumnCount() &&
      MessageBox(L"是否真的删除该列?", L"删除列", MB_YESNO | MB_ICONQUESTION) == IDYES)
    grid.DeleteColumn(c);
  grid.Refresh();
}

// An exchange sort on the numbers in column 0, leaving the header alone. Descending from 1, 2, 3
// the swaps give 2, 1, 3, then 3, 1, 2, then 3, 2, 1. The rows are not renumbered afterwards,
// since that would wipe out the key and a later sort could not go back.
void CScheduleDialog::SortRows(bool descending) {
  const int rows = grid.GetRowCount();
  for (int i = 1; i < rows - 1; ++i)
    for (int j = i + 1; j < rows; ++j) {
      const int a = std::wcstol(grid.GetItemText(i, 0).GetString(), nullptr, 10);
      const int b = std::wcstol(grid.GetItemText(j, 0).GetString(), nullptr, 10);
      if (descending ? a < b : a > b) ExchangeRows(i, j, true);
    }
  grid.Refresh();
}

void CScheduleDialog::OnSortDescending() { SortRows(true); }

void CScheduleDialog::OnSortAscending() { SortRows(false); }

void CScheduleDialog::OnLocate() {
  const int r = grid.GetFocusCell().row;
  // Rows added by hand have a null reference and nothing to show. Leaving here, before
  // BeginEditorCommand, keeps it paired with CompleteEditorCommand.
  if (r < 1 || r >= grid.GetRowCount() || r - 1 >= rowRefs.length() || rowRefs[r - 1].isNull()) return;
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  ArxView::Arx_DispEntToView(rowRefs[r - 1], 3, 3);
  // Object snap is off while waiting for the point, which serves only as a pause and is not used.
  // The user's own setting is put back afterwards.
  int osmode = 0;
  ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode);
  ArxSystemVar::Arx_setSysVar(L"OSMODE", 0);
  ads_point any;
  acedGetPoint(nullptr, L"\n按任意键继续...", any);
  ArxSystemVar::Arx_setSysVar(L"OSMODE", osmode);
  acedRedraw(nullptr, 4);
  if (CWnd* commandLine = acedGetAcadDockCmdLine()) commandLine->PostMessage(WM_SETFOCUS, 0, 0);
  CompleteEditorCommand(1);
}

// Changes only the members, and only on OK. The registry is written later, in OnOK, so cancelling
// the schedule drops the new settings.
void CScheduleDialog::OnTableSettings() {
  CDlgTreeScheduleSet settings(nullptr);
  settings.tableLayout = tableLayout;
  settings.tableTextHeight = tableTextHeight;
  if (settings.DoModal() != IDOK) return;
  tableLayout = settings.tableLayout;
  tableTextHeight = settings.tableTextHeight;
}

// Draws the complete table at a base point and returns the new entities in `ids`. OnOK calls it
// twice with the same cells and size, once for dragging and once for the final place, so it must
// not alter its input.
void CScheduleDialog::DrawTableAt(const CStringArray& cells, const ScheduleTableSize& size, AcDbObjectId style,
                                  const AcGePoint3d& base, AcArray<AcDbObjectId>& ids) const {
  CArxDrawTable table;
  table.SetLayer(L"绿化表");
  table.SetTextStyle(style);
  table.SetNumTextStyle(style);
  table.SetTextHeight(tableTextHeight);
  table.SetDrawBasePoint(base);
  table.SetColWidth(size.widths);
  table.SetRowWidth(size.heights);
  CStringArray data;
  data.Copy(cells);
  table.SetTableData(data);
  table.SetCaption(Title());
  table.SetCaptionTextHeight(2 * tableTextHeight);
  table.DrawTable(ids);
}

void CScheduleDialog::OnOK() {
  // The height is stored as text, for example 1500 or 4, and OnInitDialog turns it back into a
  // number.
  CString height;
  height.Format(L"%G", tableTextHeight);
  ArxRegedit::Arx_SetValueToReg(kProductRegistryKey, L"ScheduleTableTH", height);
  ArxRegedit::Arx_SetValueToReg(kProductRegistryKey, L"ScheduleTableSD", tableLayout);
  const bool twoColumns = tableLayout == L"2";
  // From here to the base class's OnOK, whatever the drawing needs is copied out of the grid,
  // because the steps after the dialog has closed no longer read it.
  const ScheduleGridRows rows = GridRows();
  const CStringArray cells = BuildTableCells(rows, kind_, twoColumns);
  // One entry per data row, blank where a row has no second cell, so that index m keeps pointing
  // to the same row as legend point m.
  CStringArray legendNames;
  if (kind_ == ScheduleKind::Trees)
    for (size_t r = 1; r < rows.size(); ++r) legendNames.Add(rows[r].size() > 1 ? rows[r][1] : CString());
  AcDbObjectId style;
  GetOrCreateTextStyle(L"绿化", style);
  std::vector<int> pixels;
  for (int c = 0; c < grid.GetColumnCount(); ++c) pixels.push_back(grid.GetColumnWidth(c));
  const ScheduleTableSize size = ComputeTableSize(pixels, grid.GetRowCount(), tableTextHeight, twoColumns);
  const int gridColumns = grid.GetColumnCount();
  CResizableDialog::OnOK();

  // A trial table is drawn at the world origin and its entities are collected in a selection set,
  // which acedDragGen needs to show them moving with the cursor.
  AcArray<AcDbObjectId> drawn;
  DrawTableAt(cells, size, style, AcGePoint3d::kOrigin, drawn);
  ads_name set;
  acedSSAdd(nullptr, nullptr, set);
  for (int i = 0; i < drawn.length(); ++i) {
    ads_name name;
    if (acdbGetAdsName(name, drawn[i]) == Acad::eOk) acedSSAdd(name, set, set);
  }
  // The origin is converted because acedDragGen works in the current user coordinate system. For
  // the same reason the picked point is converted back to world coordinates before the final
  // drawing.
  DragBasePoint = ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d::kOrigin);
  TarvoSoftData().dragBasePoint = DragBasePoint;
  ads_point picked;
  const int status = acedDragGen(set, L"\n指定插入点:", 0, DragTranslateCallback, picked);
  // Released before the status is looked at, so the set is freed whether or not a point was
  // picked.
  acedSSFree(set);
  if (status != RTNORM) return;
  // The dragged entities served only as a preview; they are erased and the table is drawn afresh
  // at the picked point.
  ArxGroup::Arx_EraseWithEmptiedGroups(drawn);
  const AcGePoint3d base = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
  AcArray<AcDbObjectId> again;
  DrawTableAt(cells, size, style, base, again);
  if (kind_ == ScheduleKind::Trees) PlaceLegendSymbols(legendNames, size, base, gridColumns);
}

// Puts each tree kind's block into its legend cell, centred and scaled to the row. Point m belongs
// to name m, so a blank or unknown name leaves its cell empty without shifting the ones after it.
void CScheduleDialog::PlaceLegendSymbols(const CStringArray& blockNames, const ScheduleTableSize& size,
                                         const AcGePoint3d& base, int gridColumns) const {
  AcGePoint3dArray points;
  ComputeLegendPoints(base, size.heights, size.widths, gridColumns, tableLayout == L"2", points);
  // Symbols are turned by the angle of the UCS X axis; if that cannot be read they are placed
  // unrotated.
  double rotation = 0;
  if (!ArxUCS::Arx_getcCoordinateXangle(rotation)) rotation = 0;
  AcDbObjectId group;
  ArxGroup::Arx_CreateGroup(L"*NoName", group);
  acedSetStatusBarProgressMeter(L"正在插入树木图例...", 0, points.length());
  for (int m = 0; m < points.length(); ++m) {
    acedSetStatusBarProgressMeterPos(m);
    if (m >= blockNames.GetSize()) continue;
    CString name = blockNames[m];
    name.Trim();
    AcDbObjectId block;
    if (name.IsEmpty() || !CArxBlock::Arx_getBlockFromName(name, block)) continue;
    const AcGePoint3d& at = points[m];
    AcDbExtents extents;
    bool measured = false;
    // First pass at scale 1, to learn the block's natural size. If it cannot be measured, this
    // reference stays as the symbol.
    AcDbObjectId symbol = MeasureReference(block, at, 1.0, rotation, extents, measured);
    if (measured) {
      // Four fifths of a row high; a symbol without any size is left at its own scale.
      const double scale = LegendScale(size.heights[0], extents.maxPoint().y - extents.minPoint().y,
                                       extents.maxPoint().x - extents.minPoint().x)
                               .value_or(1.0);
      // Second pass at the final scale, to find where the extents' centre lies relative to the
      // insertion point.
      symbol = MeasureReference(block, at, scale, rotation, extents, measured);
      if (measured) {
        // The insertion point is moved by the opposite of the centre's offset. If at.x is 100 and
        // the centre came out at 103, the block is inserted at 2 * 100 - 103 = 97, which brings
        // its centre to 100.
        const AcGePoint3d centre = extents.minPoint() + (extents.maxPoint() - extents.minPoint()) / 2;
        symbol = CArxBlock::Arx_addblockspace(
            block, AcGePoint3d(2 * at.x - centre.x, 2 * at.y - centre.y, at.z), scale, rotation);
      }
    }
    ArxGroup::Arx_addEntToGroup(symbol, group);
    ArxEntity::Arx_ChangeEntLayer(symbol, L"绿化表");
  }
  acedRestoreStatusBar();
}

// The tree schedule leaves out column 1, the block name that drawing uses for the legend symbol.
// ExportColumns has to agree with this, since the cells are one flat list that is split into rows
// by that count.
CStringArray CScheduleDialog::ExportCells() const {
  if (kind_ == ScheduleKind::Nursery) return BuildTableCells(GridRows(), kind_, false);
  CStringArray cells;
  for (int r = 0; r < grid.GetRowCount(); ++r)
    for (int c = 0; c < grid.GetColumnCount(); ++c)
      if (c != 1) cells.Add(grid.GetItemText(r, c));
  return cells;
}

int CScheduleDialog::ExportColumns() const {
  return kind_ == ScheduleKind::Trees ? grid.GetColumnCount() - 1 : grid.GetColumnCount();
}

void CScheduleDialog::OnExport() {
  TarvoSoftResourceScope resources;
  CDlgExport chooser(this);
  // Four grid columns is the layout that the fixed header cut in ExportToWord assumes: 3 exported
  // cells for trees, 4 for nursery stock.
  chooser.m_bFirstAllowed = grid.GetColumnCount() == 4;
  GetWindowRect(&chooser.m_rcAnchor);
  if (chooser.DoModal() != IDOK) return;
  if (chooser.m_nSelect == 1)
    ExportToExcel();
  else if (chooser.m_nSelect == 2)
    ExportToNotepad();
  else
    ExportToWord();
}

void CScheduleDialog::ExportToWord() {
  const CString path = installFolder + L"模板\\" + Title() + L".dot";
  if (!CWord9_F::TemplateExists(path)) {
    MessageBox(L"找不到对应的模板文件!", L"导出到Word失败", MB_OK | MB_ICONERROR);
    return;
  }
  CStringArray cells = ExportCells();
  const int columns = ExportColumns();
  // Drops the header cells, because the Word template brings its own heading. The minimum keeps
  // the removal within the list.
  cells.RemoveAt(0, std::min<INT_PTR>(kind_ == ScheduleKind::Trees ? 3 : 4, cells.GetSize()));
  const int n = grid.GetRowCount() - 1;
  CWord9_F word;
  // Each step runs only if the one before succeeded, so a null table covers a failure to start
  // Word, to open the template or to find its first table.
  IDispatch* document = word.Init(true) ? word.NewDoc(path) : nullptr;
  IDispatch* table = document ? word.GetTable(document, 1) : nullptr;
  // A schedule without data rows keeps the template's one empty row.
  const bool ok = table && word.NewRows(table, std::max(n - 1, 0));
  if (ok) {
    // Word counts rows from 1 and row 1 is the heading, so data row k goes to row 2 + k. With n =
    // 3, two rows are added to the template's one and rows 2 to 4 are filled.
    for (int k = 0; k < n; ++k) {
      CStringArray row;
      GetRowData(k, cells, columns, row);
      word.SetDataToRow(table, 2 + k, 1, row);
    }
  }
  // Both interfaces are released on success and on failure alike, the table before the document
  // that holds it.
  if (table) table->Release();
  if (document) document->Release();
  if (!ok) MessageBox(L"失败!", L"导出到Word", MB_OK | MB_ICONERROR);
}

void CScheduleDialog::ExportToExcel() {
  CStringArray cells = ExportCells();
  CExcelOper excel;
  if (!excel.InitExcel()) return;
  excel.AddWorkBook();
  excel.SetTableName(Title());
  excel.WriteToExcel(ExportColumns(), cells);
}

void CScheduleDialog::ExportToNotepad() {
  const CString path = installFolder + L"导出文件\\" + Title() + L".txt";
  // An earlier export of the same name is removed first. When there is none the call simply fails,
  // and its result is not needed.
  DeleteFile(path);
  CStringArray cells = ExportCells();
  NotepadOper notepad;
  notepad.SetExportPara(15, path);
  if (!notepad.ExportToNotepad(ExportColumns(), cells))
    MessageBox(notepad.FailureText(), L"导出到记事本", MB_OK | MB_ICONERROR);
}
