/*
 * Edits the layout, text height and font used for schedule tables. The caller sets tableLayout and
 * tableTextHeight before opening the dialog and reads them after IDOK. OnOK alone writes them, so
 * a cancel leaves them and the text style as they were.
 */
#include "schedules/CDlgTreeScheduleSet.h"

#include "common/dialog_frame.h"
#include "common/text_styles.h"
#include "schedules/resource.h"
#include "common/style_font.h"
#include "ui/ddx.h"
#include "ui/resources.h"

CDlgTreeScheduleSet::CDlgTreeScheduleSet(CWnd* pParent) : CDialog(IDD_TREESCHEDULESET, pParent) {
  MapCommand(IDC_SINGLE_COLUMN, &CDlgTreeScheduleSet::OnSingleColumn);
  MapCommand(IDC_DOUBLE_COLUMN, &CDlgTreeScheduleSet::OnDoubleColumn);
  MapMessage(WM_LBUTTONDOWN, &CDlgTreeScheduleSet::OnLButtonDownMessage);
}

void CDlgTreeScheduleSet::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_TREESCHEDULESET;
  t.caption = L"表格格式";
  t.cx = 163;
  t.cy = 85;
  // Both radio buttons start a group of their own (WS_GROUP), so Windows does not clear one when
  // the other is chosen; OnSingleColumn and OnDoubleColumn do that. The labels share the id 0xffff
  // because no code addresses them.
  t.controls = {
      {IDC_SINGLE_COLUMN, ControlKind::RadioButton, L"表格单列", kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
       10, 8, 60, 12},
      {IDC_DOUBLE_COLUMN, ControlKind::RadioButton, L"表格双列", kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
       85, 8, 60, 12},
      {0xffff, ControlKind::Static, L"字高:", kChild, 10, 28, 25, 10},
      {IDC_TABLE_TEXT_HEIGHT, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP, 40, 26, 110, 13},
      {0xffff, ControlKind::Static, L"字体:", kChild, 10, 46, 25, 10},
      {IDC_TABLE_FONT, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 40, 44, 110, 100},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP, 30, 65, 50, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 90, 65, 50, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgTreeScheduleSet::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SINGLE_COLUMN, singleColumn_);
  DDX_Control(pDX, IDC_DOUBLE_COLUMN, doubleColumn_);
  DDX_Control(pDX, IDC_TABLE_TEXT_HEIGHT, heightEdit_);
  DDX_Control(pDX, IDC_TABLE_FONT, fontCombo_);
}

LRESULT CDlgTreeScheduleSet::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgTreeScheduleSet::OnInitDialog() {
  CDialog::OnInitDialog();
  TakeParentIcons(*this);
  // Any value other than "2", an empty one included, shows as a single column.
  const bool two = tableLayout == L"2";
  doubleColumn_.SetCheck(two ? BST_CHECKED : BST_UNCHECKED);
  singleColumn_.SetCheck(two ? BST_UNCHECKED : BST_CHECKED);
  heightEdit_.SetValue(tableTextHeight);
  FillFontListWithStyleFont(fontCombo_, L"绿化");
  CenterWindow();
  return TRUE;
}

// The automatic radio button has already checked itself when this runs, so the other one is set to
// the opposite state.
void CDlgTreeScheduleSet::OnSingleColumn() {
  doubleColumn_.SetCheck(singleColumn_.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

void CDlgTreeScheduleSet::OnDoubleColumn() {
  singleColumn_.SetCheck(doubleColumn_.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

void CDlgTreeScheduleSet::OnOK() {
  const double height = heightEdit_.GetValue();
  // Checked before anything is stored: 0.0005 is refused, while 0.001 passes. The return skips
  // EndDialog, so the members and the style stay unchanged.
  if (height < 0.001) return korvelRefuseOk(heightEdit_, L"字高不能小于0.001");
  tableTextHeight = height;
  tableLayout = doubleColumn_.GetCheck() == BST_CHECKED ? L"2" : L"1";
  CString font;
  fontCombo_.GetSelectedFont(font);
  // The style gets the new height together with the font, so tableTextHeight must be assigned
  // before this call.
  SetupTextStyle(L"绿化", font, tableTextHeight);
  EndDialog(IDOK);
}
