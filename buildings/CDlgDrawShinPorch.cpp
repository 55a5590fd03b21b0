/*
 * Draws a pergola along a path: two beam strips offset to either side and cross bars spaced along
 * each segment. OnOK checks the spacing, closes the dialog and hands plain values to DrawPergola,
 * which is static and uses no dialog state. DrawPergola lets the user draw the path, reads its
 * points and bulges, builds both beams from the whole path and then calls PlaceBars segment by
 * segment. Beams and bars share one group and one layer. The path is only a guide and is erased at
 * the end.
 */
#include "buildings/CDlgDrawShinPorch.h"

#include <cmath>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "buildings/ArchResources.h"
#include "buildings/SetPolylineThickness.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "db/polyline3d.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ui/ddx.h"

namespace {

constexpr const wchar_t* kPergolaLayer = L"建筑花架";

void AddToPergola(AcDbObjectId id, AcDbObjectId group) {
  ArxEntity::Arx_ChangeEntColor(id, 7);
  ArxEntity::Arx_ChangeEntLayer(id, kPergolaLayer);
  ArxGroup::Arx_addEntToGroup(id, group);
}

// The beam strip between 0.75 and 0.85 times the edge width from the path, towards the side point.
void MakeBeam(const AcArray<AcGePoint3d>& path, const AcArray<double>& bulges, AcGePoint3d side, double width,
              double height, AcDbObjectId group) {
  // With a width of 1.5 the offsets are 1.125 and 1.275, which makes a strip 0.15 wide. If either
  // offset fails, this beam is left out while the other beam and the bars are still drawn.
  AcArray<AcGePoint3d> inner, outer, points;
  AcArray<double> innerBulges, outerBulges, outlineBulges;
  if (!ArxPolyline::Arx_offsetPline(path, bulges, side, 0.75 * width, inner, innerBulges)) return;
  if (!ArxPolyline::Arx_offsetPline(path, bulges, side, 0.85 * width, outer, outerBulges)) return;
  PergolaBeamOutline(inner, innerBulges, outer, outerBulges, points, outlineBulges);
  const AcDbObjectId beam = ArxPolyline::Arx_CreateClosePolyine(points, outlineBulges);
  if (beam.isNull()) return;
  AddToPergola(beam, group);
  SetPolylineThickness(beam, height);
}

}  // namespace

CDlgDrawShinPorch::CDlgDrawShinPorch(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapCommand(IDC_AUTO, &CDlgDrawShinPorch::OnAutoPlace);
  MapCommand(IDC_ONE_BY_ONE, &CDlgDrawShinPorch::OnPlaceOneByOne);
  MapMessage(WM_LBUTTONDOWN, &CDlgDrawShinPorch::OnLButtonDownMessage);
}

void CDlgDrawShinPorch::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD kRadio = kChild | WS_TABSTOP | BS_AUTORADIOBUTTON;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"绘制花架";
  t.cx = 160;
  t.cy = 124;
  // The draw button carries IDOK, so it reaches the OnOK override without a MapCommand entry; only
  // the two radio buttons need one.
  t.controls = {
      {0xffff, ControlKind::Static, L"花架间距:", kChild, 8, 10, 44, 10},
      {IDC_SPACING, ControlKind::Edit, L"", kEdit, 56, 8, 96, 13},
      {0xffff, ControlKind::Static, L"花架高度:", kChild, 8, 28, 44, 10},
      {IDC_HEIGHT, ControlKind::Edit, L"", kEdit, 56, 26, 96, 13},
      {0xffff, ControlKind::Static, L"左边缘宽度:", kChild, 8, 46, 44, 10},
      {IDC_LEFT_WIDTH, ControlKind::Edit, L"", kEdit, 56, 44, 96, 13},
      {0xffff, ControlKind::Static, L"右边缘宽度:", kChild, 8, 64, 44, 10},
      {IDC_RIGHT_WIDTH, ControlKind::Edit, L"", kEdit, 56, 62, 96, 13},
      {IDC_AUTO, ControlKind::RadioButton, L"自动布置", kRadio, 8, 82, 60, 12},
      {IDC_ONE_BY_ONE, ControlKind::RadioButton, L"逐个布置", kRadio, 80, 82, 60, 12},
      {IDOK, ControlKind::PushButton, L"绘制", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 102, 102, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDrawShinPorch::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SPACING, m_editSpacing);
  DDX_Control(pDX, IDC_HEIGHT, m_editHeight);
  DDX_Control(pDX, IDC_LEFT_WIDTH, m_editLeftWidth);
  DDX_Control(pDX, IDC_RIGHT_WIDTH, m_editRightWidth);
  DDX_Control(pDX, IDC_AUTO, m_radAuto);
  DDX_Control(pDX, IDC_ONE_BY_ONE, m_radOneByOne);
}

BOOL CDlgDrawShinPorch::OnInitDialog() {
  // Must come first: the base call attaches the controls through DoDataExchange, and the texts and
  // checks below are set through those members.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 0;
  int unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  m_editSpacing.SetWindowText(unitFlag ? L"1000" : L"10");
  m_editHeight.SetWindowText(unitFlag ? L"3000" : L"3.0");
  m_editLeftWidth.SetWindowText(unitFlag ? L"1500" : L"1.5");
  m_editRightWidth.SetWindowText(unitFlag ? L"1500" : L"1.5");
  m_radAuto.SetCheck(BST_CHECKED);
  m_radOneByOne.SetCheck(BST_UNCHECKED);
  CenterWindow();
  return TRUE;
}

LRESULT CDlgDrawShinPorch::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

// Sets the partner button to the opposite state; OnOK reads only the one-by-one button to choose
// the mode.
void CDlgDrawShinPorch::OnAutoPlace() {
  m_radOneByOne.SetCheck(m_radAuto.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

void CDlgDrawShinPorch::OnPlaceOneByOne() {
  m_radAuto.SetCheck(m_radOneByOne.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

void CDlgDrawShinPorch::OnOK() {
  const double spacing = std::fabs(m_editSpacing.GetValue());
  const double height = std::fabs(m_editHeight.GetValue());
  const double leftWidth = std::fabs(m_editLeftWidth.GetValue());
  const double rightWidth = std::fabs(m_editRightWidth.GetValue());
  // Tested before EndDialog, so the dialog stays open with the whole spacing text selected for
  // retyping. PlaceBars depends on this limit, since a spacing of zero would never move it along
  // the segment in automatic mode. Height and widths may be zero.
  if (spacing < 0.001) {
    m_editSpacing.SetFocus();
    m_editSpacing.SetSel(0, -1);
    return;
  }
  const int oneByOne = m_radOneByOne.GetCheck() == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
  DrawPergola(spacing, height, leftWidth, rightWidth, oneByOne);
}

void CDlgDrawShinPorch::DrawPergola(double spacing, double height, double leftWidth, double rightWidth,
                                    int oneByOne) {
  AcDbObjectId path;
  if (!ArxDraw::Arx_Draw(path) || path.isNull()) return;
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  // Fewer than two points hold no segment. The path has to be erased here too, as this return
  // skips the erase at the end.
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(path, points, bulges) || points.length() < 2) {
    ArxEntity::Arx_EraseEntity(path);
    return;
  }
  AcDbObjectId group;
  ArxGroup::Arx_CreateGroup(L"*CoorNet", group);
  AcGePoint3d left, right;
  // The two points only tell Arx_offsetPline which side of the path each beam belongs to.
  PergolaSidePoints(points, bulges, left, right);
  MakeBeam(points, bulges, left, leftWidth, height, group);
  MakeBeam(points, bulges, right, rightWidth, height, group);
  // Four points give three segments, each with the bulge of its first point. Spacing goes in by
  // value, so a distance typed on one segment does not carry over: the next begins again with the
  // dialog's value.
  for (int k = 0; k + 1 < points.length(); ++k)
    PlaceBars({points[k], points[k + 1], bulges[k]}, spacing, height, leftWidth, rightWidth, group, oneByOne);
  ArxEntity::Arx_EraseEntity(path);
}

void CDlgDrawShinPorch::PlaceBars(const PergolaSegment& segment, double spacing, double height, double leftWidth,
                                  double rightWidth, AcDbObjectId group, int oneByOne) {
  const double length = SegmentLength(segment);
  const bool arc = std::fabs(segment.bulge) >= 1e-6;
  // Half the bar's width is a fortieth of the two edge widths together: 1.5 and 1.5 give 0.075, a
  // bar 0.15 wide.
  const double halfWidth = (leftWidth + rightWidth) / 40;
  // Distance along the segment of the last bar, or of the segment's start before there is one.
  // With length 25 and spacing 10, bars stand at 10 and 20, and the remaining 5 ends the loop. No
  // bar is set at 0, and the remainder is not carried into the next segment.
  double at = 0.0;
  for (;;) {
    if (oneByOne) {
      // acedGetDist takes its base point in UCS coordinates, while the segment is in world
      // coordinates. The base is the last bar, so a picked point measures from there.
      const AcGePoint3d from = ArxTransClass::Arx_WcsToUcsPoint(PointAlongSegment(segment, at));
      const ads_point base = {from.x, from.y, from.z};
      CString prompt;
      prompt.Format(L"\n距前一支架<%G>:", spacing);
      ads_real typed = 0.0;
      const int status = acedGetDist(base, prompt, &typed);
      // Leaves this segment only; DrawPergola goes on with the next one, and bars already placed
      // stay.
      if (status == RTCAN) return;
      if (status == RTNORM) {
        // A bar on top of the previous one would be no bar at all.
        if (std::fabs(typed) < 1e-7) {
          acutPrintf(L"\n距离必须大于零!");
          continue;
        }
        // Becomes the default shown at the next prompt. A status other than RTNORM or RTCAN, such
        // as Enter, keeps the current spacing.
        spacing = typed;
      }
    }
    // A typed distance may be negative; without this, the position would move backwards and the
    // end test might never be met.
    spacing = std::fabs(spacing);
    // The end of the segment counts: a bar may stand on it.
    if (length - at < spacing - 1e-9) return;
    at += spacing;
    const AcGePoint3d p = PointAlongSegment(segment, at);
    const AcGeVector3d u = LeftAcrossSegment(segment, at);
    AcGePoint3d leftEnd = p + u * leftWidth, rightEnd = p - u * rightWidth;
    // Both ends take the given height as their Z, replacing that of the path, so a bar lies level.
    leftEnd.z = rightEnd.z = height;
    const AcDbObjectId bar =
        arc ? MakePergolaBar(rightEnd, leftEnd, halfWidth) : MakePergolaBar(leftEnd, rightEnd, halfWidth);
    if (!bar.isNull()) AddToPergola(bar, group);
  }
}

AcDbObjectId CDlgDrawShinPorch::MakePergolaBar(AcGePoint3d end1, AcGePoint3d end2, double halfWidth) {
  const std::array<AcGePoint3d, 4> corners = PergolaBar(end1, end2, halfWidth);
  AcGePoint3dArray vertices;
  for (const AcGePoint3d& corner : corners) vertices.append(corner);
  AcDbObjectId id;
  auto* bar = new AcDb3dPolyline(AcDb::k3dSimplePoly, vertices, true);
  // The database owns the polyline only once it has been added. On failure it is still ours and
  // must be deleted; on success it must be closed and never deleted.
  if (ArxEntity::Arx_addToModelSpace(bar, id) != Acad::eOk) {
    delete bar;
    return AcDbObjectId();
  }
  bar->close();
  return id;
}

void DrawArchShinPorch() {
  // Declared ahead of the dialog so that it is destroyed last.
  ArchResourceScope resources;
  CDlgDrawShinPorch dlg(acedGetAcadFrame());
  dlg.DoModal();
}
