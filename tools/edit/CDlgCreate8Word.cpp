/*
 * Runs a modal dialog whose number fields are loaded from the module's shared tools data and
 * written back to it only on OK, so Cancel leaves the stored values as they were. AddTemplate
 * registers the layout under IDD, which the constructor names. While the dialog is open, the focus
 * handlers turn the user back to a field left empty, and the tilt field also has its range tested.
 */
#include "tools/edit/CDlgCreate8Word.h"

#include <cmath>

#include "common/dialog_frame.h"
#include "tools/frame/CDocData.h"
#include "ui/ddx.h"
#include "ui/message_box.h"

CDlgCreate8Word::CDlgCreate8Word(CWnd* parent) : CDialog(IDD, parent) {
  MapControl(EN_KILLFOCUS, IDC_TILT, &CDlgCreate8Word::OnTiltKillFocus);
  MapControl(EN_KILLFOCUS, IDC_GAP, &CDlgCreate8Word::OnGapKillFocus);
  MapControl(EN_KILLFOCUS, IDC_HEIGHT, &CDlgCreate8Word::OnHeightKillFocus);
  MapControl(EN_KILLFOCUS, IDC_THICKNESS, &CDlgCreate8Word::OnThicknessKillFocus);
  MapControl(EN_KILLFOCUS, IDC_WIDTH, &CDlgCreate8Word::OnWidthKillFocus);
  MapMessage(WM_LBUTTONDOWN, &CDlgCreate8Word::OnLButtonDownMessage);
}

void CDlgCreate8Word::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L" 8 生成对话框";
  t.style |= DS_CENTER;
  t.cx = 214;
  t.cy = 82;
  t.controls.push_back({0xffff, ControlKind::GroupBox, L"", kChild, 7, 4, 200, 50});
  // Labels first, then the fields in their tab order: 207, 209, 211, 208, 210.
  const struct {
    int id;
    const wchar_t* label;
    int x, y;
  } fields[] = {{IDC_HEIGHT, L"字高:", 14, 16},  {IDC_TILT, L"倾角:", 80, 16}, {IDC_GAP, L"间距:", 146, 16},
                {IDC_WIDTH, L"字宽:", 14, 34},   {IDC_THICKNESS, L"厚度:", 80, 34}};
  // A label sits 2 units lower than its edit box and ends 2 units before it: the height label
  // spans x 14 to 36 at y 18, its box starts at x 38, y 16.
  for (const auto& field : fields)
    t.controls.push_back({0xffff, ControlKind::Static, field.label, kChild, field.x, field.y + 2, 22, 10});
  for (const auto& field : fields)
    t.controls.push_back({field.id, ControlKind::Edit, L"", kEdit, field.x + 24, field.y, 32, 13});
  t.controls.push_back({IDOK, ControlKind::PushButton, L"确定", kButton | BS_DEFPUSHBUTTON, 112, 62, 44, 14});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, L"取消", kButton, 162, 62, 44, 14});
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgCreate8Word::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_WIDTH, m_editWidth);
  DDX_Control(pDX, IDC_THICKNESS, m_editThickness);
  DDX_Control(pDX, IDC_HEIGHT, m_editHeight);
  DDX_Control(pDX, IDC_GAP, m_editGap);
  DDX_Control(pDX, IDC_TILT, m_editTilt);
}

BOOL CDlgCreate8Word::OnInitDialog() {
  // The base call comes first: it runs DoDataExchange, which attaches the edit members to their
  // controls, and SetValue needs them attached.
  CDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CToolsDataManager& data = ToolsData();
  m_editHeight.SetValue(data.m_d8WordHeight);
  m_editWidth.SetValue(data.m_d8WordWidth);
  m_editTilt.SetValue(data.m_d8WordTilt);
  m_editThickness.SetValue(data.m_d8WordThickness);
  m_editGap.SetValue(data.m_d8WordGap);
  CenterWindow();
  return TRUE;
}

// The result lets OnTiltKillFocus stop before it reads a number from an empty field; the other
// handlers ignore it.
bool CDlgCreate8Word::KeepFocusWhenEmpty(CNumEdit& field) {
  if (field.GetWindowTextLength() > 0) return true;
  field.SetFocus();
  return false;
}

void CDlgCreate8Word::OnHeightKillFocus() { KeepFocusWhenEmpty(m_editHeight); }
void CDlgCreate8Word::OnWidthKillFocus() { KeepFocusWhenEmpty(m_editWidth); }
void CDlgCreate8Word::OnThicknessKillFocus() { KeepFocusWhenEmpty(m_editThickness); }
void CDlgCreate8Word::OnGapKillFocus() { KeepFocusWhenEmpty(m_editGap); }

void CDlgCreate8Word::OnTiltKillFocus() {
  if (!KeepFocusWhenEmpty(m_editTilt)) return;
  const double tilt = m_editTilt.GetValue();
  // Both bounds are excluded: 0 and 90 are refused, 89.5 passes. A typed -30 is refused here as
  // well, although OnOK would store its absolute value.
  if (tilt > 0 && tilt < 90) return;
  MessageBox(L"倾角应该在0--90之间", L"倾角输入错误", MB_OK);
  m_editTilt.SetFocus();
  // Selects the whole text, so that the next typing replaces the refused value.
  m_editTilt.SetSel(0, -1);
}

void CDlgCreate8Word::OnOK() {
  CToolsDataManager& data = ToolsData();
  data.m_d8WordHeight = std::fabs(m_editHeight.GetValue());
  data.m_d8WordWidth = std::fabs(m_editWidth.GetValue());
  data.m_d8WordTilt = std::fabs(m_editTilt.GetValue());
  data.m_d8WordThickness = std::fabs(m_editThickness.GetValue());
  data.m_d8WordGap = std::fabs(m_editGap.GetValue());
  EndDialog(IDOK);
}

BOOL CDlgCreate8Word::PreTranslateMessage(MSG* message) {
  // Swallowed before the dialog manager sees it, since Return would otherwise press the default
  // button, OK.
  if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) return TRUE;
  return CDialog::PreTranslateMessage(message);
}

LRESULT CDlgCreate8Word::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}
