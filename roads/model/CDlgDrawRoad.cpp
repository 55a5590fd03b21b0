/*
 * Collects what is needed to draw a road or to convert lines into one: term, type, grade, widths,
 * corner radii and line widths. OnInitDialog fills the fields from the standard widths, the shared
 * settings and the stored dialog data, converting lengths to the drawing's units. While the user
 * edits, the change and focus handlers keep the two sides, the total and the radii in step. Both
 * buttons end in Act, which has StoreValues save the fields and fill the result members, then
 * checks the widths before it closes the dialog.
 */
#include "roads/model/CDlgDrawRoad.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

#include "common/CDlgShowSlide.h"
#include "common/OnLButtonDownMoveDialog.h"
#include "common/drawing_scale.h"
#include "common/install_path.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadGrades.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

// The dialog and its draw button can share 200, because template ids and control ids are looked up
// separately.
enum : int {
  IDD_DRAWROAD = 200,
  IDC_DRAW = 200,
  IDC_CONVERT = 201,
  IDC_TIME = 202,
  IDC_TYPE = 203,
  IDC_GRADE = 204,
  IDC_TOTAL = 205,
  IDC_LEFT_CARRIAGEWAY = 206,
  IDC_RIGHT_CARRIAGEWAY = 207,
  IDC_LEFT_SIDEWALK = 208,
  IDC_RIGHT_SIDEWALK = 209,
  IDC_JUNCTION_KERB = 211,
  IDC_CORNER_CENTRE = 213,
  IDC_JUNCTION_RED_LINE = 214,
  IDC_CORNER_KERB = 215,
  IDC_CORNER_RED_LINE = 216,
  IDC_CORNER_TYPE = 228,
  IDC_CORNER_SLIDES = 229,
  IDC_CROSSING_TYPE = 230,
  IDC_CROSSING_SLIDES = 231,
  IDC_FRAME = 232,
  IDC_TOGGLE = 233,
  IDC_CENTRE_LINE = 328,
  IDC_CARRIAGEWAY_LINE = 329,
  IDC_SIDEWALK_LINE = 330,
  IDC_SYMMETRIC = 332,
};

// Widths below this, zero and negative ones included, are ignored by the change handlers.
constexpr double kPositive = 1e-8;

// Standard width texts of a grade: carriageway, sidewalk and total, in metres and in millimetres.
struct StandardWidths {
  const wchar_t* metres[3];
  const wchar_t* millimetres[3];
};
// The outer index is the row RoadTypeRow gives for a type, the inner one the position in that
// type's grade list, so both must keep the order of RoadGradesOfType. Each total is twice the
// carriageway plus twice the sidewalk: 2 x 49 + 2 x 1 = 100. A smaller total would be refused by
// Act.
const std::vector<std::vector<StandardWidths>> kStandardWidths = {
    {{{L"12", L"0", L"24"}, {L"12000", L"0", L"24000"}},
     {{L"10.5", L"0", L"21.0"}, {L"10500", L"0", L"21000"}},
     {{L"4.5", L"0", L"9.0"}, {L"4500", L"0", L"9000"}},
     {{L"3.25", L"0", L"6.5"}, {L"3250", L"0", L"6500"}},
     {{L"2.25", L"0", L"4.5"}, {L"2250", L"0", L"4500"}}},
    {{{L"49", L"1", L"100"}, {L"49000", L"1000", L"100000"}},
     {{L"32", L"8", L"80"}, {L"32000", L"8000", L"80000"}},
     {{L"20", L"5", L"50"}, {L"20000", L"5000", L"50000"}},
     {{L"12", L"3", L"30"}, {L"12000", L"3000", L"30000"}},
     {{L"2.5", L"1.5", L"8.0"}, {L"2500", L"1500", L"8000"}}},
    {{{L"12", L"3", L"30"}, {L"12000", L"3000", L"30000"}},
     {{L"5", L"2.5", L"15.0"}, {L"5000", L"2500", L"15000"}},
     {{L"2", L"1", L"6"}, {L"2000", L"1000", L"6000"}},
     {{L"1.5", L"0", L"3.0"}, {L"1500", L"0", L"3000"}}},
};

// The radius fields, their settings and dialog-data keys, in the order they are restored and stored.
struct RadiusField {
  int id;
  double CDocData::*member;
  const wchar_t* key;
};
// Restoring and storing both loop over this table, so a new radius needs a row here and a case in
// Edit. Values are stored under the keys; renaming one loses what was saved under it.
constexpr RadiusField kRadii[] = {
    {IDC_JUNCTION_KERB, &CDocData::junctionKerbRadius, L"ROADJDRIVEWAYRADIUS"},
    {IDC_JUNCTION_RED_LINE, &CDocData::junctionRedLineRadius, L"ROADJFOOTWAYRADIUS"},
    {IDC_CORNER_CENTRE, &CDocData::cornerCenterRadius, L"ROADZMIDLINERADIUS"},
    {IDC_CORNER_KERB, &CDocData::cornerKerbRadius, L"ROADZDRIVEWAYRADIUS"},
    {IDC_CORNER_RED_LINE, &CDocData::cornerRedLineRadius, L"ROADZFOOTWAYRADIUS"},
};

// The width fields with their keys, in the order of the remembered texts.
struct WidthField {
  int id;
  const wchar_t* key;
};
// The position here is the index into widthTexts, and OnInitDialog tests index 4 for the total, so
// the total stays last. The left carriageway comes first because its change handler may rewrite
// the other side and the sidewalks, which are then set after it.
constexpr WidthField kWidths[] = {
    {IDC_LEFT_CARRIAGEWAY, L"ROADCWIDTH"}, {IDC_RIGHT_CARRIAGEWAY, L"ROADRCWIDTH"},
    {IDC_LEFT_SIDEWALK, L"ROADLWAYWIDTH"}, {IDC_RIGHT_SIDEWALK, L"ROADRWAYWIDTH"},
    {IDC_TOTAL, L"ROADWIDTH"},
};

struct LineWidthField {
  int id;
  double CDocData::*member;
  const wchar_t* key;
};
// These widths are restored and stored without unit conversion, unlike the radii and the road
// widths.
constexpr LineWidthField kLineWidths[] = {
    {IDC_CENTRE_LINE, &CDocData::centerLineWidth, L"ROADCENTERWIDTH"},
    {IDC_CARRIAGEWAY_LINE, &CDocData::carriagewayLineWidth, L"ROADDIRVEWAY"},
    {IDC_SIDEWALK_LINE, &CDocData::sidewalkLineWidth, L"ROADRenWay"},
};

struct ListField {
  int id;
  int CDocData::*member;
  const wchar_t* key;
};

CString IntText(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

// Number texts read as the desktop's _wtof and _wtoi do: what cannot be read counts 0.
double TextValue(const CString& text) { return std::wcstod(text.GetString(), nullptr); }
int IntOf(const CString& text) { return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)); }

}  // namespace

// The base class gets the frame, the toggle button and the button's two captions. Of the width
// fields, only the left carriageway adjusts the others while it is being typed in; the right
// carriageway and the sidewalks wait until they lose the focus.
CDlgDrawRoad::CDlgDrawRoad(CWnd* pParent)
    : CExpandingDialog(IDD_DRAWROAD, pParent, IDC_FRAME, IDC_TOGGLE, L"圆切角参数>>", L"圆切角参数 <<", TRUE) {
  SetTemplateModule(RoadResources());
  MapCommand(IDC_DRAW, &CDlgDrawRoad::OnDraw);
  MapCommand(IDC_CONVERT, &CDlgDrawRoad::OnConvert);
  MapCommand(IDC_CROSSING_SLIDES, &CDlgDrawRoad::OnCrossingSlides);
  MapCommand(IDC_CORNER_SLIDES, &CDlgDrawRoad::OnCornerSlides);
  MapControl(CBN_SELCHANGE, IDC_TYPE, &CDlgDrawRoad::OnTypeChange);
  MapControl(CBN_SELCHANGE, IDC_GRADE, &CDlgDrawRoad::OnGradeChange);
  MapControl(EN_CHANGE, IDC_LEFT_CARRIAGEWAY, &CDlgDrawRoad::OnLeftCarriagewayChange);
  MapControl(EN_CHANGE, IDC_RIGHT_CARRIAGEWAY, &CDlgDrawRoad::OnRightCarriagewayChange);
  MapControl(EN_KILLFOCUS, IDC_RIGHT_CARRIAGEWAY, &CDlgDrawRoad::OnRightCarriagewayKillFocus);
  MapControl(EN_CHANGE, IDC_LEFT_SIDEWALK, &CDlgDrawRoad::OnLeftSidewalkChange);
  MapControl(EN_KILLFOCUS, IDC_LEFT_SIDEWALK, &CDlgDrawRoad::OnLeftSidewalkKillFocus);
  MapControl(EN_CHANGE, IDC_RIGHT_SIDEWALK, &CDlgDrawRoad::OnRightSidewalkChange);
  MapControl(EN_KILLFOCUS, IDC_RIGHT_SIDEWALK, &CDlgDrawRoad::OnRightSidewalkKillFocus);
  MapControl(EN_CHANGE, IDC_JUNCTION_KERB, &CDlgDrawRoad::OnJunctionKerbChange);
  MapControl(EN_CHANGE, IDC_CORNER_KERB, &CDlgDrawRoad::OnCornerKerbChange);
  MapMessage(WM_LBUTTONDOWN, &CDlgDrawRoad::OnLButtonDownMessage);
}

void CDlgDrawRoad::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  constexpr DWORD kNumber = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_CENTER;
  constexpr DWORD kLabel = kChild;
  DialogTemplate t;
  t.id = IDD_DRAWROAD;
  t.caption = L"道路绘制对话框";
  t.cx = 259;
  t.cy = 261;
  // The order of the list items matters, because selections are stored as indexes. The texts of
  // the crossing and corner types also serve as slide file names in PickFromSlides, so changing
  // one means renaming its slide. The frame ends at 137 and the corner controls start at 144,
  // below it.
  t.controls = {
      {IDC_FRAME, ControlKind::Static, L"", kChild, 0, 2, 259, 135},
      {IDC_DRAW, ControlKind::PushButton, L"绘制", kButton | BS_DEFPUSHBUTTON, 196, 10, 52, 16},
      {IDC_CONVERT, ControlKind::PushButton, L"线转", kButton, 196, 32, 52, 16},
      {0xffff, ControlKind::Static, L"道路期限", kLabel, 10, 12, 40, 10},
      {IDC_TIME, ControlKind::ComboBox, L"", kList, 52, 10, 70, 60, {L"近期", L"远期"}},
      {0xffff, ControlKind::Static, L"道路类型", kLabel, 10, 30, 40, 10},
      {IDC_TYPE, ControlKind::ComboBox, L"", kList, 52, 28, 70, 60, {L"公路型", L"城市型", L"居住型"}},
      {0xffff, ControlKind::Static, L"道路等级", kLabel, 10, 48, 40, 10},
      {IDC_GRADE, ControlKind::ComboBox, L"", kList, 52, 46, 70, 80},
      {IDC_SYMMETRIC, ControlKind::CheckBox, L"道路左右对称", kButton | BS_AUTOCHECKBOX, 130, 48, 60, 10},
      {0xffff, ControlKind::Static, L"总宽度", kLabel, 10, 68, 40, 10},
      {IDC_TOTAL, ControlKind::Edit, L"", kNumber, 52, 66, 50, 13},
      {0xffff, ControlKind::Static, L"左车道", kLabel, 10, 86, 40, 10},
      {IDC_LEFT_CARRIAGEWAY, ControlKind::Edit, L"", kNumber, 52, 84, 50, 13},
      {0xffff, ControlKind::Static, L"右车道", kLabel, 130, 86, 40, 10},
      {IDC_RIGHT_CARRIAGEWAY, ControlKind::Edit, L"", kNumber, 172, 84, 50, 13},
      {0xffff, ControlKind::Static, L"左人行道", kLabel, 10, 104, 40, 10},
      {IDC_LEFT_SIDEWALK, ControlKind::Edit, L"", kNumber, 52, 102, 50, 13},
      {0xffff, ControlKind::Static, L"右人行道", kLabel, 130, 104, 40, 10},
      {IDC_RIGHT_SIDEWALK, ControlKind::Edit, L"", kNumber, 172, 102, 50, 13},
      {IDC_TOGGLE, ControlKind::PushButton, L"圆切角参数>>", kButton, 172, 120, 76, 14},
      {0xffff, ControlKind::Static, L"交叉口类型", kLabel, 10, 146, 44, 10},
      {IDC_CROSSING_TYPE, ControlKind::ComboBox, L"", kList, 56, 144, 90, 80,
       {L"不作处理", L"仅交叉处理", L"内圆外圆", L"内圆外切", L"内切外切"}},
      {IDC_CROSSING_SLIDES, ControlKind::PushButton, L"...", kButton, 150, 144, 16, 13},
      {0xffff, ControlKind::Static, L"交叉口的 缘石半径", kLabel, 10, 164, 70, 10},
      {IDC_JUNCTION_KERB, ControlKind::Edit, L"", kNumber, 82, 162, 40, 13},
      {0xffff, ControlKind::Static, L"交叉口的 红线半径", kLabel, 130, 164, 70, 10},
      {IDC_JUNCTION_RED_LINE, ControlKind::Edit, L"", kNumber, 202, 162, 40, 13},
      {0xffff, ControlKind::Static, L"转角类型", kLabel, 10, 184, 44, 10},
      {IDC_CORNER_TYPE, ControlKind::ComboBox, L"", kList, 56, 182, 90, 100,
       {L"内中外均尖角", L"外尖内圆角中尖", L"外尖内圆角中圆", L"内中外均圆角", L"外尖内切角中尖", L"外尖内切角中切",
        L"内中外均切角", L"外内切角中尖"}},
      {IDC_CORNER_SLIDES, ControlKind::PushButton, L"...", kButton, 150, 182, 16, 13},
      {0xffff, ControlKind::Static, L"转角的 中线半径", kLabel, 10, 202, 60, 10},
      {IDC_CORNER_CENTRE, ControlKind::Edit, L"", kNumber, 72, 200, 36, 13},
      {0xffff, ControlKind::Static, L"转角的 缘石半径", kLabel, 112, 202, 60, 10},
      {IDC_CORNER_KERB, ControlKind::Edit, L"", kNumber, 172, 200, 36, 13},
      {0xffff, ControlKind::Static, L"转角的 红线半径", kLabel, 10, 220, 60, 10},
      {IDC_CORNER_RED_LINE, ControlKind::Edit, L"", kNumber, 72, 218, 36, 13},
      {0xffff, ControlKind::Static, L"中线线宽", kLabel, 10, 242, 36, 10},
      {IDC_CENTRE_LINE, ControlKind::Edit, L"", kNumber, 48, 240, 30, 13},
      {0xffff, ControlKind::Static, L"车行线宽", kLabel, 86, 242, 36, 10},
      {IDC_CARRIAGEWAY_LINE, ControlKind::Edit, L"", kNumber, 124, 240, 30, 13},
      {0xffff, ControlKind::Static, L"人行线宽", kLabel, 162, 242, 36, 10},
      {IDC_SIDEWALK_LINE, ControlKind::Edit, L"", kNumber, 200, 240, 30, 13},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDrawRoad::DoDataExchange(CDataExchange* pDX) {
  CExpandingDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TIME, m_listTime);
  DDX_Control(pDX, IDC_TYPE, m_listType);
  DDX_Control(pDX, IDC_GRADE, m_listGrade);
  DDX_Control(pDX, IDC_CROSSING_TYPE, m_listCrossing);
  DDX_Control(pDX, IDC_CORNER_TYPE, m_listCorner);
  DDX_Control(pDX, IDC_SYMMETRIC, m_checkSymmetric);
  DDX_Control(pDX, IDC_TOTAL, m_editTotal);
  DDX_Control(pDX, IDC_LEFT_CARRIAGEWAY, m_editLeftCarriageway);
  DDX_Control(pDX, IDC_RIGHT_CARRIAGEWAY, m_editRightCarriageway);
  DDX_Control(pDX, IDC_LEFT_SIDEWALK, m_editLeftSidewalk);
  DDX_Control(pDX, IDC_RIGHT_SIDEWALK, m_editRightSidewalk);
  DDX_Control(pDX, IDC_JUNCTION_KERB, m_editJunctionKerb);
  DDX_Control(pDX, IDC_JUNCTION_RED_LINE, m_editJunctionRedLine);
  DDX_Control(pDX, IDC_CORNER_CENTRE, m_editCornerCentre);
  DDX_Control(pDX, IDC_CORNER_KERB, m_editCornerKerb);
  DDX_Control(pDX, IDC_CORNER_RED_LINE, m_editCornerRedLine);
  DDX_Control(pDX, IDC_CENTRE_LINE, m_editCentreLine);
  DDX_Control(pDX, IDC_CARRIAGEWAY_LINE, m_editCarriagewayLine);
  DDX_Control(pDX, IDC_SIDEWALK_LINE, m_editSidewalkLine);
}

LRESULT CDlgDrawRoad::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  OnLButtonDownMoveDialog(*this, static_cast<UINT>(wParam), CPoint(LOWORD(lParam), HIWORD(lParam)));
  return 0;
}

// Lets the field tables reach the edit members by id. An id without a case falls through to the
// sidewalk line width, so a new field needs its own case.
CNumEdit& CDlgDrawRoad::Edit(int id) {
  switch (id) {
    case IDC_TOTAL: return m_editTotal;
    case IDC_LEFT_CARRIAGEWAY: return m_editLeftCarriageway;
    case IDC_RIGHT_CARRIAGEWAY: return m_editRightCarriageway;
    case IDC_LEFT_SIDEWALK: return m_editLeftSidewalk;
    case IDC_RIGHT_SIDEWALK: return m_editRightSidewalk;
    case IDC_JUNCTION_KERB: return m_editJunctionKerb;
    case IDC_JUNCTION_RED_LINE: return m_editJunctionRedLine;
    case IDC_CORNER_CENTRE: return m_editCornerCentre;
    case IDC_CORNER_KERB: return m_editCornerKerb;
    case IDC_CORNER_RED_LINE: return m_editCornerRedLine;
    case IDC_CENTRE_LINE: return m_editCentreLine;
    case IDC_CARRIAGEWAY_LINE: return m_editCarriagewayLine;
    default: return m_editSidewalkLine;
  }
}

// Same lookup for the lists; an id without a case gives the corner list.
CComboBox& CDlgDrawRoad::List(int id) {
  switch (id) {
    case IDC_TIME: return m_listTime;
    case IDC_TYPE: return m_listType;
    case IDC_GRADE: return m_listGrade;
    case IDC_CROSSING_TYPE: return m_listCrossing;
    default: return m_listCorner;
  }
}

// Needs m_nUnitFlag from the drawing and savedUnitFlag from the last confirmed dialog, so
// OnInitDialog sets both before the first call.
double CDlgDrawRoad::ConvertUnit(double value) const {
  return ConvertRememberedValue(value, RoadDocData().savedUnitFlag, m_nUnitFlag);
}

BOOL CDlgDrawRoad::OnInitDialog() {
  CExpandingDialog::OnInitDialog();
  if (CWnd* parent = GetParent()) {
    SetIcon(parent->GetIcon(TRUE), TRUE);
    SetIcon(parent->GetIcon(FALSE), FALSE);
  }
  // The dialog opens as symmetric each time; StoreValues does not save this box.
  m_checkSymmetric.SetCheck(BST_CHECKED);
  int scale = 1000;
  GetDrawingScale(scale, m_nUnitFlag);
  CDocData& settings = RoadDocData();
  CString text;
  // A stored unit flag replaces the one in the settings before any length is restored, since
  // ConvertUnit reads it.
  if (GetDialogData(L"ROADUNIT", text)) settings.savedUnitFlag = IntOf(text);

  if (GetDialogData(L"ROADTIME", text)) settings.roadTime = IntOf(text);
  m_listTime.SetCurSel(settings.roadTime);
  if (GetDialogData(L"ROADTYPE", text)) settings.roadType = IntOf(text);
  m_listType.SetCurSel(settings.roadType);
  // The grade list depends on the type, so it is filled before the stored grade index is selected
  // in it.
  FillGrades(settings.roadType);
  if (GetDialogData(L"ROADGRADE", text)) settings.roadGrade = IntOf(text);
  m_listGrade.SetCurSel(settings.roadGrade);
  // The standard widths are the starting values; remembered ones overwrite them further down.
  WriteStandardWidths(settings.roadType, settings.roadGrade);
  if (GetDialogData(L"ROADACROSSTYPE", text)) settings.crossingType = IntOf(text);
  m_listCrossing.SetCurSel(settings.crossingType);
  if (GetDialogData(L"ROADCORNERTYPE", text)) settings.cornerType = IntOf(text);
  m_listCorner.SetCurSel(settings.cornerType);

  for (const RadiusField& field : kRadii) {
    // A radius never stored is the settings' own, in the units of the drawing its dialog was last confirmed in
    // (metres at first): it is shown in this drawing's units, as a stored one is.
    double radius = ConvertUnit(settings.*field.member);
    if (GetDialogData(field.key, text)) radius = settings.*field.member = ConvertUnit(TextValue(text));
    // Radii are shown as whole numbers, cut toward zero: 7.5 appears as 7.
    Edit(field.id).SetWindowText(IntText(static_cast<int>(radius)));
  }

  // An empty total means that no widths have been remembered, and the standard ones written above
  // stay.
  if (!settings.widthTexts[4].IsEmpty()) {
    for (size_t i = 0; i < std::size(kWidths); ++i) {
      // A stored text is converted to this drawing's units and written with %G, which drops
      // trailing zeros: 9.0 becomes 9.
      if (GetDialogData(kWidths[i].key, text)) settings.widthTexts[i].Format(L"%G", ConvertUnit(TextValue(text)));
      Edit(kWidths[i].id).SetWindowText(settings.widthTexts[i]);
    }
  }

  for (const LineWidthField& field : kLineWidths) {
    if (GetDialogData(field.key, text)) settings.*field.member = TextValue(text);
    Edit(field.id).SetValue(settings.*field.member);
  }
  CenterWindow();
  return TRUE;
}

// Refilling clears the selection, so callers select a grade afterwards.
void CDlgDrawRoad::FillGrades(int type) {
  m_listGrade.ResetContent();
  for (const wchar_t* grade : RoadGradesOfType(type)) m_listGrade.AddString(grade);
}

void CDlgDrawRoad::WriteStandardWidths(int type, int grade) {
  const auto& rows = kStandardWidths[RoadTypeRow(type)];
  // A grade of -1 (nothing selected) or one past the end takes the last row, so the lookup stays
  // inside the table: with four grades, index 4 gives the fourth.
  const StandardWidths& row = grade >= 0 && grade < static_cast<int>(rows.size()) ? rows[grade] : rows.back();
  const wchar_t* const* texts = m_nUnitFlag == 0 ? row.metres : row.millimetres;
  // Setting an edit's text raises EN_CHANGE, and in a symmetric road OnLeftCarriagewayChange then
  // recalculates the right side and the sidewalks from the old total. Those fields are written
  // after it, so the standard texts are what remains.
  m_editLeftCarriageway.SetWindowText(texts[0]);
  m_editRightCarriageway.SetWindowText(texts[0]);
  m_editLeftSidewalk.SetWindowText(texts[1]);
  m_editRightSidewalk.SetWindowText(texts[1]);
  m_editTotal.SetWindowText(texts[2]);
}

void CDlgDrawRoad::OnTypeChange() {
  const int type = m_listType.GetCurSel();
  FillGrades(type);
  // The refilled list has no selection; the first grade is chosen and its widths, row 0, are
  // written to match.
  m_listGrade.SetCurSel(0);
  WriteStandardWidths(type, 0);
}

void CDlgDrawRoad::OnGradeChange() { WriteStandardWidths(m_listType.GetCurSel(), m_listGrade.GetCurSel()); }

// The centre line's radius is the kerb radius plus the mean carriageway width: kerb 10 with
// carriageways 3.5 and 4.5 gives 10 + 4 = 14.
void CDlgDrawRoad::UpdateCornerCentreRadius() {
  m_editCornerCentre.SetValue(m_editCornerKerb.GetValue() +
                              (m_editLeftCarriageway.GetValue() + m_editRightCarriageway.GetValue()) / 2);
}

// The red line's radius is the kerb radius less the mean sidewalk width, never below zero: kerb 15
// with sidewalks of 3 gives 12, kerb 2 with sidewalks of 5 gives 0.
void CDlgDrawRoad::UpdateRedLineRadii() {
  const double half = (m_editLeftSidewalk.GetValue() + m_editRightSidewalk.GetValue()) / 2;
  m_editJunctionRedLine.SetValue(std::max(0.0, m_editJunctionKerb.GetValue() - half));
  m_editCornerRedLine.SetValue(std::max(0.0, m_editCornerKerb.GetValue() - half));
}

// Shares what the total leaves after one pair of equal widths between the other pair: total 30
// with 12 taken on each side gives (30 - 24) / 2 = 3 each. When taken is more than half the total
// the result is negative; Act then refuses the widths, because that pair alone exceeds the total.
void CDlgDrawRoad::SplitRestInto(CNumEdit& first, CNumEdit& second, double taken) {
  const double each = (m_editTotal.GetValue() - 2 * taken) / 2;
  first.SetValue(each);
  second.SetValue(each);
}

// Runs at each keystroke, so the other fields pass through intermediate values. With total 30,
// typing 12 first gives sidewalks of 14 for the 1 and then 3 for the 12.
void CDlgDrawRoad::OnLeftCarriagewayChange() {
  const double left = m_editLeftCarriageway.GetValue();
  // While the field is cleared for a new number, the other fields keep their values.
  if (left < kPositive) return;
  if (Symmetric()) {
    m_editRightCarriageway.SetValue(left);
    SplitRestInto(m_editLeftSidewalk, m_editRightSidewalk, left);
  }
  UpdateCornerCentreRadius();
}

// Only the corner radius follows the typing here; the left side is matched when the field loses
// the focus.
void CDlgDrawRoad::OnRightCarriagewayChange() {
  if (m_editRightCarriageway.GetValue() >= kPositive) UpdateCornerCentreRadius();
}

// In a symmetric road the right value now becomes the left one too, and the sidewalks take the
// rest of the total: total 30 and right 10 leave 5 each.
void CDlgDrawRoad::OnRightCarriagewayKillFocus() {
  if (!Symmetric()) return;
  const double right = m_editRightCarriageway.GetValue();
  m_editLeftCarriageway.SetValue(right);
  SplitRestInto(m_editLeftSidewalk, m_editRightSidewalk, right);
}

// Sidewalk widths enter the red line radii only; the corner's centre radius depends on the
// carriageways.
void CDlgDrawRoad::OnLeftSidewalkChange() {
  if (m_editLeftSidewalk.GetValue() >= kPositive) UpdateRedLineRadii();
}

// Here the sidewalk is kept and the carriageways take the rest: total 30 and sidewalk 3 give 12
// each. Splitting back from 12 gives 3 again, so the carriageway handler arrives at the same
// widths.
void CDlgDrawRoad::OnLeftSidewalkKillFocus() {
  if (!Symmetric()) return;
  const double left = m_editLeftSidewalk.GetValue();
  m_editRightSidewalk.SetValue(left);
  SplitRestInto(m_editLeftCarriageway, m_editRightCarriageway, left);
}

void CDlgDrawRoad::OnRightSidewalkChange() {
  if (m_editRightSidewalk.GetValue() >= kPositive) UpdateRedLineRadii();
}

// The same rule with the right sidewalk as the source, so the side edited last decides both.
void CDlgDrawRoad::OnRightSidewalkKillFocus() {
  if (!Symmetric()) return;
  const double right = m_editRightSidewalk.GetValue();
  m_editLeftSidewalk.SetValue(right);
  SplitRestInto(m_editLeftCarriageway, m_editRightCarriageway, right);
}

// Changes the junction's red line only; the corner has a kerb radius of its own.
void CDlgDrawRoad::OnJunctionKerbChange() {
  const double half = (m_editLeftSidewalk.GetValue() + m_editRightSidewalk.GetValue()) / 2;
  m_editJunctionRedLine.SetValue(std::max(0.0, m_editJunctionKerb.GetValue() - half));
}

void CDlgDrawRoad::OnCornerKerbChange() {
  UpdateCornerCentreRadius();
  const double half = (m_editLeftSidewalk.GetValue() + m_editRightSidewalk.GetValue()) / 2;
  m_editCornerRedLine.SetValue(std::max(0.0, m_editCornerKerb.GetValue() - half));
}

// Offers a list's items as slides and selects the chosen one in the list. Each item's text plus
// .sld is its slide's file name, so the texts link the list and the picker in both directions.
void CDlgDrawRoad::PickFromSlides(CComboBox& list, const wchar_t* caption) {
  CString folder;
  GetInstallPath(folder);
  // Appended without a separator, so the install path has to end in a backslash already.
  folder += L"示例\\";
  CDlgShowSlide picker(this);
  for (int i = 0; i < list.GetCount(); ++i) {
    CString item;
    list.GetLBText(i, item);
    picker.m_names.Add(item + L".sld");
  }
  CString current;
  list.GetWindowText(current);
  picker.m_strFolder = folder;
  picker.m_strInitName = current + L".sld";
  picker.m_strCaption = caption;
  picker.m_strLabel = L"当前类型:";
  // Stays in place until the method returns, and so covers the whole run of the picker.
  RoadResourceScope resources;
  // A cancelled picker leaves the list's selection as it was.
  if (picker.DoModal() != IDOK) return;
  // Takes off the four characters of .sld; the max keeps the length from going negative for a
  // shorter name.
  const CString chosen = picker.m_strSelName.Left(std::max(0, picker.m_strSelName.GetLength() - 4));
  for (int i = 0; i < list.GetCount(); ++i) {
    CString item;
    list.GetLBText(i, item);
    // An item matches when it begins with the chosen name, whatever the case. The length test
    // comes first, so a shorter item is passed over, and the first match ends the search.
    if (item.GetLength() < chosen.GetLength() || item.Left(chosen.GetLength()).CompareNoCase(chosen) != 0) continue;
    list.SetCurSel(i);
    return;
  }
}

void CDlgDrawRoad::OnCrossingSlides() { PickFromSlides(m_listCrossing, L"选择交叉口类型"); }

void CDlgDrawRoad::OnCornerSlides() { PickFromSlides(m_listCorner, L"选择转角类型"); }

// The action code goes to the caller in m_nAction: 1 for drawing, 2 for converting lines, while 0
// marks refused widths.
void CDlgDrawRoad::OnDraw() { Act(1); }

void CDlgDrawRoad::OnConvert() { Act(2); }

// Writes the fields to three places: the shared settings, the stored dialog data and the result
// members. Act calls it before checking the widths, so refused values are remembered as well.
void CDlgDrawRoad::StoreValues() {
  CDocData& settings = RoadDocData();
  // The lengths saved below are in this drawing's units, so the flag is saved with them; the next
  // opening converts from it.
  settings.savedUnitFlag = m_nUnitFlag;
  SetDialogData(L"ROADUNIT", IntText(m_nUnitFlag));
  const ListField lists[] = {{IDC_TIME, &CDocData::roadTime, L"ROADTIME"},
                             {IDC_TYPE, &CDocData::roadType, L"ROADTYPE"},
                             {IDC_GRADE, &CDocData::roadGrade, L"ROADGRADE"}};
  for (const ListField& field : lists) {
    settings.*field.member = List(field.id).GetCurSel();
    SetDialogData(field.key, IntText(settings.*field.member));
  }
  // An index names a grade only together with its type, so the text is handed out as well.
  m_listGrade.GetWindowText(m_strGrade);
  // Reads a field as a width without sign: -12 counts as 12, and a text that is not a number as 0.
  auto absolute = [](CWnd& edit) {
    CString text;
    edit.GetWindowText(text);
    return std::fabs(TextValue(text));
  };
  m_dTotalWidth = absolute(m_editTotal);
  m_dLeftCarriageway = absolute(m_editLeftCarriageway);
  m_dLeftSidewalk = absolute(m_editLeftSidewalk);
  m_dRightCarriageway = absolute(m_editRightCarriageway);
  m_dRightSidewalk = absolute(m_editRightSidewalk);
  m_nCrossingType = settings.crossingType = m_listCrossing.GetCurSel();
  SetDialogData(L"ROADACROSSTYPE", IntText(m_nCrossingType));
  m_nCornerType = settings.cornerType = m_listCorner.GetCurSel();
  SetDialogData(L"ROADCORNERTYPE", IntText(m_nCornerType));
  for (const RadiusField& field : kRadii) {
    CString text;
    Edit(field.id).GetWindowText(text);
    // The stored data keeps the text as it stands in the field, while the settings get its
    // absolute value.
    SetDialogData(field.key, text);
    settings.*field.member = std::fabs(TextValue(text));
  }
  CString total;
  m_editTotal.GetWindowText(total);
  // With the total left empty, the widths remembered earlier are kept, and widthTexts[4] is not
  // overwritten with an empty text, which OnInitDialog would take as nothing remembered.
  if (!total.IsEmpty()) {
    for (size_t i = 0; i < std::size(kWidths); ++i) {
      Edit(kWidths[i].id).GetWindowText(settings.widthTexts[i]);
      SetDialogData(kWidths[i].key, settings.widthTexts[i]);
    }
  }
  for (const LineWidthField& field : kLineWidths) {
    CNumEdit& edit = Edit(field.id);
    settings.*field.member = std::fabs(edit.GetValue());
    CString text;
    edit.GetWindowText(text);
    SetDialogData(field.key, text);
  }
}

void CDlgDrawRoad::Act(int action) {
  m_nAction = action;
  // Must come before the check, because it fills the width members that are summed below.
  StoreValues();
  const double parts = m_dLeftCarriageway + m_dRightCarriageway + m_dLeftSidewalk + m_dRightSidewalk;
  // The parts may be less than the total but not more: 12 + 12 + 3 + 3 fits a total of 30, while
  // sidewalks of 4 make 32 and are refused.
  if (parts > m_dTotalWidth) {
    // Takes back the action set above, so that closing the dialog after a refusal does not leave a
    // draw or convert request behind.
    m_nAction = 0;
    // The dialog stays open on the total width; the user is told why, not left to guess.
    CString why;
    why.Format(L"总宽度 %G 小于左右车道与左右人行道宽度之和 %G，请加大总宽度或减小车道、人行道宽度!", m_dTotalWidth, parts);
    MessageBox(why, L"道路绘制对话框", MB_OK | MB_ICONEXCLAMATION);
    m_editTotal.SetFocus();
    // Selects the whole text, so the next number typed replaces the total.
    m_editTotal.SetSel(0, -1);
    return;
  }
  // Both actions end with IDOK; m_nAction tells them apart.
  EndDialog(IDOK);
}
