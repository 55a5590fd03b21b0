/*
 * Holds what road dialogs with a type and grade choice share: the controls, the link between the
 * two lists, and the passage to and from the settings record. The grade list depends on the type,
 * so it is refilled when the stored type is shown and when the user changes it. The record keeps
 * both as list positions, and a grade position has a meaning only together with its type. Derived
 * dialogs call ShowStoredGrade themselves, after the controls are bound.
 */
#include "roads/annotation/CRoadGradeDialog.h"

#include <vector>

#include "roads/model/CDocData.h"
#include "roads/model/RoadGrades.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

CRoadGradeDialog::CRoadGradeDialog(UINT templateId, CWnd* pParent)
    : CExpandingDialog(templateId, pParent, IDC_FRAME, IDC_TOGGLE, L"分级>>", L"分级<<", TRUE) {
  // Must be set before DoModal, which is when the template is looked up and the window created.
  SetTemplateModule(RoadResources());
  MapControl(CBN_SELCHANGE, IDC_TYPE, &CRoadGradeDialog::OnSelchangeRoadType);
}

void CRoadGradeDialog::AddGradeControls(DialogTemplate& t, int buttonsY, int groupY, const wchar_t* typeLabel,
                                        const wchar_t* gradeLabel, int gradeButtonId, const wchar_t* gradeButtonText) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  const std::vector<ControlTemplate> controls = {
      {IDC_TOGGLE, ControlKind::PushButton, L"分级>>", kButton, 7, buttonsY, 50, 14},
      {IDC_ALL, ControlKind::PushButton, L"全部", kButton | BS_DEFPUSHBUTTON, 72, buttonsY, 50, 14},
      {IDC_SELECT, ControlKind::PushButton, L"选择", kButton, 129, buttonsY, 50, 14},
      {0xffff, ControlKind::GroupBox, L"分级筛选填充", kChild, 7, groupY, 172, 42},
      {0xffff, ControlKind::Static, typeLabel, kChild, 13, groupY + 13, 38, 10},
      {IDC_TYPE, ControlKind::ComboBox, L"", kList, 52, groupY + 11, 60, 60, {L"公路型", L"城市型", L"居住型"}},
      {0xffff, ControlKind::Static, gradeLabel, kChild, 13, groupY + 28, 38, 10},
      {IDC_GRADE, ControlKind::ComboBox, L"", kList, 52, groupY + 26, 60, 80},
      {gradeButtonId, ControlKind::PushButton, gradeButtonText, kButton, 124, groupY + 24, 50, 14},
  };
  t.controls.insert(t.controls.end(), controls.begin(), controls.end());
}

void CRoadGradeDialog::DoDataExchange(CDataExchange* pDX) {
  CExpandingDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TYPE, m_comboType);
  DDX_Control(pDX, IDC_GRADE, m_comboGrade);
}

void CRoadGradeDialog::FillGradeList(int roadType) {
  m_comboGrade.ResetContent();
  for (const wchar_t* grade : RoadGradesOfType(roadType)) m_comboGrade.AddString(grade);
}

void CRoadGradeDialog::ShowStoredGrade() {
  const CDocData& settings = RoadDocData();
  // SetCurSel sends no CBN_SELCHANGE, so the grade list is filled explicitly, and before its own
  // selection is set, because refilling clears that.
  m_comboType.SetCurSel(settings.roadType);
  FillGradeList(settings.roadType);
  m_comboGrade.SetCurSel(settings.roadGrade);
}

void CRoadGradeDialog::StoreGrade() {
  CDocData& settings = RoadDocData();
  settings.roadType = m_comboType.GetCurSel();
  settings.roadGrade = m_comboGrade.GetCurSel();
}

void CRoadGradeDialog::ShowColour(CAcUiTrueColorComboBox& combo, const AcCmColor& colour) {
  // A colour the list does not hold is not selected by the first call; adding it to the recent
  // colours gives the second call an entry to find.
  if (combo.SetColor(colour)) return;
  combo.AddColorToMRU(colour);
  combo.SetColor(colour);
}

void CRoadGradeDialog::OnSelchangeRoadType() {
  FillGradeList(m_comboType.GetCurSel());
  // The old position belonged to the other type's list, so the selection starts again at the first
  // grade.
  m_comboGrade.SetCurSel(0);
}

void CRoadGradeDialog::OnExpanded(BOOL expanded) {
  CExpandingDialog::OnExpanded(expanded);
  CString text;
  GetDlgItemText(IDC_TOGGLE, text);
  // The two buttons are shown only while the dialog is contracted. A template may lack them, as
  // that of CDlgViescenceDispose does; GetDlgItem then gives null and the step is skipped.
  const int show = text.Find(L">>") >= 0 ? SW_SHOW : SW_HIDE;
  if (CWnd* all = GetDlgItem(IDC_ALL)) all->ShowWindow(show);
  if (CWnd* select = GetDlgItem(IDC_SELECT)) select->ShowWindow(show);
}
