/*
 * Asks for a shadow angle and colour and writes both to the shared settings record. AddTemplate
 * registers the layout under the id that the constructor passes to the base class, OnInitDialog
 * sets the two lists, and OnOK reads them back. The member controls are tied to the combo boxes in
 * DoDataExchange, so they can be used only after the base OnInitDialog has run.
 */
#include "planting/CDlgTreeShadow.h"

#include <cwchar>

#include "common/dialog_frame.h"
#include "planting/AsdkDataManager.h"
#include "planting/resource.h"
#include "ui/ddx.h"

CDlgTreeShadow::CDlgTreeShadow(CWnd* pParent) : CAcUiDialog(IDD_TREESHADOW, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgTreeShadow::OnLButtonDownMessage);
}

void CDlgTreeShadow::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kDropList = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD_TREESHADOW;
  t.caption = L"树木阴影绘制";
  t.cx = 150;
  t.cy = 72;
  t.controls = {
      {0xffff, ControlKind::Static, L"阴影角度:", kChild, 7, 9, 38, 8},
      {IDC_TREESHADOW_ANGLE, ControlKind::ComboBox, L"", kDropList, 48, 7, 95, 120,
       {L"0", L"30", L"45", L"60", L"90", L"120", L"135", L"180", L"225", L"270", L"315"}},
      {0xffff, ControlKind::Static, L"阴影颜色:", kChild, 7, 29, 38, 8},
      {IDC_TREESHADOW_COLOR, ControlKind::ComboBox, L"", kDropList | CBS_OWNERDRAWFIXED, 48, 27, 95, 120},
      {IDOK, ControlKind::PushButton, L"开始", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 50, 50, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgTreeShadow::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TREESHADOW_ANGLE, m_angles);
  DDX_Control(pDX, IDC_TREESHADOW_COLOR, m_colour);
}

LRESULT CDlgTreeShadow::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgTreeShadow::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  // The list opens at "45" whatever angle was used last.
  m_angles.SetCurSel(2);
  const AcCmColor& colour = TarvoSoftData().treeShadowColor;
  // A colour missing from the list is added first, so that SetColor has an entry to select.
  if (m_colour.FindItemByColor(colour) < 0) m_colour.AddColorToMRU(colour);
  m_colour.SetColor(colour);
  CenterWindow();
  return TRUE;
}

void CDlgTreeShadow::OnOK() {
  CDocData& data = TarvoSoftData();
  CString angle;
  // With no selection the text stays empty and wcstol yields 0; the entry "45" yields 45.
  if (m_angles.GetCurSel() >= 0) m_angles.GetLBText(m_angles.GetCurSel(), angle);
  data.treeShadowAngle = static_cast<int>(std::wcstol(angle.GetString(), nullptr, 10));
  AcCmColor colour;
  // The stored colour is replaced only when the combo box yields one.
  if (m_colour.GetColor(colour)) data.treeShadowColor = colour;
  EndDialog(IDOK);
}
