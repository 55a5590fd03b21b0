/*
 * Lists the buildings in an editable grid, computes the schedule from their records and outlines,
 * and draws the grid as a table the user drags into place. The command fills m_archs with sorted
 * ids before the dialog runs. Statistics reads those buildings afresh and rebuilds the grid,
 * whereas moving rows and drawing work on the grid's text alone, so what the user edits or
 * reorders there is what gets drawn. The unit flag read at start-up governs both the area
 * conversion and the text height.
 */
#include "buildings/CDlgArchArea.h"

#include <cmath>
#include <cwchar>

#include "base/ArxGroup.h"
#include "base/ArxTransClass.h"
#include "base/CArxDrawTable.h"
#include "buildings/ArchRecord.h"
#include "buildings/ArchResources.h"
#include "buildings/CDlgDrawArch.h"
#include "buildings/CDocData.h"
#include "common/dialog_frame.h"
#include "buildings/area_schedule.h"
#include "common/drag_translate.h"
#include "common/drawing_scale.h"
#include "common/text_styles.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/draggen.h"
#include "ed/frame.h"
#include "ed/selset.h"
#include "pellmark/app_xdata.h"
#include "ui/ddx.h"

namespace {

// Called twice with the same content, first for the drag preview and then for the final table.
// Sizes follow h: with h = 5 the caption is 7.5 high and the note 3.5.
void DrawScheduleTable(const CStringArray& cells, const AcArray<double>& widths, const AcArray<double>& heights,
                       AcDbObjectId style, double h, const CString& note, const AcGePoint3d& base,
                       AcArray<AcDbObjectId>& ids) {
  CArxDrawTable table;
  table.SetLayer(L"建筑表");
  table.SetTextStyle(style);
  table.SetTextHeight(h);
  table.SetDrawBasePoint(base);
  table.SetColWidth(widths);
  table.SetRowWidth(heights);
  // The table gets a copy, so the caller's cells stay intact for the second drawing.
  CStringArray data;
  data.Copy(cells);
  table.SetTableData(data);
  table.SetCaption(L"建筑面积统计表");
  table.SetCaptionTextHeight(1.5 * h);
  table.SetTrailAnnotate(note);
  table.SetTrailAnnotateTextHeight(0.7 * h);
  table.DrawTable(ids);
}

}  // namespace

ScheduleBuilding ReadScheduleBuilding(AcDbObjectId id, int unitFlag) {
  ScheduleBuilding b;
  ArxDbgAppXdataX record(TarvoArch_XdName::Arch, acdbHostApplicationServices()->workingDatabase());
  {
    // Erased entities are opened too. The inner block closes the entity before OutlineArea works
    // on the same id below.
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead, true);
    if (!object) {
      // Marks the entry and leaves its other members at their defaults; the building still takes
      // its place in the list handed to ComputeSchedule.
      b.opened = false;
      return b;
    }
    record.getXdata(object.object());
  }
  record.getString(TarvoArch::ArchNo, b.number);
  record.getString(TarvoArch::ArchName, b.name);
  record.getString(TarvoArch::ArchZDArea, b.footprint);
  record.getString(TarvoArch::ArchJZArea, b.floorArea);
  record.getString(TarvoArch::ArchFloor, b.floors);
  record.getString(TarvoArch::ArchQuality, b.status);
  record.getString(TarvoArch::Mark, b.remark);
  // Empty text, "0" and text that isn't a number all parse to 0 and count as missing.
  const auto missing = [](const CString& t) { return std::fabs(std::wcstod(t.GetString(), nullptr)) < 1e-5; };
  if (missing(b.footprint) || missing(b.floorArea)) {
    // One missing area is enough to measure the outline. The result goes to its own member and the
    // recorded texts stay as they were. With the unit flag set, 25,000,000 becomes 25.
    const double area = OutlineArea(id);
    b.geometricArea = unitFlag ? area / 1000000.0 : area;
  }
  return b;
}

CDlgArchArea::CDlgArchArea(CWnd* pParent) : CResizableDialog(IDD, pParent) {
  MapCommand(IDC_STATISTICS, &CDlgArchArea::OnStatistics);
  MapCommand(IDC_MOVE_UP, &CDlgArchArea::OnMoveUp);
  MapCommand(IDC_MOVE_DOWN, &CDlgArchArea::OnMoveDown);
  MapCommand(IDC_DRAW_TABLE, &CDlgArchArea::OnDrawTable);
  MapControl(CBN_SELCHANGE, IDC_FORM, &CDlgArchArea::OnFormSelChange);
  MapMessage(WM_LBUTTONDOWN, &CDlgArchArea::OnLButtonDownMessage);
}

void CDlgArchArea::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"建构筑一览表";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  t.cx = 400;
  t.cy = 250;
  // The order of the combo entries carries meaning: the form's index selects the schedule form,
  // and the decimals' index plus one is the number of decimals. Inserting or sorting entries would
  // change both.
  t.controls = {
      {IDC_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 5, 5, 320, 215},
      {IDC_FORM, ControlKind::ComboBox, L"", kList, 332, 5, 62, 100,
       {L"形式一", L"形式二", L"形式三", L"形式四", L"形式五", L"形式六"}},
      {IDC_DECIMALS_LABEL, ControlKind::Static, L"面积精度:", kChild, 332, 24, 62, 10},
      {IDC_DECIMALS, ControlKind::ComboBox, L"", kList, 332, 36, 62, 100,
       {L"0.0", L"0.00", L"0.000", L"0.0000", L"0.00000", L"0.000000"}},
      {IDC_MOVE_UP, ControlKind::PushButton, L"上移", kChild | WS_TABSTOP, 332, 60, 62, 14},
      {IDC_MOVE_DOWN, ControlKind::PushButton, L"下移", kChild | WS_TABSTOP, 332, 78, 62, 14},
      {IDC_STATISTICS, ControlKind::PushButton, L"统计", kChild | WS_TABSTOP, 332, 170, 62, 14},
      {IDC_DRAW_TABLE, ControlKind::PushButton, L"绘表", kChild | WS_TABSTOP, 332, 188, 62, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 332, 206, 62, 14},
      {IDC_TOTALS, ControlKind::Static, L"", kChild, 5, 228, 390, 12},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgArchArea::DoDataExchange(CDataExchange* pDX) {
  CResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_FORM, m_cmbForm);
  DDX_Control(pDX, IDC_DECIMALS, m_cmbDecimals);
  DDX_Control(pDX, IDC_TOTALS, m_stTotals);
}

BOOL CDlgArchArea::OnInitDialog() {
  // Must come first, because the base class runs the data exchange that attaches the grid and
  // combo members used below.
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 0;
  GetDrawingScale(scale, m_nUnitFlag);
  AddAnchor(IDC_GRID, TOP_LEFT, BOTTOM_RIGHT);
  for (UINT id : {UINT{IDC_STATISTICS}, UINT{IDCANCEL}, UINT{IDC_DRAW_TABLE}}) AddAnchor(id, BOTTOM_RIGHT);
  for (UINT id : {UINT{IDC_MOVE_UP}, UINT{IDC_MOVE_DOWN}, UINT{IDC_DECIMALS}, UINT{IDC_DECIMALS_LABEL}}) AddAnchor(id, TOP_RIGHT);
  AddAnchor(IDC_TOTALS, BOTTOM_LEFT, BOTTOM_RIGHT);
  // Has to agree with the form selected on the next line.
  SetupColumns(0);
  m_cmbForm.SetCurSel(0);
  // Index 2 is "0.000", three decimals.
  m_cmbDecimals.SetCurSel(2);
  CenterWindow();
  return TRUE;
}

LRESULT CDlgArchArea::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

// Resets the grid to the header and one blank row of the chosen form, discarding any results shown
// before.
void CDlgArchArea::SetupColumns(int form) {
  const ScheduleForm& f = ScheduleFormOf(form);
  m_grid.DeleteAllItems();
  m_grid.SetTextColor(RGB(0, 0, 255));
  m_grid.SetTextBkColor(RGB(255, 255, 255));
  m_grid.SetBkColor(RGB(0, 128, 128));
  m_grid.SetEditable(TRUE);
  m_grid.SetRowCount(2);
  m_grid.SetFixedRowCount(1);
  m_grid.SetColumnCount(static_cast<int>(f.columns.size()));
  for (int c = 0; c < static_cast<int>(f.columns.size()); ++c) {
    m_grid.SetItemText(0, c, f.columns[c].header);
    m_grid.SetColumnWidth(c, f.columns[c].width);
  }
  m_grid.SetRowHeight(0, f.headerHeight);
  m_grid.SetRowHeight(1, 18);
}

void CDlgArchArea::OnStatistics() {
  const int form = m_cmbForm.GetCurSel();
  const int decimals = m_cmbDecimals.GetCurSel() + 1;
  // Clears the grid, so cell edits and manual row order are lost each time the statistics run.
  SetupColumns(form);
  std::vector<ScheduleBuilding> buildings;
  for (int i = 0; i < m_archs.length(); ++i) buildings.push_back(ReadScheduleBuilding(m_archs[i], m_nUnitFlag));
  const ScheduleTable table = ComputeSchedule(buildings, form, decimals);
  // Row 0 holds the headers, so the grid needs one row more than the table and result row r goes
  // to grid row r + 1.
  m_grid.SetRowCount(static_cast<int>(table.rows.size()) + 1);
  for (size_t r = 0; r < table.rows.size(); ++r)
    for (size_t c = 0; c < table.rows[r].size(); ++c)
      m_grid.SetItemText(static_cast<int>(r) + 1, static_cast<int>(c), table.rows[r][c]);
  m_stTotals.SetWindowText(table.totals);
}

void CDlgArchArea::OnFormSelChange() {
  // Fewer than three rows is what SetupColumns leaves behind, so only the headers are changed
  // then; a longer grid holds results, which are computed again in the new form.
  if (m_grid.GetRowCount() < 3) return SetupColumns(m_cmbForm.GetCurSel());
  OnStatistics();
}

// Exchanges the texts and nothing else; m_archs keeps its order.
void CDlgArchArea::SwapRows(int a, int b) {
  for (int c = 0; c < m_grid.GetColumnCount(); ++c) {
    const CString first = m_grid.GetItemText(a, c);
    m_grid.SetItemText(a, c, m_grid.GetItemText(b, c));
    m_grid.SetItemText(b, c, first);
  }
}

void CDlgArchArea::OnMoveUp() {
  const int r = m_grid.GetFocusCell().row;
  // Row 0 is the header, so row 1 is already the topmost that can be reached. The test also turns
  // away a negative row.
  if (r <= 1 || r >= m_grid.GetRowCount()) return;
  SwapRows(r - 1, r);
  // The focus follows the moved row, so pressing the button again moves the same row on.
  m_grid.SetFocusCell(r - 1, 0);
  m_grid.Refresh();
}

void CDlgArchArea::OnMoveDown() {
  const int r = m_grid.GetFocusCell().row;
  if (r <= 0 || r >= m_grid.GetRowCount() - 1) return;
  SwapRows(r, r + 1);
  m_grid.SetFocusCell(r + 1, 0);
  m_grid.Refresh();
}

// Flattens the grid row by row, headers first, so cell (r, c) sits at r times the column count
// plus c. The row heights and column widths built in OnDrawTable must match these counts.
void CDlgArchArea::GetTableCells(CStringArray& cells) const {
  cells.RemoveAll();
  for (int r = 0; r < m_grid.GetRowCount(); ++r)
    for (int c = 0; c < m_grid.GetColumnCount(); ++c) cells.Add(DrawnCellText(m_grid.GetItemText(r, c)));
}

int CDlgArchArea::GetTableTextStyle(CString styleName, AcDbObjectId& styleId) {
  return GetOrCreateTextStyle(styleName, styleId);
}

void CDlgArchArea::OnDrawTable() {
  CStringArray cells;
  GetTableCells(cells);
  AcDbObjectId style;
  GetTableTextStyle(L"建筑", style);
  // Initial value in case GetScaleTextHeight leaves it untouched.
  int height = 5;
  GetScaleTextHeight(height);
  double h = height;
  // With the unit flag set, 5 becomes 5000, while a height of 100 or more is taken to be in
  // drawing units already.
  if (m_nUnitFlag && h < 100) h *= 1000;
  AcArray<double> widths, heights;
  for (int r = 0; r < m_grid.GetRowCount(); ++r) heights.append(1.8 * h);
  // Scales grid widths with the text: a column 75 wide at h = 5 becomes 75 * 1.8 * 5 / 15 = 45.
  for (int c = 0; c < m_grid.GetColumnCount(); ++c) widths.append(std::fabs(m_grid.GetColumnWidth(c) * 1.8 * h / 15));
  CString note;
  m_stTotals.GetWindowText(note);
  // Ends the modal loop only after this handler returns, so the drag below still runs inside it.
  // The cells, widths and note have been read from the controls by now.
  EndDialog(IDOK);
  AcArray<AcDbObjectId> drawn;
  DrawScheduleTable(cells, widths, heights, style, h, note, AcGePoint3d::kOrigin, drawn);
  ads_name set;
  // Two null names create an empty selection set, which has to be released with acedSSFree; that
  // happens before the status is tested, so both outcomes release it.
  acedSSAdd(nullptr, nullptr, set);
  for (int i = 0; i < drawn.length(); ++i) {
    ads_name name;
    if (acdbGetAdsName(name, drawn[i]) == Acad::eOk) acedSSAdd(name, set, set);
  }
  CDocData& settings = ArchDocData();
  // The preview was drawn at the WCS origin, but dragging works in UCS coordinates, so its base
  // point is converted. The picked point goes the other way before the final drawing.
  settings.m_ptDragBase = ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d::kOrigin);
  DragBasePoint = settings.m_ptDragBase;
  ads_point picked;
  const int status = acedDragGen(set, L"\n指定插入点:", 0, DragTranslateCallback, picked);
  acedSSFree(set);
  if (status != RTNORM) return;
  settings.m_ptDragBase = AcGePoint3d(picked[0], picked[1], picked[2]);
  // The preview is replaced rather than moved: its entities go, along with groups left empty, and
  // the table is drawn anew at the picked point.
  ArxGroup::Arx_EraseWithEmptiedGroups(drawn);
  AcArray<AcDbObjectId> again;
  DrawScheduleTable(cells, widths, heights, style, h, note, ArxTransClass::Arx_UcsToWcsPoint(settings.m_ptDragBase),
                    again);
}

void CalArchArea() {
  AcArray<AcDbObjectId> archs;
  SelectAllArchs(archs);
  SortArchsByNo(archs, 1);
  // Must be declared before the dialog, so the handle is on the stack while the dialog is built
  // and is popped after the dialog is destroyed.
  ArchResourceScope resources;
  CDlgArchArea dlg(acedGetAcadFrame());
  dlg.m_archs.append(archs);
  dlg.DoModal();
}
