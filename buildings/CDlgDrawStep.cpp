/*
 * Draws flights of steps between pairs of picked centre-line points. OnOK reads the two sizes
 * once, closes the dialog and then loops over the prompts, passing each pair in world coordinates
 * to DrawSteps. DrawSteps has PlanStepFlight work out the geometry and only turns the result into
 * entities: two side polylines, tread lines and an arrow, in a group of their own.
 */
#include "buildings/CDlgDrawStep.h"

#include <cmath>

#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "buildings/ArchResources.h"
#include "common/dialog_frame.h"
#include "buildings/place_point.h"
#include "buildings/step_geometry.h"
#include "common/drawing_scale.h"
#include "ed/frame.h"
#include "ui/ddx.h"

namespace {

constexpr const wchar_t* kStepLayer = L"建筑台阶";

// Puts a piece of the flight on the layer, in colour 7, into the group.
void AddToFlight(AcDbObjectId id, AcDbObjectId group) {
  ArxEntity::Arx_ChangeEntLayer(id, kStepLayer);
  ArxEntity::Arx_ChangeEntColor(id, 7);
  ArxGroup::Arx_addEntToGroup(id, group);
}

// Every bulge is zero, so the pieces are straight, and the polyline stays open unless the caller
// repeats the first point.
AcDbObjectId Polyline(std::initializer_list<AcGePoint3d> points, double width) {
  AcArray<AcGePoint3d> p;
  AcArray<double> bulges;
  for (const AcGePoint3d& q : points) {
    p.append(q);
    bulges.append(0.0);
  }
  const AcDbObjectId id = ArxPolyline::Arx_CreatePolyine(p, bulges);
  ArxPolyline::Arx_ChangeAllPLWidth(id, width);
  return id;
}

}  // namespace

CDlgDrawStep::CDlgDrawStep(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgDrawStep::OnLButtonDownMessage);
}

void CDlgDrawStep::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"绘制台阶";
  t.cx = 150;
  t.cy = 70;
  t.controls = {
      {0xffff, ControlKind::Static, L"台阶宽度:", kChild, 8, 10, 40, 10},
      {IDC_WIDTH, ControlKind::Edit, L"", kEdit, 52, 8, 90, 13},
      {0xffff, ControlKind::Static, L"阶梯宽度:", kChild, 8, 28, 40, 10},
      {IDC_DEPTH, ControlKind::Edit, L"", kEdit, 52, 26, 90, 13},
      {IDOK, ControlKind::PushButton, L"绘制", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 92, 48, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDrawStep::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_WIDTH, m_editWidth);
  DDX_Control(pDX, IDC_DEPTH, m_editDepth);
}

BOOL CDlgDrawStep::OnInitDialog() {
  // The base call attaches the edit fields, so it must precede the default texts.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 0;
  int unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  m_editWidth.SetWindowText(unitFlag ? L"3000" : L"3.0");
  m_editDepth.SetWindowText(unitFlag ? L"2000" : L"2.0");
  CenterWindow();
  return TRUE;
}

LRESULT CDlgDrawStep::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgDrawStep::OnOK() {
  // A minus sign is dropped, so -3 counts as 3. Zero is not refused here but goes on to
  // PlanStepFlight.
  const double width = std::fabs(m_editWidth.GetValue());
  const double depth = std::fabs(m_editDepth.GetValue());
  EndDialog(IDOK);
  for (;;) {
    AcGePoint3d start, end;
    // Any result but a point, at either prompt, ends the command. A start without an end draws
    // nothing, and flights already drawn stay.
    if (GetPlacePoint(L"\n指定中线起点[参照点<P>/参照线<L>]:", false, start) != PlacePoint::Point) return;
    if (GetPlacePoint(L"\n指定中线终点[参照点<P>/参照线<L>]:", false, end) != PlacePoint::Point) return;
    DrawSteps(ArxTransClass::Arx_UcsToWcsPoint(start), ArxTransClass::Arx_UcsToWcsPoint(end), width, depth);
  }
}

void CDlgDrawStep::DrawSteps(AcGePoint3d start, AcGePoint3d end, double width, double treadDepth) {
  const std::optional<StepFlight> flight = PlanStepFlight(start, end, width, treadDepth);
  // Returning before the group is created leaves no empty group behind; OnOK then simply asks for
  // the next pair.
  if (!flight) return;
  AcDbObjectId group;
  ArxGroup::Arx_CreateGroup(L"*CoorNet", group);
  AddToFlight(Polyline({flight->left.first, flight->left.second}, 0.5), group);
  AddToFlight(Polyline({flight->right.first, flight->right.second}, 0.5), group);
  for (const auto& [from, to] : flight->treads) AddToFlight(ArxLine::Arx_CreateLine(from, to, 7, 25), group);
  const std::vector<AcGePoint3d>& a = flight->arrow;
  // Five points are read without a check of the size, so PlanStepFlight must supply at least that
  // many whenever it returns a flight.
  AddToFlight(Polyline({a[0], a[1], a[2], a[3], a[4]}, 0.0), group);
}

void DrawArchStep() {
  // Outlives the dialog, as locals are destroyed in reverse order.
  ArchResourceScope resources;
  CDlgDrawStep dlg(acedGetAcadFrame());
  dlg.DoModal();
}
