/*
 * Edits the label text settings kept in the ToolsData() object. OnInitDialog copies the stored
 * values into the controls, and OnOK reads the controls back into the same object, so a cancelled
 * dialog changes nothing there. The font takes another way: it goes into a public member that the
 * caller reads after the dialog has closed.
 */
#include "tools/frame/CDlgFillDimSet.h"

#include "common/dialog_frame.h"
#include "common/style_font.h"
#include "tools/frame/CDocData.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

CDlgFillDimSet::CDlgFillDimSet(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgFillDimSet::OnLButtonDownMessage);
}

void CDlgFillDimSet::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"文字设置";
  t.cx = 287;
  t.cy = 76;
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"", kChild, 9, 3, 269, 52},
      {0xffff, ControlKind::Static, L"字体名:", kChild, 17, 17, 36, 10},
      {IDC_FONT, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 56, 15, 83, 299},
      {0xffff, ControlKind::Static, L"标注颜色:", kChild, 146, 17, 38, 10},
      {IDC_COLOR, ControlKind::ComboBox, L"", kList, 187, 15, 83, 268},
      {0xffff, ControlKind::Static, L"文字高度:", kChild, 17, 36, 38, 10},
      {IDC_HEIGHT, ControlKind::Edit, L"", kEdit, 56, 34, 83, 14},
      {0xffff, ControlKind::Static, L"标注线宽:", kChild, 146, 36, 38, 10},
      {IDC_WIDTH, ControlKind::Edit, L"", kEdit, 187, 34, 83, 14},
      {IDOK, ControlKind::PushButton, L"确定", kButton | BS_DEFPUSHBUTTON, 71, 60, 58, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 187, 60, 58, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgFillDimSet::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FONT, m_font);
  DDX_Control(pDX, IDC_COLOR, m_color);
  DDX_Control(pDX, IDC_HEIGHT, m_height);
  DDX_Control(pDX, IDC_WIDTH, m_width);
}

LRESULT CDlgFillDimSet::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgFillDimSet::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CToolsDataManager& settings = ToolsData();
  // AddColorToMRU returns the list position of the stored colour, which is what SetCurSel needs;
  // the colour index itself is no list position.
  m_color.SetCurSel(m_color.AddColorToMRU(settings.m_nAreaLabelColor));
  m_height.SetValue(settings.m_dAreaLabelHeight);
  m_width.SetValue(settings.m_nAreaLabelWidth);
  FillFontListWithStyleFont(m_font, L"面积统计");
  CenterWindow();
  return TRUE;
}

// The controls are read first, because the base OnOK at the end closes the dialog.
void CDlgFillDimSet::OnOK() {
  CToolsDataManager& settings = ToolsData();
  m_font.GetSelectedFont(m_strFontName);
  const double height = m_height.GetValue();
  // A height under 0.001, which takes in zero and negative numbers, would give unreadable text and
  // is replaced: 0 is stored as 4.0, while 2.5 stays 2.5.
  settings.m_dAreaLabelHeight = height < 0.001 ? 4.0 : height;
  settings.m_nAreaLabelColor = m_color.GetCurrentItemColorIndex();
  // The cast drops the fraction, so 35.7 is stored as 35.
  settings.m_nAreaLabelWidth = static_cast<int>(m_width.GetValue());
  CAcUiDialog::OnOK();
}
