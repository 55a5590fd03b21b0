/*
 * Draws a colonnade from the values of a modal dialog: grid lines cut to an outline, with a column
 * where a row line meets a column line. Each drawing button first calls TakeValues, which closes
 * the dialog and copies the fields into members, and then gets its outline from two picked corners
 * or from a path the user draws. BuildColonnade works from that outline: it lays the rows and
 * columns, keeps their trimmed ends and sets columns at the crossings. The outline serves only as
 * a boundary and is erased afterwards. The grid is laid out in UCS coordinates, while entities are
 * created from world points.
 */
#include "buildings/CDlgDrawPorch.h"

#include <cmath>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "buildings/ArchResources.h"
#include "buildings/SetPolylineThickness.h"
#include "buildings/colonnade_geometry.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/frame.h"
#include "ed/piece_count.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ui/ddx.h"

namespace {

constexpr const wchar_t* kPorchLayer = L"建筑廊柱";

struct GridLine {
  AcGePoint3d start, end;
};

// Adds the grid line between the outermost crossings of the line a-b with the outline; false when it
// meets the outline fewer than twice (an outline that is not closed).
bool AddGridLine(AcGePoint3d a, AcGePoint3d b, bool alongX, AcDbObjectId outline, double height,
                 AcDbObjectId& group, std::vector<GridLine>& lines) {
  // The ends kept are the crossings with the outline, not a and b, so the crossing test in
  // BuildColonnade sees the line as it was cut.
  AcGePoint3d low, high;
  const int found = alongX ? ArxLine::Arx_GetintersectPtOfLineX(a, b, outline, low, high)
                           : ArxLine::Arx_GetintersectPtOfLineY(a, b, outline, low, high);
  if (!found) return false;
  const AcDbObjectId line = ArxLine::Arx_CreateLine(low, high, 7, 25);
  if (line.isNull()) return false;
  ArxEntity::Arx_ChangeEntLineType(line, L"CENTERX2");
  ArxEntity::Arx_ChangeEntLayer(line, kPorchLayer);
  CDlgDrawPorch::SetLineThickness(line, height);
  if (group.isNull()) ArxGroup::Arx_CreateGroup(L"*CoorNet", group);
  ArxGroup::Arx_addEntToGroup(line, group);
  // Recorded only after the group step above, so a row in the list means BuildColonnade has a
  // group to put columns into.
  lines.push_back({low, high});
  return true;
}

}  // namespace

CDlgDrawPorch::CDlgDrawPorch(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapCommand(IDC_ROUND, &CDlgDrawPorch::OnRoundColumn);
  MapCommand(IDC_SQUARE, &CDlgDrawPorch::OnSquareColumn);
  MapCommand(IDC_RECT, &CDlgDrawPorch::OnRectColonnade);
  MapCommand(IDC_FREE, &CDlgDrawPorch::OnFreeColonnade);
  MapMessage(WM_LBUTTONDOWN, &CDlgDrawPorch::OnLButtonDownMessage);
}

void CDlgDrawPorch::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"绘制廊柱";
  t.cx = 160;
  t.cy = 110;
  // The ids must agree with those in DoDataExchange and the MapCommand calls. Neither push button
  // uses IDOK, so each way of drawing starts through its own handler.
  t.controls = {
      {IDC_ROUND, ControlKind::RadioButton, L"圆柱", kChild | WS_TABSTOP | BS_AUTORADIOBUTTON, 8, 8, 50, 12},
      {IDC_SQUARE, ControlKind::RadioButton, L"方柱", kChild | WS_TABSTOP | BS_AUTORADIOBUTTON, 70, 8, 50, 12},
      {0xffff, ControlKind::Static, L"列间距:", kChild, 8, 28, 40, 10},
      {IDC_COLUMN_SPACING, ControlKind::Edit, L"", kEdit, 52, 26, 100, 13},
      {0xffff, ControlKind::Static, L"行间距:", kChild, 8, 46, 40, 10},
      {IDC_ROW_SPACING, ControlKind::Edit, L"", kEdit, 52, 44, 100, 13},
      {0xffff, ControlKind::Static, L"柱高度:", kChild, 8, 64, 40, 10},
      {IDC_HEIGHT, ControlKind::Edit, L"", kEdit, 52, 62, 100, 13},
      {IDC_RECT, ControlKind::PushButton, L"矩形廊柱", kChild | WS_TABSTOP, 8, 88, 60, 14},
      {IDC_FREE, ControlKind::PushButton, L"任意廊柱", kChild | WS_TABSTOP, 92, 88, 60, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDrawPorch::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ROUND, m_radRound);
  DDX_Control(pDX, IDC_SQUARE, m_radSquare);
  DDX_Control(pDX, IDC_COLUMN_SPACING, m_editColumnSpacing);
  DDX_Control(pDX, IDC_ROW_SPACING, m_editRowSpacing);
  DDX_Control(pDX, IDC_HEIGHT, m_editHeight);
}

BOOL CDlgDrawPorch::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the controls to the members; the checks and
  // default texts below need that done first.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  m_radRound.SetCheck(BST_CHECKED);
  m_radSquare.SetCheck(BST_UNCHECKED);
  int scale = 0;
  int unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  // With unitFlag set, the same defaults are written 1000 times larger: 20.0 becomes 20000 and 6.0
  // becomes 6000.
  m_editColumnSpacing.SetWindowText(unitFlag ? L"20000" : L"20.0");
  m_editRowSpacing.SetWindowText(unitFlag ? L"20000" : L"20.0");
  m_editHeight.SetWindowText(unitFlag ? L"6000" : L"6.0");
  CenterWindow();
  return TRUE;
}

LRESULT CDlgDrawPorch::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

// Gives the other button the opposite state. TakeValues depends on this pairing, as it looks at
// the round button alone and takes anything but checked as square.
void CDlgDrawPorch::OnRoundColumn() {
  m_radSquare.SetCheck(m_radRound.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

void CDlgDrawPorch::OnSquareColumn() {
  m_radRound.SetCheck(m_radSquare.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

// Signs are dropped, so -20 counts as 20. The height has no lower limit: zero passes and gives
// lines and columns without thickness.
bool CDlgDrawPorch::TakeValues() {
  m_nType = m_radRound.GetCheck() == BST_CHECKED ? kRoundColumn : kSquareColumn;
  m_dColumnSpacing = std::fabs(m_editColumnSpacing.GetValue());
  m_dRowSpacing = std::fabs(m_editRowSpacing.GetValue());
  m_dHeight = std::fabs(m_editHeight.GetValue());
  // Comes after the fields are read but before the spacing check, so a rejected spacing also ends
  // the command.
  EndDialog(IDOK);
  // A zero spacing would lay grid lines without end.
  if (m_dColumnSpacing < 1e-7 || m_dRowSpacing < 1e-7) {
    acutPrintf(L"\n列间距和行间距必须大于零!");
    return false;
  }
  return true;
}

void CDlgDrawPorch::OnRectColonnade() {
  if (!TakeValues()) return;
  ads_point p1, p2;
  if (acedGetPoint(nullptr, L"\n指定左下角:", p1) != RTNORM) return;
  if (acedGetCorner(p1, L"\n指定右上角:", p2) != RTNORM) return;
  // Sorting the coordinates lets any two opposite corners serve: picks at (30, 5) and (10, 25)
  // give x from 10 to 30 and y from 5 to 25.
  const double x1 = std::fmin(p1[0], p2[0]), x2 = std::fmax(p1[0], p2[0]);
  const double y1 = std::fmin(p1[1], p2[1]), y2 = std::fmax(p1[1], p2[1]);
  AcArray<AcGePoint3d> corners;
  AcArray<double> bulges;
  // The fifth point repeats the first so that the outline has all four sides; without it, rows
  // would cross the boundary only once, on the right, and be dropped.
  for (const auto& [x, y] : {std::pair{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}) {
    corners.append(ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(x, y, 0)));
    bulges.append(0.0);
  }
  const AcDbObjectId outline = ArxPolyline::Arx_CreatePolyine(corners, bulges);
  if (outline.isNull()) return;
  BuildColonnade(outline, m_nType, m_dColumnSpacing, m_dRowSpacing, m_dHeight);
  ArxEntity::Arx_EraseEntity(outline);
}

void CDlgDrawPorch::OnFreeColonnade() {
  if (!TakeValues()) return;
  AcDbObjectId outline;
  if (!ArxDraw::Arx_Draw(outline) || outline.isNull()) return;
  // Closing adds the side from the last point to the first. The pointer lives only for this if
  // statement, so the polyline is released before BuildColonnade reads it.
  if (AcDbObjectPointer<AcDbPolyline> polyline(outline, AcDb::kForWrite); polyline) polyline->setClosed(true);
  BuildColonnade(outline, m_nType, m_dColumnSpacing, m_dRowSpacing, m_dHeight);
  ArxEntity::Arx_EraseEntity(outline);
}

void CDlgDrawPorch::BuildColonnade(AcDbObjectId outline, int columnType, double columnSpacing, double rowSpacing,
                                   double height) {
  AcGePoint3d lowerLeft, upperRight;
  if (!ArxPolyline::Arx_getPLinePointOfLBRT(outline, lowerLeft, upperRight)) return;
  const AcGePoint3d low = ArxTransClass::Arx_WcsToUcsPoint(lowerLeft);
  const AcGePoint3d high = ArxTransClass::Arx_WcsToUcsPoint(upperRight);
  // The zero Z puts the grid on the plane of the current UCS, whatever the elevation of the
  // outline.
  const auto world = [](double x, double y) { return ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(x, y, 0)); };
  // An outline 60 wide and 40 high with both spacings 20 passes 2 for the rows and 3 for the
  // columns. A missing row count makes the column count missing too, so the one test below covers
  // both before they are dereferenced. The product is formed as a double because two large int
  // counts could overflow. Nothing has been drawn yet when this returns.
  const std::optional<int> rowCount = korvelPieceCount((high.y - low.y) / rowSpacing);
  const std::optional<int> columnCount = rowCount ? korvelPieceCount((high.x - low.x) / columnSpacing) : std::nullopt;
  if (!columnCount || !korvelPieceCount(static_cast<double>(*rowCount) * *columnCount)) return;
  // The group is made with the first entity, so a grid with no lines leaves no empty group behind.
  AcDbObjectId group;
  std::vector<GridLine> rows, columns;
  // A position whose line cannot be made adds nothing to the list, so the results of AddGridLine
  // are not looked at.
  for (double y : GridPositions(low.y, high.y, rowSpacing))
    AddGridLine(world(low.x, y), world(high.x, y), true, outline, height, group, rows);
  for (double x : GridPositions(low.x, high.x, columnSpacing))
    AddGridLine(world(x, high.y), world(x, low.y), false, outline, height, group, columns);
  for (const GridLine& row : rows)
    for (const GridLine& column : columns) {
      AcGePoint3d crossing;
      // Trimmed lines need not meet. In an L shape of 40 by 40 without its upper right 20 by 20,
      // the row at y = 30 ends at x = 20 and the column line at x = 30 ends at y = 20, so no
      // column stands at (30, 30).
      if (!SegmentCrossing(row.start, row.end, column.start, column.end, crossing)) continue;
      const AcDbObjectId id = MakeColumn(crossing, columnType, 1, height);
      if (id.isNull()) continue;
      ArxEntity::Arx_ChangeEntLayer(id, kPorchLayer);
      ArxGroup::Arx_addEntToGroup(id, group);
    }
}

// Both shapes follow the UCS, by different routes: a round column is planned in UCS coordinates at
// angle 0 and its points are turned back to world, a square one is planned in world coordinates
// with the angle of the UCS X axis. The result is null when the polyline cannot be created.
AcDbObjectId CDlgDrawPorch::MakeColumn(AcGePoint3d crossing, int columnType, int colourIndex, double height) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  if (columnType == kRoundColumn) {
    // The ring's half circles lie along the X axis of the current UCS.
    PlanColumn(ArxTransClass::Arx_WcsToUcsPoint(crossing), columnType, 0.0, points, bulges);
    for (AcGePoint3d& point : points) point = ArxTransClass::Arx_UcsToWcsPoint(point);
  } else {
    double angle = 0.0;
    ArxUCS::Arx_getcCoordinateXangle(angle);
    PlanColumn(crossing, columnType, angle, points, bulges);
  }
  const AcDbObjectId id = ArxPolyline::Arx_CreatePolyine(points, bulges);
  if (id.isNull()) return id;
  ArxEntity::Arx_ChangeEntColor(id, colourIndex);
  ArxPolyline::Arx_ChangeAllPLWidth(id, 2.0);
  SetPolylineThickness(id, height);
  return id;
}

// A line that cannot be opened for writing keeps its thickness, and the caller is not told.
void CDlgDrawPorch::SetLineThickness(AcDbObjectId line, double thickness) {
  if (AcDbObjectPointer<AcDbLine> opened(line, AcDb::kForWrite); opened) opened->setThickness(thickness);
}

// The resource scope is declared before the dialog, so it is destroyed after it and covers the
// dialog's whole life.
void DrawArchPorch() {
  ArchResourceScope resources;
  CDlgDrawPorch dlg(acedGetAcadFrame());
  dlg.DoModal();
}
