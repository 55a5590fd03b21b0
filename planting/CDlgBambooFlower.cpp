/*
 * Asks for the way the region is given and for the bamboo density, using two drop-down lists.
 * Shared helpers carry the public members mode and density to the lists on opening and back on OK,
 * and the caller reads them after DoModal. The mode texts come with the template, while the
 * density list starts without entries there.
 */
#include "planting/CDlgBambooFlower.h"

#include "common/dialog_frame.h"
#include "planting/AsdkDataManager.h"
#include "planting/density_list.h"
#include "planting/resource.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/window_styles.h"

CDlgBambooFlower::CDlgBambooFlower(CWnd* pParent) : CAcUiDialog(IDD_BAMBOO, pParent) {}

void CDlgBambooFlower::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kDropList = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD_BAMBOO;
  t.caption = L"绘制竹类";
  t.cx = 160;
  t.cy = 64;
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"绘制方式", kChild | BS_GROUPBOX, 7, 4, 70, 30},
      {IDC_BAMBOO_MODE, ControlKind::ComboBox, L"", kDropList, 13, 15, 58, 60, {L"点取", L"选择", L"绘制"}},
      {0xffff, ControlKind::GroupBox, L"竹密度", kChild | BS_GROUPBOX, 83, 4, 70, 30},
      {IDC_BAMBOO_DENSITY, ControlKind::ComboBox, L"", kDropList, 89, 15, 58, 80},
      {IDOK, ControlKind::PushButton, L"绘制", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 24, 42, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 86, 42, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgBambooFlower::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BAMBOO_DENSITY, m_densityList);
  DDX_Control(pDX, IDC_BAMBOO_MODE, m_modeList);
}

BOOL CDlgBambooFlower::OnInitDialog() {
  // The base call comes first because its data exchange binds the two list members that
  // ShowRegionChoice works on.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  ShowRegionChoice(m_modeList, m_densityList, mode, density);
  CenterWindow();
  return TRUE;
}

void CDlgBambooFlower::OnOK() {
  // The lists are read before the dialog ends, while their windows still exist.
  TakeRegionChoice(m_modeList, m_densityList, mode, density);
  EndDialog(IDOK);
}
