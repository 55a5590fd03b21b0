/*
 * Asks which roads to plant and with which trees, and leaves the answer in m_nRoadChoice and
 * m_strGrade for the code that ran the dialog. The choice has two sources: the radio buttons while
 * the dialog is contracted, and the expanded state itself, which stands for planting by grade.
 * OnExpanded switches between the two, and OnPlace saves the tree list before it lets the dialog
 * end.
 */
#include "roads/annotation/CDlgViescenceDispose.h"

#include "roads/model/CDocData.h"
#include "ui/dialog_template.h"
#include "ui/window_styles.h"

CDlgViescenceDispose::CDlgViescenceDispose(CWnd* pParent) : CTreeListDialog(IDD, pParent) {
  MapCommand(IDC_ALL_ROADS, &CDlgViescenceDispose::OnAllRoads);
  MapCommand(IDC_PICK_ROADS, &CDlgViescenceDispose::OnPickRoads);
  MapCommand(IDC_PLACE, &CDlgViescenceDispose::OnPlace);
}

void CDlgViescenceDispose::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"绿化沿路布置";
  t.cx = 437;
  t.cy = 171;
  t.controls = {{IDC_FRAME, ControlKind::Static, L"", kChild, 2, 1, 435, 146}};
  AddTreeListControls(t, 6);
  const std::vector<ControlTemplate> rest = {
      {0xffff, ControlKind::Static, L"选择道路:", kChild, 250, 124, 40, 10},
      {IDC_ALL_ROADS, ControlKind::RadioButton, L"全部", kButton | WS_GROUP | BS_AUTORADIOBUTTON, 292, 123, 30, 12},
      {IDC_PICK_ROADS, ControlKind::RadioButton, L"选择", kButton | WS_GROUP | BS_AUTORADIOBUTTON, 326, 123, 30, 12},
      {IDC_TOGGLE, ControlKind::PushButton, L"分级>>", kButton, 250, 104, 50, 14},
      {IDC_PLACE, ControlKind::PushButton, L"布置", kButton | BS_DEFPUSHBUTTON, 372, 104, 55, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 372, 122, 55, 14},
      {0xffff, ControlKind::Static, L"道路类型:", kChild, 10, 154, 38, 10},
      {IDC_TYPE, ControlKind::ComboBox, L"", kList, 50, 152, 70, 60, {L"公路型", L"城市型", L"居住型"}},
      {0xffff, ControlKind::Static, L"道路等级:", kChild, 140, 154, 38, 10},
      {IDC_GRADE, ControlKind::ComboBox, L"", kList, 180, 152, 70, 80},
  };
  t.controls.insert(t.controls.end(), rest.begin(), rest.end());
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgViescenceDispose::DoDataExchange(CDataExchange* pDX) {
  CTreeListDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ALL_ROADS, m_radioAll);
  DDX_Control(pDX, IDC_PICK_ROADS, m_radioPick);
}

BOOL CDlgViescenceDispose::OnInitDialog() {
  CTreeListDialog::OnInitDialog();
  TakeParentIcons(*this);
  ShowStoredGrade();
  // Agrees with the initial m_nRoadChoice of 2; setting a check from code sends no click, so
  // OnPickRoads does not run here.
  m_radioPick.SetCheck(BST_CHECKED);
  m_trees.Open();
  CenterWindow();
  return TRUE;
}

void CDlgViescenceDispose::OnExpanded(BOOL expanded) {
  CTreeListDialog::OnExpanded(expanded);
  // The state is read from the toggle's caption, which shows >> while the dialog is contracted. On
  // contracting, the choice is taken from the radio buttons again: ticking all roads, expanding
  // and contracting gives 1, 3 and 1.
  CString text;
  GetDlgItemText(IDC_TOGGLE, text);
  const bool contracted = text.Find(L">>") >= 0;
  m_radioAll.ShowWindow(contracted ? SW_SHOW : SW_HIDE);
  m_radioPick.ShowWindow(contracted ? SW_SHOW : SW_HIDE);
  if (!contracted)
    m_nRoadChoice = 3;
  else
    m_nRoadChoice = m_radioAll.GetCheck() == BST_CHECKED ? 1 : 2;
}

// The two radio buttons lie in groups of their own; each handler keeps them exclusive.
void CDlgViescenceDispose::OnAllRoads() {
  const bool all = m_radioAll.GetCheck() == BST_CHECKED;
  m_nRoadChoice = all ? 1 : 2;
  m_radioPick.SetCheck(all ? BST_UNCHECKED : BST_CHECKED);
}

void CDlgViescenceDispose::OnPickRoads() {
  const bool pick = m_radioPick.GetCheck() == BST_CHECKED;
  m_nRoadChoice = pick ? 2 : 1;
  m_radioAll.SetCheck(pick ? BST_UNCHECKED : BST_CHECKED);
}

void CDlgViescenceDispose::OnPlace() {
  // A refused tree list returns first, so the dialog stays open and the stored grade is untouched.
  // The grade text is copied out while the combo box still has its window.
  if (!m_trees.SaveTreeList()) return;
  StoreGrade();
  m_comboGrade.GetWindowText(m_strGrade);
  EndDialog(IDOK);
}
