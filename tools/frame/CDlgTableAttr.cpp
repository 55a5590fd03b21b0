/*
 * Shows the stored table settings in a dialog and writes them back on OK. The settings live in
 * ToolsData(): OnInitDialog copies them into the controls and OnOK copies the controls back, so
 * cancelling leaves them as they were. A setting therefore needs four matching places: its control
 * in the template, its binding in DoDataExchange, and a line in each of those two methods. The
 * constructor names only the template's id, so AddTemplate has to register the template before the
 * dialog is opened.
 */
#include "tools/frame/CDlgTableAttr.h"

#include <cmath>
#include <cwchar>

#include "base/ArxText.h"
#include "common/dialog_frame.h"
#include "tools/frame/CDocData.h"
#include "tools/frame/hatch_table_ids.h"
#include "ui/ddx.h"
#include "ui/resources.h"

namespace {

// Two decimals are shown and OK reads the box back, so a stored 2.456 appears as 2.46 and is then
// stored as 2.46.
void ShowNumber(CEdit& edit, double value) {
  CString text;
  text.Format(L"%0.2f", value);
  edit.SetWindowText(text);
}

// Takes the leading number and drops its sign: "-3.5" gives 3.5, "12abc" gives 12, and an empty
// box gives 0.
double ReadNumber(const CEdit& edit) {
  CString text;
  edit.GetWindowText(text);
  return std::fabs(std::wcstod(text.GetString(), nullptr));
}

void ShowColour(CAcUiColorComboBox& combo, int index) {
  int item = combo.FindItemByColorIndex(index);
  // A colour the list does not hold yet is added to it first, so that there is an item to select.
  if (item < 0) item = combo.AddColorToMRU(index);
  combo.SetCurSel(item);
}

}  // namespace

CDlgTableAttr::CDlgTableAttr(CWnd* pParent) : CAcUiDialog(IDD_TABLEATTR, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgTableAttr::OnLButtonDownMessage);
}

void CDlgTableAttr::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP;
  // A drop-down list accepts no typing, so the user can only pick among the entries filled in by
  // OnInitDialog.
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD_TABLEATTR;
  t.caption = L"表格属性";
  t.cx = 267;
  t.cy = 123;
  // The labels share the id 0xffff because only the input controls are bound. For the combo boxes
  // the height of 100 includes the opened list.
  t.controls = {
      {0xffff, ControlKind::Static, L"表框线宽", kChild, 10, 12, 40, 10},
      {IDC_FRAME_WIDTH, ControlKind::Edit, L"", kEdit, 55, 10, 70, 13},
      {0xffff, ControlKind::Static, L"表格线宽", kChild, 10, 32, 40, 10},
      {IDC_GRID_WIDTH, ControlKind::Edit, L"", kEdit, 55, 30, 70, 13},
      {0xffff, ControlKind::Static, L"文字高度", kChild, 10, 52, 40, 10},
      {IDC_TEXT_HEIGHT, ControlKind::Edit, L"", kEdit, 55, 50, 70, 13},
      {0xffff, ControlKind::Static, L"文字样式", kChild, 10, 72, 40, 10},
      {IDC_TEXT_STYLE, ControlKind::ComboBox, L"", kList, 55, 70, 70, 100},
      {0xffff, ControlKind::Static, L"表框颜色", kChild, 140, 12, 40, 10},
      {IDC_FRAME_COLOR, ControlKind::ComboBox, L"", kList, 185, 10, 72, 100},
      {0xffff, ControlKind::Static, L"表格颜色", kChild, 140, 32, 40, 10},
      {IDC_GRID_COLOR, ControlKind::ComboBox, L"", kList, 185, 30, 72, 100},
      {0xffff, ControlKind::Static, L"文本颜色", kChild, 140, 52, 40, 10},
      {IDC_TEXT_COLOR, ControlKind::ComboBox, L"", kList, 185, 50, 72, 100},
      {0xffff, ControlKind::Static, L"数字样式", kChild, 140, 72, 40, 10},
      {IDC_NUMBER_STYLE, ControlKind::ComboBox, L"", kList, 185, 70, 72, 100},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP, 80, 100, 50, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 140, 100, 50, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgTableAttr::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FRAME_WIDTH, frameWidth_);
  DDX_Control(pDX, IDC_GRID_WIDTH, gridWidth_);
  DDX_Control(pDX, IDC_TEXT_HEIGHT, textHeight_);
  DDX_Control(pDX, IDC_FRAME_COLOR, frameColor_);
  DDX_Control(pDX, IDC_GRID_COLOR, gridColor_);
  DDX_Control(pDX, IDC_TEXT_COLOR, textColor_);
  DDX_Control(pDX, IDC_TEXT_STYLE, textStyle_);
  DDX_Control(pDX, IDC_NUMBER_STYLE, numberStyle_);
}

LRESULT CDlgTableAttr::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgTableAttr::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the control members; they cannot be filled
  // before it.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CToolsDataManager& data = ToolsData();
  ShowNumber(frameWidth_, data.m_dTableFrameWidth);
  ShowNumber(gridWidth_, data.m_dTableGridWidth);
  ShowColour(frameColor_, data.m_nTableFrameColor);
  ShowColour(gridColor_, data.m_nTableGridColor);
  ShowColour(textColor_, data.m_nTableTextColor);
  ShowNumber(textHeight_, data.m_dTableTextHeight);
  CStringArray styles;
  ArxText::Arx_GetCTextStyleNameArr(styles);
  for (INT_PTR k = 0; k < styles.GetSize(); ++k) {
    textStyle_.AddString(styles[k]);
    numberStyle_.AddString(styles[k]);
  }
  // The -1 starts the search at the first item. When no item begins with the stored name, nothing
  // is selected.
  textStyle_.SelectString(-1, data.m_strTableTextStyle);
  numberStyle_.SelectString(-1, data.m_strTableNumberStyle);
  CenterWindow();
  return TRUE;
}

void CDlgTableAttr::OnOK() {
  CToolsDataManager& data = ToolsData();
  data.m_dTableFrameWidth = ReadNumber(frameWidth_);
  data.m_dTableGridWidth = ReadNumber(gridWidth_);
  data.m_nTableFrameColor = frameColor_.GetCurrentItemColorIndex();
  data.m_nTableGridColor = gridColor_.GetCurrentItemColorIndex();
  data.m_nTableTextColor = textColor_.GetCurrentItemColorIndex();
  data.m_dTableTextHeight = ReadNumber(textHeight_);
  // For a drop-down list the window text is the selected item, so the style's name is stored and
  // not its position.
  textStyle_.GetWindowText(data.m_strTableTextStyle);
  numberStyle_.GetWindowText(data.m_strTableNumberStyle);
  // Ends the dialog without the base class's OnOK. The boxes were read above, and the data
  // exchange only binds controls.
  EndDialog(IDOK);
}
