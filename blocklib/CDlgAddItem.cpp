/*
 * A small modal dialog that asks for one name. The caller sets m_nMode before showing it, since
 * OnInitDialog picks the title from it, and reads m_strName after IDOK. AddTemplate registers the
 * layout under the ID that the constructor passes to the base class.
 */
#include "blocklib/CDlgAddItem.h"

#include "blocklib/resource.h"
#include "blocklib/dialog_support.h"
#include "blocklib/library_tree.h"
#include "ui/ddx.h"

CDlgAddItem::CDlgAddItem(CWnd* pParent) : CAcUiDialog(IDD_ADDITEM, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgAddItem::OnLButtonDownMessage);
}

void CDlgAddItem::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_ADDITEM;
  t.caption = L"增加项目";
  t.cx = 162;
  t.cy = 66;
  // The group box has the ID 0xffff because no code looks it up.
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"输入名称:", kChild | BS_GROUPBOX, 7, 4, 148, 32},
      {IDC_NAME, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 14, 16, 134, 13},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 30, 44, 45, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 88, 44, 45, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgAddItem::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NAME, m_editName);
}

LRESULT CDlgAddItem::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgAddItem::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  // Any mode other than 2 gets the title for adding.
  SetWindowText(m_nMode == 2 ? L"修改名称" : L"增加项目");
  return TRUE;
}

void CDlgAddItem::OnOK() {
  CString name;
  m_editName.GetWindowText(name);
  // Returning without EndDialog keeps the dialog open and leaves m_strName as it was.
  if (name.IsEmpty()) return;
  m_strName = name;
  EndDialog(IDOK);
}
