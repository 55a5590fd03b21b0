/*
 * Asks for a table name in a small dialog and leaves it, trimmed, in tableName. AddTemplate
 * registers the layout under the id the constructor passes on, so it has to run before the dialog
 * is shown.
 */
#include "tools/frame/CDlgAccessTN.h"

#include "common/dialog_frame.h"
#include "tools/frame/hatch_table_ids.h"
#include "ui/ddx.h"
#include "ui/resources.h"

CDlgAccessTN::CDlgAccessTN(CWnd* pParent) : CAcUiDialog(IDD_ACCESSTN, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgAccessTN::OnLButtonDownMessage);
}

void CDlgAccessTN::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_ACCESSTN;
  t.caption = L"导入Access表名";
  t.cx = 175;
  t.cy = 27;
  t.controls = {
      {IDC_ACCESS_NAME, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL, 7, 7,
       110, 13},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP, 122, 6, 46, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgAccessTN::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  // Ties the edit box to nameEdit_, through which OnOK reads the text.
  DDX_Control(pDX, IDC_ACCESS_NAME, nameEdit_);
}

LRESULT CDlgAccessTN::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgAccessTN::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  CenterWindow();
  return TRUE;
}

void CDlgAccessTN::OnOK() {
  CString name;
  nameEdit_.GetWindowText(name);
  name.Trim();
  // Returns before EndDialog, so the dialog stays open and tableName keeps its value.
  if (name.IsEmpty()) return korvelRefuseOk(nameEdit_, L"没有表名");
  tableName = name;
  EndDialog(IDOK);
}
