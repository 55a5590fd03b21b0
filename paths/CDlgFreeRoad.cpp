/*
 * Collects the settings for a free-form path and tells the caller, through the public mode, which
 * of three drawing jobs was chosen. The three action buttons all end in Store, which checks the
 * input, fills the shared settings record and closes the dialog with IDOK. A refused value leaves
 * the dialog open with the focus on its box, and mode is then unchanged.
 */
#include "paths/CDlgFreeRoad.h"

#include <cmath>
#include <cwchar>
#include <memory>

#include "common/drawing_scale.h"
#include "common/dialog_frame.h"
#include "ed/getfile.h"
#include "paths/style_blocks.h"
#include "planting/AsdkDataManager.h"
#include "ui/ddx.h"
#include "ui/file.h"

namespace {

enum : unsigned {
  IDD_FREE_ROAD = 249,
  IDC_STYLE = 231,
  IDC_BROWSE = 232,
  IDC_WIDTH = 233,
  IDC_EDGE_LINES = 234,
  IDC_FILL = 273,
  IDC_SUPPLEMENT = 274,
  IDC_RATE = 400,
};

CString TextOf(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return text;
}

// "不变" and any rate below 1e-5 keep the width constant (1.0).
double RateOf(CString text) {
  text.Trim();
  if (text == L"不变") return 1.0;
  // The sign is dropped and text that is no number parses as 0, so "-0.5" gives 0.5 while "abc" or
  // an empty box gives 1.0.
  const double rate = std::fabs(std::wcstod(text.GetString(), nullptr));
  return rate < 1e-5 ? 1.0 : rate;
}

}  // namespace

CDlgFreeRoad::CDlgFreeRoad(CWnd* pParent) : CAcUiDialog(IDD_FREE_ROAD, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgFreeRoad::OnLButtonDownMessage);
  MapControl(BN_CLICKED, IDC_BROWSE, &CDlgFreeRoad::OnBrowse);
  MapControl(BN_CLICKED, IDC_FILL, &CDlgFreeRoad::OnFill);
  MapControl(BN_CLICKED, IDC_SUPPLEMENT, &CDlgFreeRoad::OnSupplement);
  // This notification comes from a pick in the list. A rate typed into the box does not send it,
  // so typing leaves the edge-line check as it is.
  MapControl(CBN_SELCHANGE, IDC_RATE, &CDlgFreeRoad::OnRateChange);
}

void CDlgFreeRoad::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kBox = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD_FREE_ROAD;
  t.caption = L"绘制自由小路";
  t.cx = 220;
  t.cy = 104;
  t.controls = {
      {0xffff, ControlKind::Static, L"小路样式:", kChild, 8, 10, 40, 10},
      {IDC_STYLE, ControlKind::Edit, L"", kBox, 50, 8, 140, 12},
      {IDC_BROWSE, ControlKind::PushButton, L"...", kButton, 194, 8, 18, 12},
      {0xffff, ControlKind::Static, L"小路宽度:", kChild, 8, 28, 40, 10},
      {IDC_WIDTH, ControlKind::Edit, L"", kBox | ES_CENTER, 50, 26, 60, 12},
      {0xffff, ControlKind::Static, L"路宽变率:", kChild, 116, 28, 40, 10},
      {IDC_RATE, ControlKind::ComboBox, L"", kButton | WS_VSCROLL | CBS_DROPDOWN, 156, 26, 56, 80,
       {L"不变", L"0.1", L"0.2", L"0.5", L"1.0", L"2.0"}},
      {IDC_EDGE_LINES, ControlKind::CheckBox, L"路边线", kButton | BS_AUTOCHECKBOX, 50, 46, 60, 10},
      {IDOK, ControlKind::PushButton, L"绘制", kButton | BS_DEFPUSHBUTTON, 8, 80, 46, 15},
      {IDC_FILL, ControlKind::PushButton, L"填充", kButton, 60, 80, 46, 15},
      {IDC_SUPPLEMENT, ControlKind::PushButton, L"补充", kButton, 112, 80, 46, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 166, 80, 46, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgFreeRoad::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_STYLE, m_editStyle);
  DDX_Control(pDX, IDC_WIDTH, m_editWidth);
  DDX_Control(pDX, IDC_RATE, m_comboRate);
  DDX_Control(pDX, IDC_EDGE_LINES, m_checkEdgeLines);
}

BOOL CDlgFreeRoad::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  CDocData& settings = TarvoSoftData();
  int scale = 0, millimetres = 0;
  GetDrawingScale(scale, millimetres);
  // When GetDrawingScale reports a nonzero second value, the box opens with 2000 and the stored
  // width is not shown; otherwise the stored width is used.
  m_editWidth.SetValue(millimetres ? 2000.0 : settings.freeRoadWidth);
  m_comboRate.SetCurSel(0);
  m_checkEdgeLines.SetCheck(BST_CHECKED);
  CString style = settings.freeRoadStyle;
  style.Trim();
  // A style stored as a bare file name is completed with the gravel style folder. A name that
  // already has a folder, or an empty one, stays as it is.
  if (!style.IsEmpty() && korvelLastFolderSeparator(style) < 0) style = StyleFolder(L"碎石路") + style;
  m_editStyle.SetWindowText(style);
  // The completed path goes back into the record at once, so it stays there even if the dialog is
  // cancelled.
  settings.freeRoadStyle = style;
  CenterWindow(GetParent());
  return TRUE;
}

void CDlgFreeRoad::OnRateChange() {
  // Index 0 is "不变", the constant width, and a negative index means that no list entry is
  // selected. Both check the edge lines; a pick of "0.1" to "2.0" unchecks them, though the user
  // can still change the box before closing.
  const int at = m_comboRate.GetCurSel();
  m_checkEdgeLines.SetCheck(at <= 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgFreeRoad::OnBrowse() {
  CString chosen = TextOf(m_editStyle);
  if (chosen.IsEmpty()) chosen = StyleFolder(L"碎石路") + L"卵石路1.dwg";
  // The deleter releases the result buffer together with the string the file dialog puts in it, on
  // a cancel as well. The path must therefore be copied into the edit box before this goes out of
  // scope.
  std::unique_ptr<resbuf, int (*)(resbuf*)> result(acutNewRb(RTSTR), acutRelRb);
  if (acedGetFileD(L"选择自由小路", chosen, L"dwg", 0, result.get()) == RTNORM && result->resval.rstring)
    m_editStyle.SetWindowText(result->resval.rstring);
}

void CDlgFreeRoad::OnOK() { Store(1); }

void CDlgFreeRoad::Store(int closingMode) {
  // The width keeps its sign here, so a negative one is refused just like 0.
  const double width = m_editWidth.GetValue();
  if (width < 1e-7) {
    korvelRefuseOk(m_editWidth, L"小路宽度必须大于0");
    m_editWidth.SetSel(0, -1);
    return;
  }
  CDocData& settings = TarvoSoftData();
  // Width and style are stored before the style check below, so a refusal for a missing style
  // leaves both already in the record.
  settings.freeRoadWidth = width;
  CString style = TextOf(m_editStyle);
  style.Trim();
  settings.freeRoadStyle = style;
  // Mode 1 may go on without a style; modes 2 and 3 may not.
  if (closingMode != 1 && style.IsEmpty()) {
    korvelRefuseOk(m_editStyle, L"没有小路样式");
    m_editStyle.SetSel(0, -1);
    return;
  }
  // The mode is set only after both checks have passed, so it matches the button that really
  // closed the dialog.
  mode = closingMode;
  settings.freeRoadWidthRate = RateOf(TextOf(m_comboRate));
  settings.freeRoadEdgeLines = m_checkEdgeLines.GetCheck() == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
}

LRESULT CDlgFreeRoad::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}
