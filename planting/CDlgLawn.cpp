/*
 * Offers a region mode and a density for a lawn, plus a picture that can be folded away.
 * CExpandingDialog handles the folding; this class supplies the controls, hands the two lists to
 * ShowRegionChoice at the start and lets TakeRegionChoice read them on OK. The caller finds the
 * result in the public members mode and density.
 */
#include "planting/CDlgLawn.h"

#include "common/dialog_frame.h"
#include "planting/AsdkDataManager.h"
#include "planting/density_list.h"
#include "planting/resource.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/window_styles.h"

CDlgLawn::CDlgLawn(CWnd* pParent)
    : CExpandingDialog(IDD_LAWN, pParent, IDC_LAWN_FRAME, IDC_LAWN_TOGGLE, L"示意图>>", L"示意图<<", TRUE) {
  MapCommand(IDC_LAWN_PICTURE, &CDlgLawn::OnPictureClicked);
  MapMessage(WM_LBUTTONDOWN, &CDlgLawn::OnLButtonDownMessage);
}

void CDlgLawn::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kDropList = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD_LAWN;
  t.caption = L"绘制草坪";
  t.cx = 160;
  t.cy = 170;
  // The frame ends at y 76 and the picture begins at y 82, which puts the picture outside the
  // contracted dialog. A control that must stay visible has to end above 76, as the buttons do at
  // 50 + 14 = 64.
  t.controls = {
      {IDC_LAWN_FRAME, ControlKind::Static, L"", kChild, 0, 0, 160, 76},
      {0xffff, ControlKind::GroupBox, L"绘制方式", kChild | BS_GROUPBOX, 7, 4, 70, 30},
      {IDC_LAWN_MODE, ControlKind::ComboBox, L"", kDropList, 13, 15, 58, 60, {L"点取", L"选择", L"绘制"}},
      {0xffff, ControlKind::GroupBox, L"草坪密度", kChild | BS_GROUPBOX, 83, 4, 70, 30},
      {IDC_LAWN_DENSITY, ControlKind::ComboBox, L"", kDropList, 89, 15, 58, 80},
      {IDC_LAWN_TOGGLE, ControlKind::PushButton, L"示意图>>", kChild | WS_TABSTOP, 13, 50, 58, 14},
      {IDOK, ControlKind::PushButton, L"绘制", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 89, 50, 58, 14},
      {IDC_LAWN_PICTURE, ControlKind::Picture, L"", kChild | SS_NOTIFY | WS_BORDER, 7, 82, 146, 82},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgLawn::DoDataExchange(CDataExchange* pDX) {
  CExpandingDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LAWN_MODE, m_modeList);
  DDX_Control(pDX, IDC_LAWN_DENSITY, m_densityList);
}

LRESULT CDlgLawn::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgLawn::OnInitDialog() {
  CExpandingDialog::OnInitDialog();
  TakeParentIcons(*this);
  ShowRegionChoice(m_modeList, m_densityList, mode, density);
  CenterWindow();
  return TRUE;
}

void CDlgLawn::OnPictureClicked() { OnOK(); }

void CDlgLawn::OnOK() {
  // A click on the picture arrives here too, so both ways of drawing return IDOK with the same
  // choice.
  TakeRegionChoice(m_modeList, m_densityList, mode, density);
  EndDialog(IDOK);
}
