/*
 * Collects the choices for a pattern fill and leaves them in public members for the caller; no
 * filling is done here. The pattern, colour, angle and scale boxes go as one group through
 * InitFillControls and ReadFillControls. The drawing mode is also kept in TarvoSoftData(), so the
 * next opening starts with the last accepted one.
 */
#include "schedules/CDlgFill.h"

#include <cwchar>

#include "common/dialog_frame.h"
#include "planting/AsdkDataManager.h"
#include "planting/CDocData.h"
#include "schedules/fill_controls.h"
#include "schedules/resource.h"
#include "ui/ddx.h"
#include "ui/resources.h"

CDlgFill::CDlgFill(CWnd* pParent) : CAcUiDialog(IDD_FILL, pParent) {
  MapControl(CBN_SELCHANGE, IDC_FILL_MODE, &CDlgFill::OnModeChange);
  MapMessage(WM_LBUTTONDOWN, &CDlgFill::OnLButtonDownMessage);
}

void CDlgFill::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD_FILL;
  t.caption = L"图案填充对话框";
  t.cx = 190;
  t.cy = 132;
  // The order of the three mode entries matters: their indexes 0, 1 and 2 are what fillMode and
  // fillDrawMode store, and index 0 is the mode with the outline check.
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"绘制方式", kChild | BS_GROUPBOX, 7, 4, 176, 32},
      {IDC_FILL_MODE, ControlKind::ComboBox, L"", kList, 14, 16, 70, 60, {L"点选", L"选择", L"绘制"}},
      {IDC_VERIFY_REGION, ControlKind::CheckBox, L"验证闭合区域", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 92, 17, 84,
       12},
      {0xffff, ControlKind::Static, L"图案:", kChild, 10, 44, 30, 10},
      {IDC_FILL_PATTERN, ControlKind::ComboBox, L"", kList, 42, 42, 141, 120},
      {0xffff, ControlKind::Static, L"颜色:", kChild, 10, 62, 30, 10},
      {IDC_FILL_COLOUR, ControlKind::ComboBox, L"", kList, 42, 60, 141, 100},
      {0xffff, ControlKind::Static, L"角度:", kChild, 10, 80, 30, 10},
      {IDC_FILL_ANGLE, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | CBS_DROPDOWN, 42, 78, 50, 60, {L"0"}},
      {0xffff, ControlKind::Static, L"比例:", kChild, 100, 80, 30, 10},
      {IDC_FILL_SCALE, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | CBS_DROPDOWN, 133, 78, 50, 60, {L"1.0"}},
      {IDC_MOVE_ORIGIN, ControlKind::CheckBox, L"图案位移", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 96, 80, 12},
      {IDOK, ControlKind::PushButton, L"填充", kChild | WS_TABSTOP, 70, 112, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 130, 112, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgFill::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FILL_MODE, mode_);
  DDX_Control(pDX, IDC_VERIFY_REGION, verify_);
  DDX_Control(pDX, IDC_MOVE_ORIGIN, moveOrigin_);
  DDX_Control(pDX, IDC_FILL_PATTERN, pattern_);
  DDX_Control(pDX, IDC_FILL_COLOUR, colour_);
  DDX_Control(pDX, IDC_FILL_ANGLE, angle_);
  DDX_Control(pDX, IDC_FILL_SCALE, scale_);
}

LRESULT CDlgFill::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) { return MoveDialogOnPress(*this, wParam, lParam); }

BOOL CDlgFill::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& settings = TarvoSoftData();
  // The folder, the names and movePatternOrigin are read at this point, so a caller has to set
  // them before DoModal.
  InitFillControls(Controls(), patternFolder, patternNames);
  mode_.SetCurSel(settings.fillDrawMode);
  verify_.ShowWindow(settings.fillDrawMode == 0 ? SW_SHOW : SW_HIDE);
  verify_.SetCheck(settings.fillDrawMode == 0 ? BST_CHECKED : BST_UNCHECKED);
  moveOrigin_.SetCheck(movePatternOrigin ? BST_CHECKED : BST_UNCHECKED);
  CenterWindow();
  return TRUE;
}

FillControls CDlgFill::Controls() { return {pattern_, colour_, angle_, scale_}; }

// Only the visibility changes. The tick stays as it was, so it survives a switch to another mode
// and back, and OnOK has to test the mode as well.
void CDlgFill::OnModeChange() { verify_.ShowWindow(mode_.GetCurSel() == 0 ? SW_SHOW : SW_HIDE); }

void CDlgFill::OnOK() {
  CString scale;
  scale_.GetWindowText(scale);
  // The scale box accepts typed text, and wcstod gives 0 where no number can be read, so "abc" is
  // refused just like "0" or "-1". The test comes before any member or setting is written, so a
  // refusal changes nothing.
  if (std::wcstod(scale.GetString(), nullptr) <= 0) return korvelRefuseOk(scale_, L"比例必须大于0");
  CDocData& settings = TarvoSoftData();
  fillMode = mode_.GetCurSel();
  settings.fillDrawMode = fillMode;
  // A hidden check box can still be ticked: with the tick set in mode 0 and the mode then changed
  // to 2, the result is 0.
  verifyClosedRegion = fillMode == 0 && verify_.GetCheck() == BST_CHECKED ? 1 : 0;
  const FillChoice choice = ReadFillControls(Controls());
  patternName = choice.patternName;
  fillColor = choice.color;
  patternAngle = choice.angle;
  patternScale = choice.scale;
  movePatternOrigin = moveOrigin_.GetCheck() == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
}
