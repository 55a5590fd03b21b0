/*
 * Runs one pick-and-measure round for a plot statistics dialog. A press on the select button hands
 * control to the drawing editor, the picked point is turned into a boundary, and the boundary's
 * class, area and inner entities are shown. The derived dialog supplies the last step through
 * ShowFigures and passes its own two field ids to Template, so the layout is shared.
 */
#include "indices/CPlotPickDialog.h"

#include "base/ArxTransClass.h"
#include "common/command_echo.h"
#include "common/dialog_frame.h"
#include "ed/prompts.h"
#include "indices/SiteFigures.h"
#include "ui/ddx.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

CPlotPickDialog::CPlotPickDialog(UINT resource, CWnd* pParent) : CAcUiDialog(resource, pParent) {
  MapCommand(IDC_SELECT, &CPlotPickDialog::OnSelectPlot);
  MapMessage(WM_LBUTTONDOWN, &CPlotPickDialog::OnLButtonDownMessage);
}

DialogTemplate CPlotPickDialog::Template(UINT resource, const wchar_t* caption, int sumField, const wchar_t* sumLabel,
                                         int resultField, const wchar_t* resultLabel) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kBox = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = resource;
  t.caption = caption;
  t.cx = 200;
  t.cy = 110;
  const int fields[4] = {IDC_SORT, IDC_AREA, sumField, resultField};
  const wchar_t* labels[4] = {L"地块类别:", L"地块面积:", sumLabel, resultLabel};
  for (int i = 0; i < 4; ++i) {
    // Rows are 20 units apart: i = 3 gives y = 70, so the last edit ends at 82 and clears the
    // button at 90.
    const int y = 10 + 20 * i;
    t.controls.push_back({0xffff, ControlKind::Static, labels[i], kChild, 8, y + 2, 90, 8});
    t.controls.push_back({fields[i], ControlKind::Edit, L"", i == 0 ? kBox | ES_READONLY : kBox, 100, y, 90, 12});
  }
  t.controls.push_back(
      {IDC_SELECT, ControlKind::PushButton, L"选择", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 75, 90, 50, 14});
  return t;
}

void CPlotPickDialog::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SORT, m_editSort);
  DDX_Control(pDX, IDC_AREA, m_editArea);
}

LRESULT CPlotPickDialog::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CPlotPickDialog::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  return TRUE;
}

void CPlotPickDialog::OnSelectPlot() {
  BeginEditorCommand();
  {
    CmdEchoOff echo;
    ads_point picked;
    // Any result other than RTNORM, such as a cancel, ends the loop and leaves the fields as they
    // were.
    while (acedGetPoint(nullptr, L"\n选择地块:", picked) == RTNORM) {
      AcDbObjectId boundary;
      const AcGePoint3d point = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
      // A point that no boundary encloses asks again instead of ending the command.
      if (!FindBoundaryAtPoint(point, boundary)) continue;
      // The window-polygon selection in EntitiesInside depends on what the view shows, so the
      // extents are zoomed in first and the previous view is brought back after ShowFigures.
      acedCommand(RTSTR, L"Zoom", RTSTR, L"E", 0);
      CString sort;
      const double area = BoundaryArea(boundary, sort);
      m_editSort.SetWindowText(sort);
      m_editArea.SetValue(area);
      ShowFigures(area, EntitiesInside(boundary));
      acedCommand(RTSTR, L"Zoom", RTSTR, L"P", 0);
      break;
    }
  }
  CompleteEditorCommand(TRUE);
}
