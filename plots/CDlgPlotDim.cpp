/*
 * Lets the user choose how plot labels look and which attributes they show. OnInitDialog fills the
 * controls from the shared settings record and OnOK writes them back, so cancelling leaves the
 * record as it was. One index ties each attribute's PlotField value to its row in the list, its
 * entry in m_itemNames and its saved check mark, so these orders must stay the same.
 */
#include "plots/CDlgPlotDim.h"

#include <cstdlib>
#include <cwchar>

#include "common/dialog_frame.h"
#include "plots/CDocData.h"
#include "plots/PlotLabel.h"
#include "plots/PlotXdata.h"
#include "plots/PlotResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"

namespace {
const PlotTemplateRegistration kTemplate(&CDlgPlotDim::AddTemplate);
}  // namespace

CDlgPlotDim::CDlgPlotDim(CWnd* pParent) : CAcUiDialog(IDD, pParent), m_editPerLine(1) {
  MapCommand(IDC_LEFT_RIGHT, &CDlgPlotDim::OnLeftRight);
  MapCommand(IDC_UP_DOWN, &CDlgPlotDim::OnUpDown);
  MapMessage(WM_LBUTTONDOWN, &CDlgPlotDim::OnLButtonDownMessage);
}

void CDlgPlotDim::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"地块标注";
  t.cx = 200;
  t.cy = 200;
  // The radio buttons are not of the automatic kind, so a click changes nothing until OnLeftRight
  // or OnUpDown sets both. The list box has no sort style, which keeps its rows in the order they
  // are added.
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"标注类型", kChild, 6, 4, 188, 44},
      {IDC_LEFT_RIGHT, ControlKind::RadioButton, L"左右", kChild | WS_TABSTOP | BS_RADIOBUTTON, 14, 16, 40, 12},
      {IDC_UP_DOWN, ControlKind::RadioButton, L"上下", kChild | WS_TABSTOP | BS_RADIOBUTTON, 60, 16, 40, 12},
      {0xffff, ControlKind::Static, L"单列(行)指标数:", kChild, 14, 32, 64, 10},
      {IDC_PER_LINE, ControlKind::Edit, L"", kEdit, 80, 30, 40, 13},
      {0xffff, ControlKind::Static, L"字高:", kChild, 14, 56, 24, 10},
      {IDC_HEIGHT, ControlKind::Edit, L"", kEdit, 40, 54, 40, 13},
      {IDC_KNOCK_OUT, ControlKind::CheckBox, L"填充图案挖空", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 100, 55, 70, 12},
      {0xffff, ControlKind::Static, L"标注内容:", kChild, 14, 74, 50, 10},
      {IDC_ITEMS, ControlKind::ListBox, L"", kChild | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_HASSTRINGS | LBS_NOTIFY, 14, 86,
       172, 86},
      {IDOK, ControlKind::PushButton, L"标注", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 80, 180, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 140, 180, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgPlotDim::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_HEIGHT, m_editHeight);
  DDX_Control(pDX, IDC_KNOCK_OUT, m_chkKnockOut);
  DDX_Control(pDX, IDC_UP_DOWN, m_radUpDown);
  DDX_Control(pDX, IDC_LEFT_RIGHT, m_radLeftRight);
  DDX_Control(pDX, IDC_ITEMS, m_lstItems);
  DDX_Control(pDX, IDC_PER_LINE, m_editPerLine);
}

BOOL CDlgPlotDim::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& settings = PlotDocData();
  m_lstItems.ResetContent();
  m_itemNames.RemoveAll();
  for (int i = 0; i < kPlotLabelItems; ++i) {
    const wchar_t* key = PlotKey(static_cast<PlotField>(i));
    m_itemNames.Add(key);
    m_lstItems.AddString(key);
    // The saved marks may be fewer than the attributes, as in a record not filled yet; rows beyond
    // them start unchecked.
    m_lstItems.SetCheck(i, i < settings.m_labelItems.length() ? settings.m_labelItems[i] : 0);
  }
  m_chkKnockOut.SetCheck(settings.m_bLabelKnockOut ? BST_CHECKED : BST_UNCHECKED);
  m_radLeftRight.SetCheck(settings.m_nLabelLayout == 0 ? BST_CHECKED : BST_UNCHECKED);
  // Layout 0 is "左右" and any other value shows as "上下", so exactly one button starts checked.
  m_radUpDown.SetCheck(settings.m_nLabelLayout == 0 ? BST_UNCHECKED : BST_CHECKED);
  CString text;
  text.Format(L"%d", settings.m_nLabelPerLine);
  m_editPerLine.SetWindowText(text);
  m_editHeight.SetValue(settings.m_dLabelHeight);
  CenterWindow();
  return TRUE;
}

LRESULT CDlgPlotDim::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgPlotDim::OnLeftRight() {
  // Both buttons are set by hand, because OnOK looks only at this one and the pair must not
  // disagree.
  m_radLeftRight.SetCheck(BST_CHECKED);
  m_radUpDown.SetCheck(BST_UNCHECKED);
}

void CDlgPlotDim::OnUpDown() {
  m_radUpDown.SetCheck(BST_CHECKED);
  m_radLeftRight.SetCheck(BST_UNCHECKED);
}

void CDlgPlotDim::OnOK() {
  CDocData& settings = PlotDocData();
  settings.m_nLabelLayout = m_radLeftRight.GetCheck() == BST_CHECKED ? 0 : 1;
  CString text;
  m_editPerLine.GetWindowText(text);
  // The result is at least 1 for ordinary input: "-3" gives 3, while "0", empty text and "abc"
  // give 0, which the next line turns into 1.
  const int perLine = std::abs(static_cast<int>(std::wcstol(text, nullptr, 10)));
  settings.m_nLabelPerLine = perLine == 0 ? 1 : perLine;
  const double height = m_editHeight.GetValue();
  // Zero or a negative height falls back to 4.0.
  settings.m_dLabelHeight = height <= 0.0 ? 4.0 : height;
  settings.m_bLabelKnockOut = m_chkKnockOut.GetCheck() == BST_CHECKED ? 1 : 0;
  // Emptied first, since the loop appends; otherwise each OK would add another set of marks behind
  // the old ones.
  settings.m_labelItems.setLogicalLength(0);
  int checked = 0;
  for (int i = 0; i < m_lstItems.GetCount(); ++i) {
    settings.m_labelItems.append(m_lstItems.GetCheck(i));
    if (m_lstItems.GetCheck(i) == 1) ++checked;
  }
  // With nothing checked the dialog stays open, although the settings above are already stored.
  if (checked > 0) EndDialog(IDOK);
}
