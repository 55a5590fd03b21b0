/*
 * Asks for the code, name and colour of a new plot class and accepts them only when they pass its
 * checks. The caller sets m_bSubCode and m_strParentCode before the dialog opens, and reads the
 * three result strings after IDOK. A refused entry leaves the dialog open.
 */
#include "plots/CDlgCreatePlotNo.h"

#include "common/dialog_frame.h"
#include "plots/PlotResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"

namespace {

const PlotTemplateRegistration registration(&CDlgCreatePlotNo::AddTemplate);

}  // namespace

CDlgCreatePlotNo::CDlgCreatePlotNo(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgCreatePlotNo::OnLButtonDownMessage);
}

void CDlgCreatePlotNo::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"新建地块代号";
  t.cx = 144;
  t.cy = 121;
  t.controls = {
      {-1, ControlKind::GroupBox, L"", kChild, 7, 7, 130, 82},
      {-1, ControlKind::Static, L"地块代号", kChild, 15, 20, 36, 10},
      {IDC_CODE, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 55, 18, 74, 14},
      {-1, ControlKind::Static, L"地块名称", kChild, 15, 44, 36, 10},
      {IDC_NAME, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 55, 42, 74, 14},
      {-1, ControlKind::Static, L"地块颜色", kChild, 15, 68, 36, 10},
      {IDC_COLOR, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 55, 66, 74, 80},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 14, 98, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 80, 98, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgCreatePlotNo::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_CODE, m_editCode);
  DDX_Control(pDX, IDC_NAME, m_editName);
  DDX_Control(pDX, IDC_COLOR, m_colorBox);
}

BOOL CDlgCreatePlotNo::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  m_colorBox.SetCurSel(0);
  // Trimmed in the member itself, because OnOK later compares against the same string. The edit
  // starts with the parent's code, so a sub-code needs one more character typed after it.
  m_strParentCode.Trim();
  m_editCode.SetWindowText(m_strParentCode);
  return TRUE;
}

LRESULT CDlgCreatePlotNo::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgCreatePlotNo::OnOK() {
  m_editCode.GetWindowText(m_strCode);
  if (m_bSubCode) {
    // Find must give 0, which makes the parent's code a prefix. Under parent "R", "R1" passes,
    // while "R12" fails on length and "1R" on position.
    if (m_strCode.Find(m_strParentCode) != 0 || m_strCode.GetLength() != m_strParentCode.GetLength() + 1)
      return korvelRefuseOk(m_editCode, L"代号须为上级代号后加一个字符");
  } else {
    // Trimming comes before the length test, so " a " counts as one character and becomes "A".
    m_strCode.Trim();
    if (m_strCode.GetLength() != 1) return korvelRefuseOk(m_editCode, L"代号须为一个字符");
    m_strCode.MakeUpper();
  }
  m_editName.GetWindowText(m_strName);
  if (m_strName.IsEmpty()) return korvelRefuseOk(m_editName, L"没有名称");
  // Stored only after both checks have passed.
  m_strColor.Format(L"%d", m_colorBox.GetCurrentItemColorIndex());
  EndDialog(IDOK);
}
