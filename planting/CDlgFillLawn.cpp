/*
 * Asks for a stipple density and a step-back value and hands both to the caller in the public
 * members density and stepBack. The list opens on the density kept in the shared TarvoSoftData
 * record, and OK writes the new choice back there, so the next opening starts from it. The
 * step-back is not remembered: its box restarts at 0.0. Cancel leaves the record and the members
 * as they were.
 */
#include "planting/CDlgFillLawn.h"

#include "common/dialog_frame.h"
#include "planting/AsdkDataManager.h"
#include "planting/density_list.h"
#include "planting/resource.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/window_styles.h"

CDlgFillLawn::CDlgFillLawn(CWnd* pParent) : CAcUiDialog(IDD_FILLLAWN, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgFillLawn::OnLButtonDownMessage);
}

void CDlgFillLawn::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_FILLLAWN;
  t.caption = L"填充草坪";
  t.cx = 150;
  t.cy = 76;
  t.controls = {
      {0xffff, ControlKind::Static, L"草坪密度:", kChild, 10, 10, 40, 10},
      {IDC_FILLLAWN_DENSITY, ControlKind::ComboBox, L"", kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 55,
       8, 85, 80},
      {0xffff, ControlKind::Static, L"回退值:", kChild, 10, 30, 40, 10},
      {IDC_FILLLAWN_STEPBACK, ControlKind::Edit, L"0.0", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 55, 28,
       85, 12},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 20, 52, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 80, 52, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgFillLawn::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FILLLAWN_STEPBACK, m_stepBackEdit);
  DDX_Control(pDX, IDC_FILLLAWN_DENSITY, m_densityList);
}

LRESULT CDlgFillLawn::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgFillLawn::OnInitDialog() {
  // The base call has to come first, because its data exchange binds the list and edit members to
  // their windows; the list must then be filled before an entry can be selected.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  FillDensityList(m_densityList);
  SelectDensity(m_densityList, TarvoSoftData().lawnDensity);
  m_stepBackEdit.SetWindowText(L"0.0");
  CenterWindow();
  return TRUE;
}

void CDlgFillLawn::OnOK() {
  density = ReadDensity(m_densityList);
  TarvoSoftData().lawnDensity = density;
  stepBack = m_stepBackEdit.GetValue();
  EndDialog(IDOK);
}
