/*
 * Launches hatch tools from a small bar of buttons. The constructor maps each tool button to a
 * one-line handler, and each handler passes a plain function to RunTool, which gives the editor
 * control, runs the tool to its end and brings the dialog back. The dialog holds no state between
 * two presses. AddTemplate registers the layout under the same id that the constructor hands to
 * the base class.
 */
#include "tools/frame/CDlgEditHatch.h"

#include "base/ArxDraw.h"
#include "common/dialog_frame.h"
#include "tools/frame/HatchBound.h"
#include "tools/frame/HatchCutOut.h"
#include "tools/frame/HatchLoopRestore.h"
#include "tools/frame/HatchPatternMove.h"
#include "tools/frame/hatch_table_ids.h"
#include "ui/resources.h"

CDlgEditHatch::CDlgEditHatch(CWnd* pParent) : CAcUiDialog(IDD_EDITHATCH, pParent) {
  MapCommand(IDC_HATCH_SHIFT, &CDlgEditHatch::OnShift);
  MapCommand(IDC_HATCH_CUTOUT, &CDlgEditHatch::OnCutOut);
  MapCommand(IDC_HATCH_RESTORE, &CDlgEditHatch::OnRestore);
  MapCommand(IDC_HATCH_BOUND, &CDlgEditHatch::OnBound);
  MapMessage(WM_LBUTTONDOWN, &CDlgEditHatch::OnLButtonDownMessage);
}

void CDlgEditHatch::AddTemplate(HINSTANCE module) {
  constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD_EDITHATCH;
  t.caption = L"填充图案编辑";
  t.cx = 262;
  t.cy = 28;
  t.controls = {
      {IDC_HATCH_SHIFT, ControlKind::PushButton, L"图案位移", kButton, 5, 7, 46, 14},
      {IDC_HATCH_CUTOUT, ControlKind::PushButton, L"图案挖空", kButton, 56, 7, 46, 14},
      {IDC_HATCH_RESTORE, ControlKind::PushButton, L"图案恢复", kButton, 107, 7, 46, 14},
      {IDC_HATCH_BOUND, ControlKind::PushButton, L"边界生成", kButton, 158, 7, 46, 14},
      {IDCANCEL, ControlKind::PushButton, L"关闭", kButton, 209, 7, 46, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

BOOL CDlgEditHatch::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  CenterWindow();
  return TRUE;
}

LRESULT CDlgEditHatch::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

// The display is refreshed while the editor command is still open and the dialog still hidden, so
// the drawing is up to date when the dialog returns. The tool gives back no result, so the dialog
// reappears the same way after a finished and an abandoned run.
void CDlgEditHatch::RunTool(void (*tool)()) {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  tool();
  ArxDraw::Arx_RefreshDisplay();
  CompleteEditorCommand(TRUE);
  ShowWindow(SW_SHOW);
}

void CDlgEditHatch::OnShift() { RunTool(AdjustHatchArray); }
void CDlgEditHatch::OnCutOut() { RunTool(CavernHatch); }
void CDlgEditHatch::OnRestore() { RunTool(RemoveLoopHatch); }
void CDlgEditHatch::OnBound() { RunTool(MakeHatchBound); }
