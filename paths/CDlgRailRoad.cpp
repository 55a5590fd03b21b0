/*
 * Asks for a railway's width and the length of its intervals. The boxes open with fixed values or
 * with those of the settings record, depending on the unit flag from GetDrawingScale. OnOK puts
 * the accepted numbers into the record and into the public members, so the caller can read them
 * from the dialog object after it closes.
 */
#include "paths/CDlgRailRoad.h"

#include <cmath>

#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "planting/AsdkDataManager.h"
#include "ui/ddx.h"

namespace {
enum : unsigned { IDD_RAIL_ROAD = 269, IDC_RAIL_WIDTH = 233, IDC_RAIL_SPACING = 331 };
}  // namespace

CDlgRailRoad::CDlgRailRoad(CWnd* pParent) : CAcUiDialog(IDD_RAIL_ROAD, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgRailRoad::OnLButtonDownMessage);
}

void CDlgRailRoad::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kBox = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_CENTER;
  DialogTemplate t;
  t.id = IDD_RAIL_ROAD;
  t.caption = L"绘制铁路";
  t.cx = 150;
  t.cy = 70;
  t.controls = {
      {0xffff, ControlKind::Static, L"铁路宽度:", kChild, 8, 10, 40, 10},
      {IDC_RAIL_WIDTH, ControlKind::Edit, L"", kBox, 52, 8, 90, 12},
      {0xffff, ControlKind::Static, L"间隔宽度:", kChild, 8, 28, 40, 10},
      {IDC_RAIL_SPACING, ControlKind::Edit, L"", kBox, 52, 26, 90, 12},
      {IDOK, ControlKind::PushButton, L"开始", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 50, 48, 50, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgRailRoad::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RAIL_WIDTH, m_editWidth);
  DDX_Control(pDX, IDC_RAIL_SPACING, m_editSpacing);
}

LRESULT CDlgRailRoad::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgRailRoad::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& settings = TarvoSoftData();
  int scale = 0, millimetres = 0;
  GetDrawingScale(scale, millimetres);
  // With the unit flag set, both boxes open with the members' own defaults, 500 and 4000, whatever
  // the record holds.
  m_editWidth.SetValue(millimetres ? 500.0 : settings.railRoadWidth);
  m_editSpacing.SetValue(millimetres ? 4000.0 : settings.railRoadSpacing);
  CenterWindow(GetParent());
  return TRUE;
}

// An interval of no length would cut the centre line without end: it keeps the dialog open on its box.
void CDlgRailRoad::OnOK() {
  // The sign is dropped before the test, so -4000 passes as 4000 and only a size below 1e-7 is
  // refused.
  const double interval = std::fabs(m_editSpacing.GetValue());
  if (interval < 1e-7) {
    korvelRefuseOk(m_editSpacing, L"间隔宽度必须大于0");
    m_editSpacing.SetSel(0, -1);
    return;
  }
  // The record is first touched after the check, so a refused interval leaves both stored values
  // as they were. The width has no lower limit here, and 0 is accepted.
  CDocData& settings = TarvoSoftData();
  railWidth = settings.railRoadWidth = std::fabs(m_editWidth.GetValue());
  spacing = settings.railRoadSpacing = interval;
  EndDialog(IDOK);
}
