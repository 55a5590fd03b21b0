/*
 * Shows a picked curve's road grade and width and writes changed ones back. OnSelect stores the
 * pick in m_picked, which the other handlers test before they enable the modify button or write
 * anything. OnModify first has MakeCenterLine replace a curve that is not yet a road centre line,
 * which also moves m_picked to the new entity, and then sets the grade and the width on it. The
 * highlight follows m_picked, so it is taken off before the id changes and when the dialog closes.
 */
#include "roads/model/CDlgAttrModify.h"

#include <cwchar>

#include "base/ArxArc.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "common/dialog_frame.h"
#include "db/entname.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "roads/model/RoadGrades.h"
#include "roads/model/RoadLayers.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "ui/resources.h"
#include "ui/window_styles.h"

namespace {

bool IsLineArcOrPolyline(AcDbObjectId id) {
  return ArxJudgeClass::Arx_JudgeIsAcDbLine(id) || ArxJudgeClass::Arx_JudgeIsAcDbArc(id) ||
         ArxJudgeClass::Arx_JudgeIsPolyline(id);
}

// An entity that cannot be opened as a curve counts as open, so MakeCenterLine then builds an open
// polyline.
bool IsClosedPolyline(AcDbObjectId id) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  return curve.openStatus() == Acad::eOk && curve->isClosed();
}

// The vertices and bulges of a line, an arc or a 2D or lightweight polyline; false when there are none.
bool ReadGeometry(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  points.removeAll();
  bulges.removeAll();
  if (ArxJudgeClass::Arx_JudgeIsAcDbLine(id)) {
    AcGePoint3d start, end;
    if (!ArxLine::Arx_GetLineSEPoint(id, start, end)) return false;
    points.append(start);
    points.append(end);
    // The arrays run in step, one bulge per vertex; both are zero because a line has no curved
    // span.
    bulges.append(0.0);
    bulges.append(0.0);
    return true;
  }
  if (ArxJudgeClass::Arx_JudgeIsAcDbArc(id)) {
    if (!ArxArc::Arx_TransArcToPolyline(id, points, bulges)) return false;
    // The end vertex needs a bulge as well; it is zero because no span leaves it.
    bulges.append(0.0);
    return true;
  }
  return ArxPolyline::Arx_TakeAllPLinePtArr(id, points, bulges) != 0;
}

}  // namespace

CDlgAttrModify::CDlgAttrModify(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  SetTemplateModule(RoadResources());
  MapCommand(IDC_SELECT, &CDlgAttrModify::OnSelect);
  MapCommand(IDC_MODIFY, &CDlgAttrModify::OnModify);
  MapControl(CBN_SELCHANGE, IDC_TYPE, &CDlgAttrModify::OnTypeChange);
  MapControl(CBN_SELCHANGE, IDC_GRADE, &CDlgAttrModify::OnValueChange);
  MapControl(EN_CHANGE, IDC_WIDTH, &CDlgAttrModify::OnValueChange);
}

void CDlgAttrModify::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"道路属性查询修改";
  t.cx = 180;
  t.cy = 110;
  t.controls = {
      {0xffff, ControlKind::Static, L"道路类型:", kChild, 10, 12, 44, 10},
      {IDC_TYPE, ControlKind::ComboBox, L"", kList, 58, 10, 110, 60, {L"公路型", L"城市型", L"居住型"}},
      {0xffff, ControlKind::Static, L"道路等级:", kChild, 10, 32, 44, 10},
      {IDC_GRADE, ControlKind::ComboBox, L"", kList, 58, 30, 110, 80},
      {0xffff, ControlKind::Static, L"道路总宽:", kChild, 10, 52, 44, 10},
      {IDC_WIDTH, ControlKind::Edit, L"", kChild | WS_TABSTOP | WS_BORDER, 58, 50, 110, 13},
      {IDC_SELECT, ControlKind::PushButton, L"选择", kButton, 10, 86, 48, 14},
      {IDC_MODIFY, ControlKind::PushButton, L"修改", kButton | BS_DEFPUSHBUTTON, 65, 86, 48, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 120, 86, 48, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgAttrModify::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SELECT, m_btnSelect);
  DDX_Control(pDX, IDC_MODIFY, m_btnModify);
  DDX_Control(pDX, IDC_TYPE, m_comboType);
  DDX_Control(pDX, IDC_GRADE, m_comboGrade);
  DDX_Control(pDX, IDC_WIDTH, m_editWidth);
}

BOOL CDlgAttrModify::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  // Nothing is picked yet, so there is nothing to write to.
  m_btnModify.EnableWindow(FALSE);
  return TRUE;
}

void CDlgAttrModify::OnDestroy() {
  if (!m_picked.isNull()) ArxEntity::Arx_UnHightAllEnt(m_picked);
  CAcUiDialog::OnDestroy();
}

// Emptying the list also drops its selection, so a caller that wants a grade shown must select it
// afterwards.
void CDlgAttrModify::FillGrades(int type) {
  m_comboGrade.ResetContent();
  for (const wchar_t* grade : RoadGradesOfType(type)) m_comboGrade.AddString(grade);
}

void CDlgAttrModify::SelectGradeInLists(const CString& grade) {
  // No grade matches nothing (an empty text would begin every item).
  if (grade.IsEmpty()) {
    FillGrades(2);
    return;
  }
  for (int type = 0; type < 3; ++type) {
    FillGrades(type);
    // Searching from -1 starts at the top of the list and accepts an item that begins with the
    // text, whatever its case. The first type with a match wins, and its grades stay in the list.
    if (m_comboGrade.SelectString(-1, grade) == CB_ERR) continue;
    m_comboType.SetCurSel(type);
    return;
  }
}

void CDlgAttrModify::OnSelect() {
  // The dialog is modal, so it gives the editor the input and hides while the user picks.
  // CompleteEditorCommand and the last ShowWindow undo this; the method has no early return, so
  // they are reached on each path.
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  AcDbObjectId picked;
  for (;;) {
    ads_name name;
    ads_point point;
    // Any answer but RTNORM, a cancel or a click on empty space included, ends the loop with a
    // null pick and so drops the earlier one. An entity of another kind only brings the prompt
    // back.
    if (acedEntSel(L"\n选择道路:", name, point) != RTNORM) break;
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk || !IsLineArcOrPolyline(id)) continue;
    picked = id;
    break;
  }
  // The old highlight goes before m_picked is overwritten, since afterwards its id would be lost.
  if (!m_picked.isNull()) ArxEntity::Arx_UnHightAllEnt(m_picked);
  m_picked = picked;
  const BOOL enable = m_picked.isNull() ? FALSE : TRUE;
  m_btnModify.EnableWindow(enable);
  m_comboType.EnableWindow(enable);
  m_comboGrade.EnableWindow(enable);
  if (m_picked.isNull()) {
    m_editWidth.SetWindowText(L"");
  } else {
    ArxEntity::Arx_HightAllEnt(m_picked);
    if (IsRoadCenterLine(m_picked)) {
      CString grade, width;
      GetRoadGrade(m_picked, grade);
      GetRoadWidth(m_picked, width);
      SelectGradeInLists(grade);
      CString text;
      // The width is kept as text; reading it as a number and writing it with %G drops trailing
      // zeros, so 30.00 shows as 30.
      text.Format(L"%G", std::wcstod(width.GetString(), nullptr));
      m_editWidth.SetWindowText(text);
    } else {
      // A curve that is not a road has no grade or width yet, so the fields are cleared and the
      // last road's values are not taken for its own.
      m_comboType.SetCurSel(-1);
      m_comboGrade.SetCurSel(-1);
      m_editWidth.SetWindowText(L"");
    }
  }
  ArxDraw::Arx_RefreshDisplay();
  CompleteEditorCommand(TRUE);
  ShowWindow(SW_SHOW);
}

void CDlgAttrModify::OnTypeChange() {
  FillGrades(m_comboType.GetCurSel());
  m_comboGrade.SetCurSel(0);
  if (!m_picked.isNull()) m_btnModify.EnableWindow(TRUE);
}

// A successful OnModify disables the button; a new grade or width makes it available again, but
// only while something is picked.
void CDlgAttrModify::OnValueChange() {
  if (!m_picked.isNull()) m_btnModify.EnableWindow(TRUE);
}

bool CDlgAttrModify::MakeCenterLine() {
  CreateRoadLayers();
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  // Fewer than two vertices make no span, and leaving here keeps the picked entity untouched.
  if (!ReadGeometry(m_picked, points, bulges) || points.length() < 2) return false;
  // A closed outline stays closed: its closing span is part of the road.
  const AcDbObjectId line = IsClosedPolyline(m_picked) ? ArxPolyline::Arx_CreateClosePolyine(points, bulges)
                                                        : ArxPolyline::Arx_CreatePolyine(points, bulges);
  if (line.isNull()) return false;
  ArxEntity::Arx_UnHightAllEnt(m_picked);
  // The original is erased only once its replacement exists, so a failed creation loses nothing.
  // m_picked must move to the new line straight after, because OnModify writes to it next.
  ArxEntity::Arx_EraseEntity(m_picked);
  m_picked = line;
  StyleRoadCenterLine(m_picked);
  return true;
}

void CDlgAttrModify::OnModify() {
  if (m_picked.isNull()) return;
  CString grade, width;
  m_comboGrade.GetWindowText(grade);
  m_editWidth.GetWindowText(width);
  // A plain curve is converted before anything is written; if that fails, neither grade nor width
  // is set.
  if (!IsRoadCenterLine(m_picked) && !MakeCenterLine()) return;
  // The width is written only after the grade succeeded, and a failure of either leaves the button
  // enabled for another try.
  if (SetRoadGrade(m_picked, grade) && SetRoadWidth(m_picked, width)) m_btnModify.EnableWindow(FALSE);
}

void ModifyRoadAttributes() {
  // Declared before the dialog, so it is still in place while the dialog runs and is destroyed
  // after it.
  RoadResourceScope resources;
  CDlgAttrModify dialog(acedGetAcadFrame());
  dialog.DoModal();
}
