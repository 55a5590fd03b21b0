/*
 * Shows the horizontal spacing and clear distance of two pipes picked in the drawing. The button
 * handler leaves the dialog for the editor, asks for both pipes through PickPipe, hands them to
 * CalPipeHSpace and writes the two results into the edit boxes. Nothing is kept between picks
 * except the numbers on display.
 */
#include "pipes/CDlgPlaneSpace.h"

#include "base/ArxSystemVar.h"
#include "common/dialog_frame.h"
#include "db/entname.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/ssget.h"
#include "pipes/PipeCollision.h"
#include "pipes/PipeRecord.h"
#include "pipes/PipeResources.h"
#include "ui/ddx.h"

namespace {

enum : unsigned { IDD_PLANE_SPACE = 305, IDC_SPACE_SELECT = 331, IDC_SPACE_SPACING = 304, IDC_SPACE_CLEAR = 308 };

// Asks until a pipe is picked; false when the prompt ends without one.
bool PickPipe(const ACHAR* prompt, AcDbObjectId& pipe) {
  // A rejected entity has already been written to the output id, so the caller may use it only
  // when the result is true.
  for (;;) {
    ads_name name;
    ads_point point;
    const int status = acedEntSel(prompt, name, point);
    int error = 0;
    // RTERROR with ERRNO 7 repeats the prompt; any other status but RTNORM gives up.
    if (status == RTERROR && ArxSystemVar::Arx_getSysVar(L"ERRNO", error) && error == 7) continue;
    if (status != RTNORM) return false;
    acdbGetObjectId(pipe, name);
    if (IsPipe(pipe)) return true;
    acutPrintf(L"\n选择的不是管线!");
  }
}

}  // namespace

CDlgPlaneSpace::CDlgPlaneSpace(CWnd* pParent) : CAcUiDialog(IDD_PLANE_SPACE, pParent) {
  MapCommand(IDC_SPACE_SELECT, &CDlgPlaneSpace::OnSelect);
  MapMessage(WM_LBUTTONDOWN, &CDlgPlaneSpace::OnLButtonDownMessage);
}

void CDlgPlaneSpace::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kBox = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_CENTER;
  DialogTemplate t;
  t.id = IDD_PLANE_SPACE;
  t.caption = L"平面间距计算";
  t.cx = 140;
  t.cy = 78;
  t.controls = {
      {IDC_SPACE_SELECT, ControlKind::PushButton, L"选择", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 45, 8, 50, 15},
      {0xffff, ControlKind::Static, L"平面间距:", kChild, 8, 33, 40, 8},
      {IDC_SPACE_SPACING, ControlKind::Edit, L"", kBox, 50, 31, 80, 12},
      {0xffff, ControlKind::Static, L"净距:", kChild, 8, 53, 40, 8},
      {IDC_SPACE_CLEAR, ControlKind::Edit, L"", kBox, 50, 51, 80, 12},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgPlaneSpace::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SPACE_SPACING, m_editSpacing);
  DDX_Control(pDX, IDC_SPACE_CLEAR, m_editClear);
}

LRESULT CDlgPlaneSpace::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgPlaneSpace::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  CenterWindow(GetParent());
  return TRUE;
}

void CDlgPlaneSpace::OnSelect() {
  // Cleared before the prompts, so a cancelled pick shows 0 and not the figures of the previous
  // pair.
  m_editSpacing.SetValue(0.0);
  m_editClear.SetValue(0.0);
  BeginEditorCommand();
  AcDbObjectId first, second;
  // The second prompt appears only if the first one gave a pipe.
  if (PickPipe(L"\n请拾取第一条管线:", first) && PickPipe(L"\n请拾取第二条管线:", second)) {
    double spacing = 0.0, clear = 0.0;
    // Pipes that cross in plan leave both values at 0.
    CalPipeHSpace(first, second, spacing, clear);
    m_editSpacing.SetValue(spacing);
    m_editClear.SetValue(clear);
  }
  // Reached whether or not both picks succeeded, so each BeginEditorCommand gets its matching end.
  CompleteEditorCommand(TRUE);
}

void CalPipeHSpaceDialog() {
  // Has to outlive the dialog, hence its place before it.
  PipeResourceScope resources;
  CDlgPlaneSpace dialog(acedGetAcadFrame());
  dialog.DoModal();
}
