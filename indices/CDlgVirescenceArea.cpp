#include "indices/CDlgVirescenceArea.h"

#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxSelectEntity.h"
#include "common/command_echo.h"
#include "common/dialog_frame.h"
#include "indices/IndexRecords.h"
#include "indices/SiteFigures.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

enum : int {
  IDD_VIRESCENCEAREA = 209,
  IDC_PICK = 211,
  IDC_BUILDINGS = 228,
  IDC_LAND = 229,
  IDC_ROADS = 230,
  IDC_GREEN = 231,
};

void ShowArea(CNumEdit& field, double value) {
  CString text;
  text.Format(L"%0.2f", value);
  field.SetWindowText(text);
}

}  // namespace

CDlgVirescenceArea::CDlgVirescenceArea(CWnd* pParent) : CAcUiDialog(IDD_VIRESCENCEAREA, pParent) {
  MapCommand(IDC_PICK, &CDlgVirescenceArea::OnPick);
  MapMessage(WM_LBUTTONDOWN, &CDlgVirescenceArea::OnLButtonDownMessage);
}

void CDlgVirescenceArea::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kBox = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD_VIRESCENCEAREA;
  t.caption = L"统计绿化面积--单位(平方米)";
  t.cx = 250;
  t.cy = 110;
  const int fields[4] = {IDC_LAND, IDC_ROADS, IDC_BUILDINGS, IDC_GREEN};
  const wchar_t* labels[4] = {L"用地面积:", L"道路面积:", L"建构筑物边线向外推出1.5后的占地面积:", L"绿化面积:"};
  for (int i = 0; i < 4; ++i) {
    const int y = 10 + 20 * i;
    t.controls.push_back({0xffff, ControlKind::Static, labels[i], kChild, 8, y + 2, 150, 8});
    t.controls.push_back({fields[i], ControlKind::Edit, L"", kBox, 160, y, 80, 12});
  }
  t.controls.push_back(
      {IDC_PICK, ControlKind::PushButton, L"拾取", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 100, 90, 50, 14});
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgVirescenceArea::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LAND, m_editLand);
  DDX_Control(pDX, IDC_ROADS, m_editRoads);
  DDX_Control(pDX, IDC_BUILDINGS, m_editBuildings);
  DDX_Control(pDX, IDC_GREEN, m_editGreen);
}

LRESULT CDlgVirescenceArea::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgVirescenceArea::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  return TRUE;
}

void CDlgVirescenceArea::OnPick() {
  BeginEditorCommand();
  AcDbObjectIdArray redLines;
  CollectRedLines(redLines);
  if (redLines.isEmpty()) {
    AcDbObjectId outline;
    if (ArxDraw::Arx_Draw(outline) && !outline.isNull()) {
      CalcGreenArea(outline);
      ArxEntity::Arx_EraseEntity(outline);
    }
  } else if (redLines.length() == 1) {
    CalcGreenArea(redLines[0]);
  } else {
    AcDbObjectIdArray selected;
    ArxSelectEntity::Arx_SelectEntity(L"\n选择规划红线:", selected);
    for (const AcDbObjectId& id : selected) {
      if (!IsPlanRedLine(id)) continue;
      CalcGreenArea(id);
      break;
    }
  }
  CompleteEditorCommand(TRUE);
}

void CDlgVirescenceArea::CalcGreenArea(AcDbObjectId boundary) {
  CmdEchoOff echo;
  acedCommand(RTSTR, L"Zoom", RTSTR, L"E", 0);
  double land = 0.0;
  ArxCurve::Arx_GetCurveArea(boundary, land);
  const RoadsAndBuildings measured = MeasureRoadsAndBuildings(EntitiesInside(boundary));
  ShowArea(m_editLand, land);
  ShowArea(m_editRoads, measured.roads);
  ShowArea(m_editBuildings, measured.buildings);
  ShowArea(m_editGreen, land - measured.roads - measured.buildings);
  acedCommand(RTSTR, L"Zoom", RTSTR, L"P", 0);
}
