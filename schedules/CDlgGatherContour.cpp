/*
 * Shows a row of five contour tools and runs the chosen one on the drawing. The button handlers in
 * the header differ only in the number they hand to RunTool, which hides the dialog and passes
 * that number on to GatherContours. The dialog keeps no state between runs.
 */
#include "schedules/CDlgGatherContour.h"

#include "base/ArxDraw.h"
#include "common/dialog_frame.h"
#include "schedules/ContourGather.h"
#include "schedules/resource.h"
#include "ui/resources.h"

CDlgGatherContour::CDlgGatherContour(CWnd* pParent) : CAcUiDialog(IDD_GATHERCONTOUR, pParent) {
  MapCommand(IDC_INTERCEPT_CONTOURS, &CDlgGatherContour::OnInterceptContours);
  MapCommand(IDC_EACH_CONTOUR, &CDlgGatherContour::OnEachContour);
  MapCommand(IDC_CONVERT_CONTOURS, &CDlgGatherContour::OnConvertContours);
  MapCommand(IDC_LABEL_CONTOURS, &CDlgGatherContour::OnLabelContours);
  MapCommand(IDC_LABEL_Z, &CDlgGatherContour::OnLabelZ);
  MapMessage(WM_LBUTTONDOWN, &CDlgGatherContour::OnLButtonDownMessage);
}

void CDlgGatherContour::AddTemplate(HINSTANCE module) {
  constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD_GATHERCONTOUR;
  t.caption = L"采集等高线";
  t.cx = 330;
  t.cy = 28;
  // The tool buttons stand 54 units apart (5, 59, 113, 167, 221) and are 52 wide, which leaves
  // gaps of 2. The last button ends at 275 + 50 = 325, 5 short of the dialog's width, so another
  // button needs a larger cx.
  t.controls = {
      {IDC_INTERCEPT_CONTOURS, ControlKind::PushButton, L"截取等高线", kButton, 5, 7, 52, 14},
      {IDC_EACH_CONTOUR, ControlKind::PushButton, L"逐条等高线", kButton, 59, 7, 52, 14},
      {IDC_CONVERT_CONTOURS, ControlKind::PushButton, L"转换等高线", kButton, 113, 7, 52, 14},
      {IDC_LABEL_CONTOURS, ControlKind::PushButton, L"标注等高线", kButton, 167, 7, 52, 14},
      {IDC_LABEL_Z, ControlKind::PushButton, L"Z值标注", kButton, 221, 7, 52, 14},
      {IDCANCEL, ControlKind::PushButton, L"关闭", kButton, 275, 7, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

BOOL CDlgGatherContour::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  CenterWindow();
  return TRUE;
}

LRESULT CDlgGatherContour::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

// The type is 1 to 5 in button order. No path returns early, so each BeginEditorCommand is matched
// by CompleteEditorCommand; keep that pairing if an exit is added.
void CDlgGatherContour::RunTool(int type) {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  GatherContours(type);
  ArxDraw::Arx_RefreshDisplay();
  CompleteEditorCommand();
}
