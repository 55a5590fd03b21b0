/*
 * Edits the two conifer outline lengths kept in the shared settings record, and supplies the unit
 * upgrade as a free function that works without the dialog. Opening upgrades the stored lengths
 * before showing them, so that change stays even after a cancel. OK checks the segment length
 * first and then writes both lengths.
 */
#include "planting/CDlgConifer.h"

#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "planting/AsdkDataManager.h"
#include "planting/resource.h"
#include "ui/ddx.h"
#include "ui/message_box.h"

void UpgradeConiferLengthsToMillimetres() {
  int scale = 1000, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  if (unitFlag == 0) return;
  CDocData& data = TarvoSoftData();
  // Each length is tested by itself: with 12 and 1500 stored, the first becomes 10000 and the
  // second stays. A second call changes nothing, as both replacements are above the limit.
  if (data.forestArcLength < 1000) data.forestArcLength = 10000;
  if (data.coniferSpikeLength < 1000) data.coniferSpikeLength = 5000;
}

CDlgConifer::CDlgConifer(CWnd* pParent) : CAcUiDialog(IDD_CONIFER, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgConifer::OnLButtonDownMessage);
}

void CDlgConifer::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD_CONIFER;
  t.caption = L"针叶林参数设置";
  t.cx = 279;
  t.cy = 28;
  t.controls = {
      {0xffff, ControlKind::Static, L"孤长:", kChild, 7, 9, 24, 8},
      {IDC_CONIFER_ARC, ControlKind::Edit, L"", kEdit, 33, 7, 70, 13},
      {0xffff, ControlKind::Static, L"刺长:", kChild, 113, 9, 24, 8},
      {IDC_CONIFER_SPIKE, ControlKind::Edit, L"", kEdit, 139, 7, 70, 13},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 222, 6, 50, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgConifer::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CONIFER_ARC, m_editArc);
  DDX_Control(pDX, IDC_CONIFER_SPIKE, m_editSpike);
}

LRESULT CDlgConifer::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgConifer::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  UpgradeConiferLengthsToMillimetres();
  const CDocData& data = TarvoSoftData();
  m_editSpike.SetValue(data.coniferSpikeLength);
  m_editArc.SetValue(data.forestArcLength);
  CenterWindow();
  return TRUE;
}

// The outline jigs need a positive segment length; the dialog stays open until it has one.
void CDlgConifer::OnOK() {
  const double arc = m_editArc.GetValue();
  // The negated test would refuse a NaN along with zero and negative values. Nothing has been
  // stored yet, so a refusal leaves the record as it was.
  if (!(arc > 0)) {
    AfxMessageBox(L"孤长必须大于0!");
    m_editArc.SetFocus();
    return;
  }
  CDocData& data = TarvoSoftData();
  data.coniferSpikeLength = m_editSpike.GetValue();
  data.forestArcLength = arc;
  EndDialog(IDOK);
}
