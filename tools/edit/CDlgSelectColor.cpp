/*
 * Lets the user pick a colour from a combo and hands it back in m_nColorIndex, which also decides
 * the colour shown at the start. The field changes only in OnOK, so after a cancel it still holds
 * the starting colour.
 */
#include "tools/edit/CDlgSelectColor.h"

#include "common/dialog_frame.h"
#include "tools/frame/ToolsResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

CDlgSelectColor::CDlgSelectColor(CWnd* pParent) : CDialog(IDD, pParent) {
  SetTemplateModule(ToolsResources());
  MapMessage(WM_LBUTTONDOWN, &CDlgSelectColor::OnLButtonDownMessage);
}

void CDlgSelectColor::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"选择颜色";
  t.cx = 150;
  t.cy = 50;
  t.controls = {
      {IDC_COLOR, ControlKind::ComboBox, L"", kChild | WS_VSCROLL | CBS_DROPDOWNLIST, 10, 10, 80, 100},
      {IDOK, ControlKind::PushButton, L"确定", kChild | BS_DEFPUSHBUTTON, 98, 9, 44, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgSelectColor::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDC_COLOR, m_comboColor);
}

BOOL CDlgSelectColor::OnInitDialog() {
  CDialog::OnInitDialog();
  TakeParentIcons(*this);
  // The combo is bound to its control by DoDataExchange during the base OnInitDialog, so it is
  // used only after that call. A colour missing from the list is added first, because a negative
  // item would leave nothing selected.
  int item = m_comboColor.FindItemByColorIndex(m_nColorIndex);
  if (item < 0) item = m_comboColor.AddColorToMRU(m_nColorIndex);
  m_comboColor.SetCurSel(item);
  return TRUE;
}

void CDlgSelectColor::OnOK() {
  m_nColorIndex = m_comboColor.GetCurrentItemColorIndex();
  EndDialog(IDOK);
}

LRESULT CDlgSelectColor::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}
