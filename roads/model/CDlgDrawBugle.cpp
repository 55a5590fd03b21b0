/*
 * Asks for the three lengths of a road flare and remembers them for the next time. OnInitDialog
 * reads the drawing's unit flag and shows the remembered lengths converted to those units; OnOK
 * puts the entered ones both in the shared settings and in the public members, where the caller
 * finds them after IDOK. The lengths and the unit flag in the settings belong together and have to
 * change together.
 */
#include "roads/model/CDlgDrawBugle.h"

#include <cmath>

#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

CDlgDrawBugle::CDlgDrawBugle(CWnd* pParent) : CDialog(IDD, pParent) {
  SetTemplateModule(RoadResources());
  MapMessage(WM_LBUTTONDOWN, &CDlgDrawBugle::OnLButtonDown);
}

void CDlgDrawBugle::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_TABSTOP | WS_BORDER;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"绘制喇叭口　";
  t.cx = 230;
  t.cy = 130;
  t.controls = {
      {0xffff, ControlKind::Static, L"", kChild | SS_BITMAP, 7, 7, 120, 90},
      {0xffff, ControlKind::Static, L"加宽路段长[A]", kChild, 134, 12, 56, 10},
      {IDC_WIDEN_LENGTH, ControlKind::Edit, L"", kEdit, 190, 10, 34, 13},
      {0xffff, ControlKind::Static, L"喇叭口长[B]", kChild, 134, 34, 56, 10},
      {IDC_BUGLE_LENGTH, ControlKind::Edit, L"", kEdit, 190, 32, 34, 13},
      {0xffff, ControlKind::Static, L"加宽量[C]", kChild, 134, 56, 56, 10},
      {IDC_WIDEN_AMOUNT, ControlKind::Edit, L"", kEdit, 190, 54, 34, 13},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 116, 108, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 174, 108, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDrawBugle::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_WIDEN_LENGTH, m_editWidenLength);
  DDX_Control(pDX, IDC_BUGLE_LENGTH, m_editBugleLength);
  DDX_Control(pDX, IDC_WIDEN_AMOUNT, m_editWidenAmount);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CDlgDrawBugle::OnInitDialog() {
  CDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 1000;
  // Only the unit flag is used here; the scale is fetched because the call returns both. The flag
  // must be known before the conversions below.
  GetDrawingScale(scale, m_unitFlag);
  const CDocData& settings = RoadDocData();
  // The flag of the drawing in which the lengths were last confirmed, which may use other units
  // than this one.
  const int saved = settings.flareUnitFlag;
  m_editWidenLength.SetValue(ConvertRememberedValue(settings.flareWidenedLength, saved, m_unitFlag));
  m_editBugleLength.SetValue(ConvertRememberedValue(settings.flareLength, saved, m_unitFlag));
  m_editWidenAmount.SetValue(ConvertRememberedValue(settings.flareWidening, saved, m_unitFlag));
  CenterWindow();
  return TRUE;
}

void CDlgDrawBugle::OnOK() {
  CDocData& settings = RoadDocData();
  // The sign is dropped, so -5 is stored and returned as 5.
  widenLength = settings.flareWidenedLength = std::fabs(m_editWidenLength.GetValue());
  bugleLength = settings.flareLength = std::fabs(m_editBugleLength.GetValue());
  widenAmount = settings.flareWidening = std::fabs(m_editWidenAmount.GetValue());
  // The lengths just stored are in this drawing's units. With the old flag left in place, the next
  // opening would convert them from the wrong units.
  settings.flareUnitFlag = m_unitFlag;
  EndDialog(IDOK);
}

// The dialog can be dragged by a press on its own area, not only by its caption.
LRESULT CDlgDrawBugle::OnLButtonDown(WPARAM wParam, LPARAM lParam) { return MoveDialogOnPress(*this, wParam, lParam); }
