/*
 * Runs the settings dialog for a building just placed, on a template built in code. Opening fills
 * the edit boxes with defaults, and OK copies what they hold into the public members for the
 * caller to read; Cancel leaves those members at their initial values. The angle can also be taken
 * from the drawing: the dialog hides, a point or a reference line is asked for, and the direction
 * is written into the angle box as text. A picked angle therefore reaches the caller only when OK
 * reads that box.
 */
#include "buildings/CDlgSingleArch.h"

#include <cmath>

#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "buildings/ReadPolylinePath.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "db/curve.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/geomutil.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "ui/ddx.h"

namespace {

// The direction of the reference line picked at `pick` (world): a line's from start to end, a lightweight
// polyline's segment under the pick (at a vertex, the segment that ends there); false for other entities.
bool ReferenceDirection(AcDbObjectId id, AcGePoint3d pick, double& angle) {
  if (AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead); line) {
    const AcGeVector3d d = line->endPoint() - line->startPoint();
    angle = std::atan2(d.y, d.x);
    return true;
  }
  FencePath path;
  // Success means the id opens as a lightweight polyline with at least two vertices; the second
  // open and the segment arithmetic below rely on both.
  if (!ReadPolylinePath(id, path)) return false;
  AcGePoint3d on;
  {
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
    polyline->getClosestPointTo(pick, on);
  }
  const int n = path.points.length();
  // A positive result is a segment index plus one, and zero or less is a negated vertex index: 3
  // gives segment 2, -3 also gives segment 2, which ends at vertex 3, and 0 gives segment 0.
  const int where = LocateOnFencePath(path, on);
  // Inside segment k: that segment; on vertex k: the segment ending there (the first one at vertex 0).
  const int k = where > 0 ? where - 1 : std::max(-where - 1, 0);
  // The modulo closes the ring: with four points, k = 3 runs from point 3 back to point 0. Bulges
  // are ignored, so an arc segment counts by its chord.
  const AcGeVector3d d = path.points[(k + 1) % n] - path.points[k];
  angle = std::atan2(d.y, d.x);
  return true;
}

}  // namespace

CDlgSingleArch::CDlgSingleArch(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapCommand(IDC_PICK_ANGLE, &CDlgSingleArch::OnPickAngle);
  MapMessage(WM_LBUTTONDOWN, &CDlgSingleArch::OnLButtonDownMessage);
}

// Registers the layout under IDD, the id the constructor hands to the base class. The control ids
// used here must match those bound in DoDataExchange.
void CDlgSingleArch::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"单体建筑调用--设置";
  t.cx = 200;
  t.cy = 150;
  t.controls = {
      {0xffff, ControlKind::Static, L"建筑高度:", kChild, 8, 10, 40, 10},
      {IDC_HEIGHT, ControlKind::Edit, L"", kEdit, 50, 8, 45, 13},
      {0xffff, ControlKind::Static, L"建筑层数:", kChild, 104, 10, 40, 10},
      {IDC_FLOORS, ControlKind::Edit, L"", kEdit, 146, 8, 45, 13},
      {0xffff, ControlKind::GroupBox, L"阵列排布", kChild, 4, 28, 192, 94},
      {0xffff, ControlKind::Static, L"行数:", kChild, 10, 44, 36, 10},
      {IDC_ROWS, ControlKind::Edit, L"", kEdit, 50, 42, 45, 13},
      {0xffff, ControlKind::Static, L"列数:", kChild, 104, 44, 36, 10},
      {IDC_COLS, ControlKind::Edit, L"", kEdit, 146, 42, 45, 13},
      {0xffff, ControlKind::Static, L"行偏移:", kChild, 10, 64, 36, 10},
      {IDC_ROW_OFFSET, ControlKind::Edit, L"", kEdit, 50, 62, 45, 13},
      {0xffff, ControlKind::Static, L"列偏移:", kChild, 104, 64, 36, 10},
      {IDC_COL_OFFSET, ControlKind::Edit, L"", kEdit, 146, 62, 45, 13},
      {0xffff, ControlKind::Static, L"角度:", kChild, 10, 86, 36, 10},
      {IDC_ANGLE, ControlKind::Edit, L"", kEdit, 50, 84, 45, 13},
      {IDC_PICK_ANGLE, ControlKind::PushButton, L"<", kChild | WS_TABSTOP, 100, 84, 16, 13},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 86, 128, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 142, 128, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

// Attaches the edit controls only. No values are exchanged, so OnInitDialog fills the boxes and
// OnOK reads them directly.
void CDlgSingleArch::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_HEIGHT, m_editHeight);
  DDX_Control(pDX, IDC_FLOORS, m_editFloors);
  DDX_Control(pDX, IDC_ROWS, m_editRows);
  DDX_Control(pDX, IDC_COLS, m_editCols);
  DDX_Control(pDX, IDC_ROW_OFFSET, m_editRowOffset);
  DDX_Control(pDX, IDC_COL_OFFSET, m_editColOffset);
  DDX_Control(pDX, IDC_ANGLE, m_editAngle);
}

BOOL CDlgSingleArch::OnInitDialog() {
  // The base call runs the data exchange that attaches the edit members, so it must precede the
  // SetWindowText calls.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 0;
  GetDrawingScale(scale, m_nUnitFlag);
  m_editRows.SetWindowText(L"1");
  m_editCols.SetWindowText(L"1");
  m_editFloors.SetWindowText(L"2");
  m_editHeight.SetWindowText(m_nUnitFlag ? L"6000" : L"6");
  m_editRowOffset.SetWindowText(L"0.0");
  m_editColOffset.SetWindowText(L"0.0");
  m_editAngle.SetWindowText(L"0");
  CenterWindow();
  return TRUE;
}

LRESULT CDlgSingleArch::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgSingleArch::OnOK() {
  // Counts lose their sign and fraction, so -3.7 becomes 3, while the offsets below keep their
  // sign.
  m_nRows = static_cast<int>(std::fabs(m_editRows.GetValue()));
  m_nCols = static_cast<int>(std::fabs(m_editCols.GetValue()));
  m_nFloors = static_cast<int>(std::fabs(m_editFloors.GetValue()));
  m_dHeight = m_editHeight.GetValue();
  m_dRowOffset = m_editRowOffset.GetValue();
  m_dColOffset = m_editColOffset.GetValue();
  // The box holds degrees and the member radians: 90 becomes about 1.5708.
  m_dAngle = std::fabs(m_editAngle.GetValue() * 3.1415926 / 180);
  EndDialog(IDOK);
}

void CDlgSingleArch::OnPickAngle() {
  // Hands input to the drawing editor while the dialog is still running; CompleteEditorCommand
  // below must follow on every path before the function returns.
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  int precision = 0;
  ArxSystemVar::Arx_getSysVar(L"AUPREC", precision);
  const ads_point from = {m_ptInsert.x, m_ptInsert.y, m_ptInsert.z};
  ads_point to;
  // Makes "S" an accepted answer to the next prompt, which then returns RTKWORD instead of a
  // point.
  acedInitGet(0, L"Select ");
  const int status = acedGetPoint(from, L"\n指定排列方向(单位:度)[选择参照线<S>]:", to);
  bool found = false;
  double angle = 0.0;
  if (status == RTNORM) {
    angle = acutAngle(from, to);
    found = true;
  } else if (status == RTKWORD) {
    ads_name name;
    ads_point pick;
    int picked = RTERROR;
    // A pick that misses asks again; only a hit, a cancel or an empty answer ends the loop.
    do picked = acedEntSel(L"\n选择一条参照线:", name, pick);
    while (picked != RTNORM && picked != RTCAN && picked != RTNONE);
    AcDbObjectId id;
    if (picked == RTNORM && acdbGetObjectId(id, name) == Acad::eOk &&
        ReferenceDirection(id, ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(pick[0], pick[1], pick[2])), angle)) {
      // Folds atan2's range from -pi to pi into half a turn, so a line counts the same whichever
      // way it was drawn: -45 degrees becomes 315 and then 135.
      if (angle < 0) angle += 2 * M_PI;
      if (angle > 3.1415926) angle -= 3.1415926;
      found = true;
    }
  }
  CompleteEditorCommand(TRUE);
  if (!found) return;
  ACHAR text[64] = {};
  // The factor turns radians into degrees, the unit OnOK expects in the box.
  acdbRToS(angle * 57.295780490442965, -1, precision, text);
  m_editAngle.SetWindowText(text);
}
