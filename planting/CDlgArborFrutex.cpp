/*
 * Runs a small modal chooser whose list is filled from the caller's mode, so mode must be set
 * before DoModal. Opening takes the remembered index from the shared settings record, and OK
 * writes the chosen one to both the public member and the record. Cancel writes nothing, though
 * opening may already have reset the stored index to 0.
 */
#include "planting/CDlgArborFrutex.h"

#include "common/dialog_frame.h"
#include "planting/AsdkDataManager.h"
#include "planting/resource.h"
#include "ui/ddx.h"

CDlgArborFrutex::CDlgArborFrutex(CWnd* pParent) : CAcUiDialog(IDD_ARBORFRUTEX, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgArborFrutex::OnLButtonDownMessage);
}

void CDlgArborFrutex::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_ARBORFRUTEX;
  t.caption = L"绘制乔木、灌木";
  t.cx = 150;
  t.cy = 65;
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"绘制类型", kChild | BS_GROUPBOX, 7, 4, 136, 32},
      {IDC_ARBORFRUTEX_KIND, ControlKind::ComboBox, L"", kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 14,
       16, 122, 80},
      {IDOK, ControlKind::PushButton, L"绘制", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 20, 44, 45, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 85, 44, 45, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgArborFrutex::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ARBORFRUTEX_KIND, m_kindList);
}

LRESULT CDlgArborFrutex::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgArborFrutex::FillKindList() {
  static constexpr const wchar_t* kForestKinds[] = {L"常绿阔叶林", L"落叶阔叶林", L"常绿针叶林", L"落叶针叶林",
                                                     L"常绿灌木",   L"落叶灌木",   L"常绿花灌木", L"落叶花灌木"};
  static constexpr const wchar_t* kHedgeKinds[] = {L"自然形绿篱", L"整形绿篱"};
  if (mode == 1) {
    for (const wchar_t* text : kForestKinds) m_kindList.AddString(text);
    SetWindowText(L"绘制乔木、灌木");
  } else if (mode == 2) {
    for (const wchar_t* text : kHedgeKinds) m_kindList.AddString(text);
    SetWindowText(L"绘制绿篱");
  }
}

BOOL CDlgArborFrutex::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  FillKindList();
  CDocData& data = TarvoSoftData();
  // The other mode may have left a larger index: 5, from the eight forest kinds, lies past the two
  // hedge kinds, so it falls back to 0.
  if (data.arborFrutexKind >= m_kindList.GetCount()) data.arborFrutexKind = 0;
  // A mode other than 1 or 2 leaves the list empty; there is then nothing to select, and kind
  // keeps its earlier value.
  if (m_kindList.GetCount() == 0) return FALSE;
  m_kindList.SetCurSel(data.arborFrutexKind);
  kind = data.arborFrutexKind;
  CenterWindow();
  return TRUE;
}

void CDlgArborFrutex::OnOK() {
  kind = m_kindList.GetCurSel();
  TarvoSoftData().arborFrutexKind = kind;
  EndDialog(IDOK);
}
