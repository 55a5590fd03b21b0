/*
 * Asks for the four dimensions of a lay-by and remembers them between uses. On opening, the
 * remembered lengths are converted from the unit they were stored in to that of the current
 * drawing. OK cleans each entry and writes it both to the shared settings record and to the public
 * members the caller reads. Cancel leaves the record as it was and the members at zero.
 */
#include "roads/model/CDlgVehicleHarbor.h"

#include <cmath>

#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

// The sign is dropped before the threshold test, so -3.5 gives 3.5, while 0 gives 1 in whichever
// unit the drawing uses.
double LengthOf(const CNumEdit& edit) {
  const double value = std::fabs(edit.GetValue());
  return value < 0.0001 ? 1.0 : value;
}

}  // namespace

CDlgVehicleHarbor::CDlgVehicleHarbor(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  SetTemplateModule(RoadResources());
  MapMessage(WM_LBUTTONDOWN, &CDlgVehicleHarbor::OnLButtonDown);
}

void CDlgVehicleHarbor::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_TABSTOP | WS_BORDER;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"绘制车港";
  t.cx = 230;
  t.cy = 130;
  t.controls = {
      {0xffff, ControlKind::Static, L"", kChild | SS_BITMAP, 7, 7, 120, 90},
      {0xffff, ControlKind::Static, L"长度L1:", kChild, 134, 12, 40, 10},
      {IDC_L1, ControlKind::Edit, L"", kEdit, 176, 10, 46, 13},
      {0xffff, ControlKind::Static, L"长度L2:", kChild, 134, 32, 40, 10},
      {IDC_L2, ControlKind::Edit, L"", kEdit, 176, 30, 46, 13},
      {0xffff, ControlKind::Static, L"长度L3:", kChild, 134, 52, 40, 10},
      {IDC_L3, ControlKind::Edit, L"", kEdit, 176, 50, 46, 13},
      {0xffff, ControlKind::Static, L"宽度W:", kChild, 134, 72, 40, 10},
      {IDC_W, ControlKind::Edit, L"", kEdit, 176, 70, 46, 13},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 116, 108, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 174, 108, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgVehicleHarbor::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_L1, m_editL1);
  DDX_Control(pDX, IDC_L2, m_editL2);
  DDX_Control(pDX, IDC_L3, m_editL3);
  DDX_Control(pDX, IDC_W, m_editW);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CDlgVehicleHarbor::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the edit members to their controls; SetValue
  // below depends on that.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 1000;
  GetDrawingScale(scale, m_unitFlag);
  const CDocData& settings = RoadDocData();
  // Stored lengths mean nothing without this flag: 3.0 saved under flag 0 is shown as 3000 when
  // m_unitFlag is nonzero. The record itself is not converted here.
  const int saved = settings.layByUnitFlag;
  m_editL1.SetValue(ConvertRememberedValue(settings.layByLength1, saved, m_unitFlag));
  m_editL2.SetValue(ConvertRememberedValue(settings.layByLength2, saved, m_unitFlag));
  m_editL3.SetValue(ConvertRememberedValue(settings.layByLength3, saved, m_unitFlag));
  m_editW.SetValue(ConvertRememberedValue(settings.layByWidth, saved, m_unitFlag));
  CenterWindow();
  return TRUE;
}

void CDlgVehicleHarbor::OnOK() {
  CDocData& settings = RoadDocData();
  entryLength = settings.layByLength1 = LengthOf(m_editL1);
  bayLength = settings.layByLength2 = LengthOf(m_editL2);
  exitLength = settings.layByLength3 = LengthOf(m_editL3);
  bayWidth = settings.layByWidth = LengthOf(m_editW);
  // Must be stored together with the lengths. If 3000 were saved in a millimetre drawing with the
  // flag left at 0, the next opening there would show 3000000.
  settings.layByUnitFlag = m_unitFlag;
  EndDialog(IDOK);
}

LRESULT CDlgVehicleHarbor::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}
