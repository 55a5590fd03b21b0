/*
 * Lets the user choose a turnaround shape and its dimensions, then draws one at each road end
 * picked. DrawTurnAround runs the dialog once; OnOK writes the shape number and six dimensions
 * into ArchDocData, and the drawing code behind LocateTurnaroundEnd reads them from there, so the
 * picks must come after the dialog has closed with IDOK. Inside the dialog the read-only shape
 * edit holds the current choice: OnInitDialog and ChooseShape write it and OnOK parses it back.
 * The unit flag read in OnInitDialog decides whether the numbers appear in metres or millimetres.
 */
#include "parking/CDlgTurnAround.h"

#include <cmath>
#include <cwchar>

#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "buildings/ArchResources.h"
#include "buildings/CDocData.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "parking/Turnaround.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/window_styles.h"

namespace {

// The order A, B, C, D, L, R is shared with the arrays of ShapeDefaults: EnableDimensionEdits and
// ChooseShape walk both with one index, so an entry moved here must move there too.
constexpr int kEdits[] = {CDlgTurnAround::IDC_A, CDlgTurnAround::IDC_B, CDlgTurnAround::IDC_C,
                          CDlgTurnAround::IDC_D, CDlgTurnAround::IDC_L, CDlgTurnAround::IDC_R};

// Per shape: the defaults of A, B, C, D, L, R in metres and in millimetres, and the dimensions it uses.
struct ShapeDefaults {
  const wchar_t* metre[6];
  const wchar_t* millimetre[6];
  bool uses[6];
};

// Indexed by shape number minus one. Dimensions a shape leaves unused are 0 in both unit sets;
// shape 3, for instance, uses A 10, B 17.5 and L 17 metres and keeps C, D and R at 0.
constexpr ShapeDefaults kShapes[] = {
    {{L"10.0", L"0.0", L"0.0", L"0.0", L"18.0", L"6.0"}, {L"10000", L"0", L"0", L"0", L"18000", L"6000"},
     {true, false, false, false, true, true}},
    {{L"10.0", L"0.0", L"0.0", L"0.0", L"18.0", L"6.0"}, {L"10000", L"0", L"0", L"0", L"18000", L"6000"},
     {true, false, false, false, true, true}},
    {{L"10.0", L"17.5", L"0.0", L"0.0", L"17.0", L"0.0"}, {L"10000", L"17500", L"0", L"0", L"17000", L"0"},
     {true, true, false, false, true, false}},
    {{L"10.0", L"8.0", L"3.0", L"13.0", L"16.0", L"0.0"}, {L"10000", L"8000", L"3000", L"13000", L"16000", L"0"},
     {true, true, true, true, true, false}},
    {{L"10.0", L"6.0", L"4.0", L"1.5", L"0.0", L"0.0"}, {L"10000", L"6000", L"4000", L"1500", L"0", L"0"},
     {true, true, true, true, false, false}},
    {{L"10.0", L"15.0", L"4.5", L"6.0", L"18.0", L"6.0"}, {L"10000", L"15000", L"4500", L"6000", L"18000", L"6000"},
     {true, true, true, true, true, true}},
};

// The one line, arc or polyline crossing the square of ±0.5 about the point (UCS); null otherwise.
AcDbObjectId RoadEndCurve(const AcGePoint3d& point) {
  AcArray<AcDbObjectId> ids;
  ArxSelectEntity::Arx_SelectEntOfPassPoint(point, ids);
  // Where two curves meet at the picked point the road is ambiguous, so anything but one hit gives
  // a null id and DrawTurnAround asks for another point.
  if (ids.length() != 1) return AcDbObjectId();
  const AcDbObjectId id = ids[0];
  const bool road = ArxJudgeClass::Arx_JudgeIsAcDbLine(id) || ArxJudgeClass::Arx_JudgeIsAcDbArc(id) ||
                    ArxJudgeClass::Arx_JudgeIsPolyline(id);
  return road ? id : AcDbObjectId();
}

// The half carriageway width: from the road's record, else asked with the current width as the default.
// False when the user cancels the prompt.
bool HalfWidth(AcDbObjectId curve, double currentWidth, double& half) {
  CString left, right;
  if (HasRoadTotalWidth(curve) && ReadRoadLaneWidths(curve, left, right)) {
    // Half of the sum is the half carriageway even when the lanes differ: 3 and 4 give 3.5.
    half = (std::wcstod(left.GetString(), nullptr) + std::wcstod(right.GetString(), nullptr)) / 2;
    return true;
  }
  CString prompt;
  prompt.Format(L"\n指定车道宽度<%0.3f>:", currentWidth);
  // Preloaded with the current width, so an Enter that returns no number keeps the value shown in
  // the prompt; only RTCAN counts as a cancel.
  double value = currentWidth;
  if (acedGetReal(prompt, &value) == RTCAN) return false;
  // A width of zero would leave no carriageway, so it is replaced by 64, the figure DrawTurnAround
  // also starts with; half then becomes 32.
  if (std::fabs(value) < 1e-7) value = 64.0;
  half = value / 2;
  return true;
}

}  // namespace

CDlgTurnAround::CDlgTurnAround(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapCommand(IDC_SHAPE1, &CDlgTurnAround::OnShape1);
  MapCommand(IDC_SHAPE2, &CDlgTurnAround::OnShape2);
  MapCommand(IDC_SHAPE3, &CDlgTurnAround::OnShape3);
  MapCommand(IDC_SHAPE4, &CDlgTurnAround::OnShape4);
  MapCommand(IDC_SHAPE5, &CDlgTurnAround::OnShape5);
  MapCommand(IDC_SHAPE6, &CDlgTurnAround::OnShape6);
  MapMessage(WM_LBUTTONDOWN, &CDlgTurnAround::OnLButtonDownMessage);
}

void CDlgTurnAround::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  // SS_NOTIFY makes a static picture send its clicks to the dialog; without it the shape commands
  // mapped in the constructor would not fire.
  constexpr DWORD kPicture = kChild | SS_NOTIFY | WS_BORDER;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"绘制回车场";
  t.cx = 300;
  t.cy = 190;
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"选择类型: ", kChild | BS_GROUPBOX, 7, 4, 286, 128},
      {IDC_SHAPE1, ControlKind::Picture, L"", kPicture, 14, 16, 86, 52},
      {IDC_SHAPE2, ControlKind::Picture, L"", kPicture, 107, 16, 86, 52},
      {IDC_SHAPE3, ControlKind::Picture, L"", kPicture, 200, 16, 86, 52},
      {IDC_SHAPE4, ControlKind::Picture, L"", kPicture, 14, 74, 86, 52},
      {IDC_SHAPE5, ControlKind::Picture, L"", kPicture, 107, 74, 86, 52},
      {IDC_SHAPE6, ControlKind::Picture, L"", kPicture, 200, 74, 86, 52},
      {0xffff, ControlKind::Static, L"类型:", kChild, 10, 140, 22, 10},
      {IDC_SHAPE, ControlKind::Edit, L"", kEdit | ES_READONLY, 34, 138, 30, 13},
      {0xffff, ControlKind::Static, L"A:", kChild, 72, 140, 10, 10},
      {IDC_A, ControlKind::Edit, L"", kEdit, 84, 138, 40, 13},
      {0xffff, ControlKind::Static, L"B:", kChild, 130, 140, 10, 10},
      {IDC_B, ControlKind::Edit, L"", kEdit, 142, 138, 40, 13},
      {0xffff, ControlKind::Static, L"C:", kChild, 188, 140, 10, 10},
      {IDC_C, ControlKind::Edit, L"", kEdit, 200, 138, 40, 13},
      {0xffff, ControlKind::Static, L"D:", kChild, 72, 158, 10, 10},
      {IDC_D, ControlKind::Edit, L"", kEdit, 84, 156, 40, 13},
      {0xffff, ControlKind::Static, L"L:", kChild, 130, 158, 10, 10},
      {IDC_L, ControlKind::Edit, L"", kEdit, 142, 156, 40, 13},
      {0xffff, ControlKind::Static, L"R:", kChild, 188, 158, 10, 10},
      {IDC_R, ControlKind::Edit, L"", kEdit, 200, 156, 40, 13},
      {IDOK, ControlKind::PushButton, L"绘制", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 250, 138, 43, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 250, 156, 43, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

// Binds the edits to their controls only; the values travel through SetValue and GetValue in
// OnInitDialog and OnOK.
void CDlgTurnAround::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SHAPE, m_editShape);
  DDX_Control(pDX, IDC_R, m_editR);
  DDX_Control(pDX, IDC_L, m_editL);
  DDX_Control(pDX, IDC_D, m_editD);
  DDX_Control(pDX, IDC_C, m_editC);
  DDX_Control(pDX, IDC_B, m_editB);
  DDX_Control(pDX, IDC_A, m_editA);
}

LRESULT CDlgTurnAround::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgTurnAround::OnInitDialog() {
  // The base call comes first because it runs DoDataExchange, and the edits used below have no
  // window before that.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 0;
  // ChooseShape relies on this flag to pick its set of defaults, so it goes into the member before
  // the user can click a picture.
  GetDrawingScale(scale, m_nUnitFlag);
  const CDocData& data = ArchDocData();
  CString shape;
  shape.Format(L"%d", data.m_nTurnAroundType);
  m_editShape.SetWindowText(shape);
  // A millimetre drawing shows metres as millimetres; settings already in millimetres (A of 100 or more) as
  // they are.
  const double factor = m_nUnitFlag && data.m_dTurnAroundA < 100 ? 1000.0 : 1.0;
  // A alone decides the factor for all six values, so they must share one unit. In a millimetre
  // drawing A of 10 with L of 18 shows as 10000 and 18000, while A of 10000 is shown unchanged.
  m_editA.SetValue(data.m_dTurnAroundA * factor);
  m_editB.SetValue(data.m_dTurnAroundB * factor);
  m_editC.SetValue(data.m_dTurnAroundC * factor);
  m_editD.SetValue(data.m_dTurnAroundD * factor);
  m_editL.SetValue(data.m_dTurnAroundL * factor);
  m_editR.SetValue(data.m_dTurnAroundR * factor);
  // A stored number outside 1..6 leaves all six edits enabled, as the template creates them.
  EnableDimensionEdits(data.m_nTurnAroundType);
  CenterWindow();
  return TRUE;
}

void CDlgTurnAround::EnableDimensionEdits(int shape) {
  if (shape < 1 || shape > 6) return;
  for (int i = 0; i < 6; ++i) GetDlgItem(kEdits[i])->EnableWindow(kShapes[shape - 1].uses[i]);
}

// Overwrites all six edits with the shape's defaults, so values typed before a click on a picture
// are lost. The number indexes kShapes directly and must be 1..6, which the six OnShape handlers
// guarantee.
void CDlgTurnAround::ChooseShape(int shape) {
  CString number;
  number.Format(L"%d", shape);
  m_editShape.SetWindowText(number);
  const ShapeDefaults& defaults = kShapes[shape - 1];
  for (int i = 0; i < 6; ++i) SetDlgItemText(kEdits[i], m_nUnitFlag ? defaults.millimetre[i] : defaults.metre[i]);
  EnableDimensionEdits(shape);
}

// Stores the edits as shown, in the drawing's unit, without converting back to metres; the next
// OnInitDialog recognises millimetres by A being 100 or more. Disabled edits are read as well, so
// the unused dimensions are stored too.
void CDlgTurnAround::OnOK() {
  CString shape;
  m_editShape.GetWindowText(shape);
  CDocData& data = ArchDocData();
  data.m_nTurnAroundType = static_cast<int>(std::wcstol(shape.GetString(), nullptr, 10));
  data.m_dTurnAroundA = m_editA.GetValue();
  data.m_dTurnAroundB = m_editB.GetValue();
  data.m_dTurnAroundC = m_editC.GetValue();
  data.m_dTurnAroundD = m_editD.GetValue();
  data.m_dTurnAroundL = m_editL.GetValue();
  data.m_dTurnAroundR = m_editR.GetValue();
  EndDialog(IDOK);
}

void DrawTurnAround() {
  ArchResourceScope resources;
  CDlgTurnAround dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  int osmode = 0;
  ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode);
  // OSMODE 1 is the endpoint snap. It puts the pick on the curve's end, which PolylineEnd in
  // Turnaround.cpp requires. The user's own setting was read just before and is put back after the
  // loop, which both breaks reach.
  ArxSystemVar::Arx_setSysVar(L"OSMODE", 1);
  // Default for the first prompt; from then on it follows the last width used, typed or taken from
  // a road record. Two lanes of 3.5 make the next prompt offer 7.
  double width = 64.0;
  for (;;) {
    ads_point picked;
    if (acedGetPoint(nullptr, L"\n指定回车点:", picked) != RTNORM) break;
    const AcGePoint3d point(picked[0], picked[1], picked[2]);
    // The search takes the UCS point as picked, whereas LocateTurnaroundEnd compares it with the
    // curve's own coordinates and gets it in WCS.
    const AcDbObjectId curve = RoadEndCurve(point);
    if (curve.isNull()) continue;
    double half = 0;
    // Esc at the width prompt ends the picks without drawing.
    if (!HalfWidth(curve, width, half)) break;
    // A negative answer counts by its size: -7 gives a half width of 3.5.
    half = std::fabs(half);
    LocateTurnaroundEnd(curve, ArxTransClass::Arx_UcsToWcsPoint(point), half);
    width = 2 * half;
  }
  ArxSystemVar::Arx_setSysVar(L"OSMODE", osmode);
}
