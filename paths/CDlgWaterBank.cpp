/*
 * Edits the water edge and bank settings in place in the shared settings record. Opening the
 * dialog converts the stored lengths to the drawing's unit and fills the controls; the radio
 * buttons store the line mode as soon as they are clicked, while the style list, the lengths and
 * the bank flag wait for OnOK. The list box is the working copy of the styles, and its order is
 * the order that gets stored.
 */
#include "paths/CDlgWaterBank.h"

#include <memory>

#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "ed/getfile.h"
#include "paths/style_blocks.h"
#include "planting/AsdkDataManager.h"
#include "rx/resbuf.h"
#include "ui/ddx.h"

namespace {
enum : unsigned {
  IDD_WATER_BANK = 286,
  IDC_BANK_BROWSE = 232,
  IDC_BANK_REMOVE = 245,
  IDC_BANK_UP = 320,
  IDC_BANK_DOWN = 321,
  IDC_BANK_CLEAR = 323,
  IDC_BANKS = 403,
  IDC_SINGLE_LINE = 405,
  IDC_DOUBLE_LINE = 406,
  IDC_SPACING = 407,
  IDC_BANK_STYLE = 408,
  IDC_BANK_LIST = 409,
  IDC_SPACING_LABEL = 414,
  IDC_BANK_WIDTH = 415,
};
// The bank check box is left out on purpose: it must stay enabled so that the user can switch
// these controls on again.
constexpr UINT kBankControls[] = {IDC_BANK_STYLE, IDC_BANK_BROWSE, IDC_BANK_LIST, IDC_BANK_DOWN,
                                  IDC_BANK_REMOVE, IDC_BANK_CLEAR, IDC_BANK_UP, IDC_BANK_WIDTH};

// A length brought to the drawing's unit: metres from millimetres above 1000, millimetres from metres below 100.
double InUnit(double value, int millimetres) {
  // With the millimetre flag off 1500 becomes 1.5, and with it on 1.5 becomes 1500. Values from
  // 100 to 1000 are kept in both cases, since their size does not tell which unit they were stored
  // in.
  if (!millimetres && value > 1000) return value / 1000;
  if (millimetres && value < 100) return value * 1000;
  return value;
}
}  // namespace

CDlgWaterBank::CDlgWaterBank(CWnd* pParent) : CAcUiDialog(IDD_WATER_BANK, pParent) {
  MapCommand(IDC_SINGLE_LINE, &CDlgWaterBank::OnSingleLine);
  MapCommand(IDC_DOUBLE_LINE, &CDlgWaterBank::OnDoubleLine);
  MapCommand(IDC_BANKS, &CDlgWaterBank::OnBanks);
  MapCommand(IDC_BANK_BROWSE, &CDlgWaterBank::OnBrowseStyle);
  MapCommand(IDC_BANK_UP, &CDlgWaterBank::OnMoveUp);
  MapCommand(IDC_BANK_DOWN, &CDlgWaterBank::OnMoveDown);
  MapCommand(IDC_BANK_REMOVE, &CDlgWaterBank::OnRemove);
  MapCommand(IDC_BANK_CLEAR, &CDlgWaterBank::OnClear);
  MapMessage(WM_LBUTTONDOWN, &CDlgWaterBank::OnLButtonDownMessage);
}

void CDlgWaterBank::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kBox = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD_WATER_BANK;
  t.caption = L"绘制水域";
  t.cx = 230;
  t.cy = 170;
  // The spacing label has its own id because ShowSpacing looks it up; the labels with 0xffff are
  // not addressed again. The list box is created without LBS_SORT, so added styles keep the order
  // they are given.
  t.controls = {
      {IDC_SINGLE_LINE, ControlKind::RadioButton, L"单线", kButton | BS_AUTORADIOBUTTON | WS_GROUP, 8, 8, 40, 10},
      {IDC_DOUBLE_LINE, ControlKind::RadioButton, L"多线", kButton | BS_AUTORADIOBUTTON, 52, 8, 40, 10},
      {IDC_SPACING_LABEL, ControlKind::Static, L"间距:", kChild, 100, 9, 24, 10},
      {IDC_SPACING, ControlKind::Edit, L"", kBox, 126, 7, 50, 12},
      {IDC_BANKS, ControlKind::CheckBox, L"驳岸", kButton | BS_AUTOCHECKBOX, 8, 26, 40, 10},
      {0xffff, ControlKind::Static, L"驳岸宽度:", kChild, 52, 27, 40, 10},
      {IDC_BANK_WIDTH, ControlKind::Edit, L"", kBox, 94, 25, 50, 12},
      {0xffff, ControlKind::Static, L"样式:", kChild, 8, 45, 24, 10},
      {IDC_BANK_STYLE, ControlKind::Edit, L"", kBox, 34, 43, 166, 12},
      {IDC_BANK_BROWSE, ControlKind::PushButton, L"...", kButton, 204, 43, 18, 12},
      {IDC_BANK_LIST, ControlKind::ListBox, L"", kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 8, 60,
       166, 80},
      {IDC_BANK_UP, ControlKind::PushButton, L"上移", kButton, 180, 60, 42, 14},
      {IDC_BANK_DOWN, ControlKind::PushButton, L"下移", kButton, 180, 78, 42, 14},
      {IDC_BANK_REMOVE, ControlKind::PushButton, L"移去", kButton, 180, 96, 42, 14},
      {IDC_BANK_CLEAR, ControlKind::PushButton, L"清空", kButton, 180, 114, 42, 14},
      {IDOK, ControlKind::PushButton, L"绘制", kButton | BS_DEFPUSHBUTTON, 60, 148, 50, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 120, 148, 50, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgWaterBank::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SINGLE_LINE, m_radioSingle);
  DDX_Control(pDX, IDC_DOUBLE_LINE, m_radioDouble);
  DDX_Control(pDX, IDC_SPACING, m_editSpacing);
  DDX_Control(pDX, IDC_BANKS, m_checkBanks);
  DDX_Control(pDX, IDC_BANK_WIDTH, m_editBankWidth);
  DDX_Control(pDX, IDC_BANK_STYLE, m_editStyle);
  DDX_Control(pDX, IDC_BANK_LIST, m_listStyles);
}

LRESULT CDlgWaterBank::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgWaterBank::OnInitDialog() {
  // The base call comes first because it runs DoDataExchange, which binds the members to the
  // controls used below.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  CDocData& settings = TarvoSoftData();
  int scale = 0, millimetres = 0;
  GetDrawingScale(scale, millimetres);
  // The converted lengths go back into the record at once, not only into the boxes, so they stay
  // converted even when the dialog is cancelled.
  settings.bankWidth = InUnit(settings.bankWidth, millimetres);
  settings.waterEdgeSpacing = InUnit(settings.waterEdgeSpacing, millimetres);
  m_editBankWidth.SetValue(settings.bankWidth);
  m_editSpacing.SetValue(settings.waterEdgeSpacing);
  const bool doubled = settings.waterEdgeMode == 1;
  m_radioDouble.SetCheck(doubled ? BST_CHECKED : BST_UNCHECKED);
  m_radioSingle.SetCheck(doubled ? BST_UNCHECKED : BST_CHECKED);
  ShowSpacing(doubled);
  for (INT_PTR i = 0; i < settings.bankStyles.GetSize(); ++i) m_listStyles.AddString(settings.bankStyles[i]);
  // Without stored styles the box starts unticked and the bank controls disabled, whatever
  // drawBanks says. Ticking the box enables them through OnBanks, and browsing can then add the
  // first style.
  const bool listed = m_listStyles.GetCount() > 0;
  m_checkBanks.SetCheck(listed && settings.drawBanks ? BST_CHECKED : BST_UNCHECKED);
  EnableBankControls(listed);
  CenterWindow(GetParent());
  return TRUE;
}

void CDlgWaterBank::ShowSpacing(bool shown) {
  m_editSpacing.ShowWindow(shown ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_SPACING_LABEL)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CDlgWaterBank::EnableBankControls(bool enabled) {
  for (UINT id : kBankControls) GetDlgItem(id)->EnableWindow(enabled);
}

void CDlgWaterBank::OnSingleLine() {
  // Only a button that has ended up checked may change the mode; the other one is cleared by hand
  // so that exactly one stays set.
  if (m_radioSingle.GetCheck() != BST_CHECKED) return;
  m_radioDouble.SetCheck(BST_UNCHECKED);
  ShowSpacing(false);
  TarvoSoftData().waterEdgeMode = 0;
}

void CDlgWaterBank::OnDoubleLine() {
  if (m_radioDouble.GetCheck() != BST_CHECKED) return;
  m_radioSingle.SetCheck(BST_UNCHECKED);
  ShowSpacing(true);
  TarvoSoftData().waterEdgeMode = 1;
}

void CDlgWaterBank::OnBrowseStyle() {
  CString chosen;
  m_editStyle.GetWindowText(chosen);
  // An empty style box lets the chooser start at a stock file; otherwise it starts at the style
  // shown.
  if (chosen.IsEmpty()) chosen = StyleFolder(L"碎石路") + L"卵石路1.dwg";
  // The result buffer is owned here and released on each way out, including a cancelled chooser.
  std::unique_ptr<resbuf, int (*)(resbuf*)> result(acutNewRb(RTSTR), acutRelRb);
  if (acedGetFileD(L"选择自由小路", chosen, L"dwg", 0, result.get()) != RTNORM || !result->resval.rstring) return;
  m_editStyle.SetWindowText(result->resval.rstring);
  // The new style goes in front of those already listed. Nothing compares it with them, so picking
  // a file twice lists it twice.
  m_listStyles.InsertString(0, result->resval.rstring);
}

void CDlgWaterBank::MoveSelected(int by) {
  const int at = m_listStyles.GetCurSel(), to = at + by;
  // With no selection GetCurSel gives a negative index. The target is checked as well, so the
  // first style cannot go up nor the last one down.
  if (at < 0 || to < 0 || to >= m_listStyles.GetCount()) return;
  CString text;
  m_listStyles.GetText(at, text);
  // Deleting before inserting makes the target index right in both directions: in A, B, C with A
  // moved down, B, C remain and A goes in at 1, giving B, A, C. The deletion loses the selection,
  // hence the SetCurSel below.
  m_listStyles.DeleteString(static_cast<UINT>(at));
  m_listStyles.InsertString(to, text);
  m_listStyles.SetCurSel(to);
}

void CDlgWaterBank::OnRemove() {
  const int at = m_listStyles.GetCurSel();
  if (at >= 0) m_listStyles.DeleteString(static_cast<UINT>(at));
}

void CDlgWaterBank::OnOK() {
  CDocData& settings = TarvoSoftData();
  // The stored list is rebuilt from the list box, so removed styles vanish and moved ones keep
  // their new places.
  settings.bankStyles.RemoveAll();
  for (int i = 0; i < m_listStyles.GetCount(); ++i) {
    CString style;
    m_listStyles.GetText(i, style);
    settings.bankStyles.Add(style);
  }
  settings.drawBanks = m_checkBanks.GetCheck() == BST_CHECKED ? 1 : 0;
  if (m_radioSingle.GetCheck() == BST_CHECKED) {
    settings.waterEdgeMode = 0;
  } else {
    settings.waterEdgeMode = 1;
    // The spacing is stored for a double line only; choosing a single line keeps the earlier value
    // for the next time.
    settings.waterEdgeSpacing = m_editSpacing.GetValue();
  }
  settings.bankWidth = m_editBankWidth.GetValue();
  EndDialog(IDOK);
}
