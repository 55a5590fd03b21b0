/*
 * Draws fence walls with piers and cuts gates into them, while one modal dialog supplies the sizes
 * and the colour. OnDrawFence marks the wall and its piers, and those marks are what the gate code
 * later uses to recognise them. OnOpenGate finds the marked wall under two picked points and hands
 * it to MakeFenceGate, which replaces it with the remaining pieces, clears the piers from the
 * opening and sets two posts. The sizes are read from the fields at each command and used in
 * drawing units without conversion.
 */
#include "buildings/CDlgDrawFence.h"

#include <cmath>

#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "buildings/ArchResources.h"
#include "buildings/FenceRecord.h"
#include "buildings/ReadPolylinePath.h"
#include "buildings/SetPolylineThickness.h"
#include "buildings/fence_geometry.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "common/install_path.h"
#include "db/curve.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "ui/ddx.h"

namespace {

constexpr const wchar_t* kFenceLayer = L"建筑围墙";

// The starting text of one edit field for each drawing unit, kept as text because it goes straight
// into the control.
struct FieldDefault {
  int id;
  const wchar_t* metre;
  const wchar_t* millimetre;
};

// Both columns give the same real size, such as 0.5 and 500 for the wall width. A new field needs
// an entry here or it starts empty.
constexpr FieldDefault kDefaults[] = {
    {CDlgDrawFence::IDC_WALL_WIDTH, L"0.5", L"500"},       {CDlgDrawFence::IDC_WALL_HEIGHT, L"3.0", L"3000"},
    {CDlgDrawFence::IDC_PIER_SPACING, L"10.0", L"10000"},  {CDlgDrawFence::IDC_PIER_LENGTH, L"1.0", L"1000"},
    {CDlgDrawFence::IDC_PIER_HEIGHT, L"3.0", L"3000"},     {CDlgDrawFence::IDC_POST_WIDTH, L"1.5", L"1500"},
    {CDlgDrawFence::IDC_POST_LENGTH, L"2.0", L"2000"},     {CDlgDrawFence::IDC_POST_HEIGHT, L"3.0", L"3000"},
};

// An open lightweight polyline of the fence: colour, constant width, layer and thickness.
AcDbObjectId FencePolyline(const FencePath& path, const AcCmColor& colour, double width, double height) {
  const AcDbObjectId id = ArxPolyline::Arx_CreatePolyine(path.points, path.bulges);
  // A polyline that could not be created is returned as a null id before any property is set.
  if (id.isNull()) return id;
  ArxEntity::Arx_ChangeEntColor(id, colour);
  ArxPolyline::Arx_ChangeAllPLWidth(id, width);
  ArxEntity::Arx_ChangeEntLayer(id, kFenceLayer);
  SetPolylineThickness(id, height);
  return id;
}

// A straight bar between two points, used for piers and gate posts alike. Its length is the
// distance between the points, and the polyline width gives its other plan dimension.
AcDbObjectId FenceBar(const FenceSegment& segment, const AcCmColor& colour, double width, double height) {
  FencePath path;
  path.points.append(segment.first);
  path.points.append(segment.second);
  // One bulge per point, and zero means a straight segment.
  path.bulges.append(0.0);
  path.bulges.append(0.0);
  return FencePolyline(path, colour, width, height);
}

// Gives 0.0 when the entity cannot be opened as a lightweight polyline.
double Thickness(AcDbObjectId id) {
  AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
  return polyline ? polyline->thickness() : 0.0;
}

// The first marked wall among the entities crossing the square around the point (world).
AcDbObjectId WallAt(AcGePoint3d point) {
  AcArray<AcDbObjectId> ids;
  ArxSelectEntity::Arx_SelectEntOfPassPoint(point, ids);
  for (AcDbObjectId id : ids)
    if (IsFence(id)) return id;
  // A null id tells the caller that no marked wall passes through the point.
  return AcDbObjectId();
}

}  // namespace

CDlgDrawFence::CDlgDrawFence(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  // The starting colour must be set before OnInitDialog, which selects it in the list.
  m_colour.setColorIndex(4);
  MapCommand(IDC_DRAW, &CDlgDrawFence::OnDrawFence);
  MapCommand(IDC_GATE, &CDlgDrawFence::OnOpenGate);
  MapMessage(WM_LBUTTONDOWN, &CDlgDrawFence::OnLButtonDownMessage);
}

void CDlgDrawFence::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"绘制围墙";
  t.cx = 250;
  t.cy = 150;
  const struct {
    int id;
    const wchar_t* label;
  } fields[] = {{IDC_WALL_WIDTH, L"围墙宽度:"},   {IDC_WALL_HEIGHT, L"围墙高度:"}, {IDC_PIER_SPACING, L"墙垛间距:"},
                {IDC_PIER_LENGTH, L"墙垛长度:"},  {IDC_PIER_HEIGHT, L"墙垛高度:"}, {IDC_POST_WIDTH, L"门柱宽度:"},
                {IDC_POST_LENGTH, L"门柱长度:"},  {IDC_POST_HEIGHT, L"门柱高度:"}};
  int row = 0;
  for (const auto& field : fields) {
    // Rows are 15 units apart: the first starts at 8 and the eighth at 8 + 15 * 7 = 113. Labels
    // sit 2 units lower than their edit boxes.
    const int y = 8 + 15 * row++;
    t.controls.push_back({0xffff, ControlKind::Static, field.label, kChild, 8, y + 2, 40, 10});
    t.controls.push_back({field.id, ControlKind::Edit, L"", kEdit, 50, y, 50, 13});
  }
  t.controls.push_back({0xffff, ControlKind::Static, L"颜色:", kChild, 110, 10, 24, 10});
  t.controls.push_back(
      {IDC_COLOUR, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 136, 8, 106, 100});
  t.controls.push_back({IDC_PREVIEW, ControlKind::Static, L"", kChild | SS_NOTIFY, 110, 26, 132, 90});
  t.controls.push_back({IDC_DRAW, ControlKind::PushButton, L"绘制", kButton | BS_DEFPUSHBUTTON, 110, 128, 40, 14});
  t.controls.push_back({IDC_GATE, ControlKind::PushButton, L"开门", kButton, 156, 128, 40, 14});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, L"关闭", kButton, 202, 128, 40, 14});
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDrawFence::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COLOUR, m_cmbColour);
  DDX_Control(pDX, IDC_PREVIEW, m_preview);
  DDX_Control(pDX, IDC_WALL_WIDTH, m_editWallWidth);
  DDX_Control(pDX, IDC_WALL_HEIGHT, m_editWallHeight);
  DDX_Control(pDX, IDC_PIER_SPACING, m_editPierSpacing);
  DDX_Control(pDX, IDC_PIER_LENGTH, m_editPierLength);
  DDX_Control(pDX, IDC_PIER_HEIGHT, m_editPierHeight);
  DDX_Control(pDX, IDC_POST_WIDTH, m_editPostWidth);
  DDX_Control(pDX, IDC_POST_LENGTH, m_editPostLength);
  DDX_Control(pDX, IDC_POST_HEIGHT, m_editPostHeight);
}

BOOL CDlgDrawFence::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  if (!m_cmbColour.SetColor(m_colour)) {
    m_cmbColour.AddColorToMRU(m_colour);
    m_cmbColour.SetColor(m_colour);
  }
  CString install;
  GetInstallPath(install);
  m_preview.SetDwgFile(install + L"示例\\建筑围墙.sld");
  int scale = 0;
  int unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  // The defaults are chosen by unit once, when the dialog opens. Later commands take the typed
  // numbers as they stand.
  for (const FieldDefault& field : kDefaults) SetDlgItemText(field.id, unitFlag ? field.millimetre : field.metre);
  CenterWindow();
  return TRUE;
}

LRESULT CDlgDrawFence::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

// The sign is dropped, so -0.5 counts as 0.5, but zero stays zero.
double CDlgDrawFence::Value(CNumEdit& field) const { return std::fabs(field.GetValue()); }

void CDlgDrawFence::OnDrawFence() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  m_cmbColour.GetColor(m_colour);
  const double wallWidth = Value(m_editWallWidth), wallHeight = Value(m_editWallHeight);
  const double spacing = Value(m_editPierSpacing), pierLength = Value(m_editPierLength);
  const double pierHeight = Value(m_editPierHeight);
  AcDbObjectId wall;
  FencePath path;
  // The tests run in this order because the path can be read only from a wall that was really
  // drawn. If one fails, no properties, mark or piers are added.
  if (ArxDraw::Arx_Draw(wall) && !wall.isNull() && ReadPolylinePath(wall, path)) {
    ArxEntity::Arx_ChangeEntColor(wall, m_colour);
    ArxPolyline::Arx_ChangeAllPLWidth(wall, wallWidth);
    ArxEntity::Arx_ChangeEntLayer(wall, kFenceLayer);
    SetPolylineThickness(wall, wallHeight);
    // Without this mark WallAt would not find the wall, and no gate could be opened in it.
    SetFenceMark(wall);
    AcArray<AcGePoint3d> pierPoints;
    // The points come from the finished wall at the chosen spacing, and PlanFencePiers turns them
    // into bars of the pier length. Piers share the wall's width but have a height of their own.
    ArxCurve::Arx_TakePartPoint(wall, spacing, pierPoints);
    for (const FenceSegment& pier : PlanFencePiers(path, pierPoints, pierLength))
      SetFencePierMark(FenceBar(pier, m_colour, wallWidth, pierHeight));
  }
  ArxDraw::Arx_RefreshDisplay();
  CompleteEditorCommand(TRUE);
}

void CDlgDrawFence::OnOpenGate() {
  m_cmbColour.GetColor(m_colour);
  const double postLength = Value(m_editPostLength), postWidth = Value(m_editPostWidth);
  const double postHeight = Value(m_editPostHeight);
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  int osmode = 0;
  // The user's snap mode is saved here and restored below. A cancelled pick or a missed wall also
  // reaches the restoring line, so no early return may be added between the two.
  ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode);
  ArxSystemVar::Arx_setSysVar(L"OSMODE", 512);
  ads_point left, right;
  if (acedGetPoint(nullptr, L"\n左门柱位置:", left) == RTNORM &&
      acedGetPoint(left, L"\n右门柱位置:", right) == RTNORM) {
    // The picked points are in the user coordinate system, while the wall search and the gate
    // geometry work in world coordinates.
    const AcGePoint3d l = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(left[0], left[1], left[2]));
    const AcGePoint3d r = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(right[0], right[1], right[2]));
    // The wall found at the left point must also be among the entities at the right one. Picks on
    // two different walls, or beside a wall, change nothing.
    const AcDbObjectId wall = WallAt(l);
    AcArray<AcDbObjectId> atRight;
    ArxSelectEntity::Arx_SelectEntOfPassPoint(r, atRight);
    if (!wall.isNull() && atRight.contains(wall))
      MakeFenceGate(wall, l, r, postLength, postWidth, postHeight, m_colour);
  }
  ArxSystemVar::Arx_setSysVar(L"OSMODE", osmode);
  ArxDraw::Arx_RefreshDisplay();
  CompleteEditorCommand(TRUE);
}

// Moves both points onto the wall, plans the cut, builds the remaining pieces and only then erases
// the wall. When no cut can be planned the wall stays whole, and the posts are still placed at the
// moved points.
void CDlgDrawFence::MakeFenceGate(AcDbObjectId wall, AcGePoint3d left, AcGePoint3d right, double postLength,
                                  double postWidth, double postHeight, const AcCmColor& colour) {
  {
    AcDbObjectPointer<AcDbCurve> curve(wall, AcDb::kForRead);
    if (!curve) return;
    // The point is passed as a temporary copy because the same variable receives the result. The
    // block closes the curve before the wall is read again and erased.
    curve->getClosestPointTo(AcGePoint3d(left), left);
    curve->getClosestPointTo(AcGePoint3d(right), right);
  }
  FencePath path;
  FenceGateCut cut;
  if (ReadPolylinePath(wall, path) && PlanFenceGate(path, left, right, cut)) {
    // The plan may shift the ends of the opening, and the posts have to stand at the ends really
    // cut.
    left = cut.left;
    right = cut.right;
    double width = 0.5;
    GetFenceWidth(wall, width);
    // The pieces are still walls: they keep the wall's properties, width and height.
    const double height = Thickness(wall);
    for (const FencePath& piece : cut.pieces) {
      const AcDbObjectId id = ArxPolyline::Arx_CreatePolyine(piece.points, piece.bulges);
      if (id.isNull()) continue;
      // The wall must still exist here, as each piece copies its properties. The exact width and
      // thickness are set after that copy.
      ArxEntity::Arx_SetPropertiesFrom(wall, id);
      ArxPolyline::Arx_ChangeAllPLWidth(id, width);
      SetPolylineThickness(id, height);
      // The mark keeps each piece a wall, so further gates can be opened in it.
      SetFenceMark(id);
    }
    // Erased last, when its width, height and properties have been taken over by the pieces.
    ArxEntity::Arx_EraseEntity(wall);
    for (const FenceSegment& opening : cut.openings) EraseFencePiersBetween(opening.first, opening.second);
  }
  // The posts carry no pier mark, so opening another gate nearby does not erase them as piers.
  const auto [leftPost, rightPost] = PlanGatePosts(left, right, postLength);
  FenceBar(leftPost, colour, postWidth, postHeight);
  FenceBar(rightPost, colour, postWidth, postHeight);
  ArxDraw::Arx_RefreshDisplay();
}

// Erases the piers that have an end on the straight line between a and b. The selection gives
// candidates only; the distance test below decides.
void CDlgDrawFence::EraseFencePiersBetween(AcGePoint3d a, AcGePoint3d b) {
  AcArray<AcDbObjectId> ids;
  // The selection takes its points in the user coordinate system, so the world points are
  // converted back.
  ArxSelectEntity::Arx_SelectEntOfTwoPoint(ArxTransClass::Arx_WcsToUcsPoint(a), ArxTransClass::Arx_WcsToUcsPoint(b),
                                           ids);
  const double span = a.distanceTo(b);
  for (AcDbObjectId id : ids) {
    if (!IsFencePier(id)) continue;
    AcArray<AcGePoint3d> points;
    if (!ArxPolyline::Arx_TakeAllPLinePtArr(id, points) || points.length() != 2) continue;
    // An end v lies between a and b when its two distances add up to the span. With a at (0,0) and
    // b at (4,0), the point (2,0) gives 2 + 2 - 4 = 0 and matches, while (2,1) gives about 0.47
    // and does not. The points a and b themselves count as between.
    for (const AcGePoint3d& v : points)
      if (std::fabs(a.distanceTo(v) + b.distanceTo(v) - span) < 1e-6) {
        ArxEntity::Arx_EraseEntity(id);
        // One matching end is enough, and the erased pier must not be erased again for its other
        // end.
        break;
      }
  }
}

void CDlgDrawFence::GetFenceWidth(AcDbObjectId polyline, double& width) {
  width = 0.5;
  AcDbObjectPointer<AcDbPolyline> opened(polyline, AcDb::kForRead);
  if (!opened) return;
  double end = 0.0;
  // The start width of the first segment stands for the whole wall, since OnDrawFence gives it one
  // constant width. The 0.5 set above remains when the polyline cannot be opened.
  opened->getWidthsAt(0, width, end);
}

void DrawArchFence() {
  ArchResourceScope resources;
  CDlgDrawFence dlg(acedGetAcadFrame());
  // The result is not needed: walls and gates are made by the button handlers while the dialog is
  // open, and closing it undoes nothing.
  dlg.DoModal();
}
