/*
 * Builds a docked bar of buttons from one constant table. OnCreate makes a child button from each
 * row, and OnCommand searches the same rows for a clicked id to find the text to send. A
 * file-level pointer owns the single bar: CmdThreeDimenBar fills it once and afterwards only shows
 * the bar, and DeleteThreeDimenBar empties it, which needs the main frame to be still there.
 */
#include "shell/view3d/CDlgThreeDimenBar.h"

#include <memory>

#include "common/send_command_string.h"
#include "ed/docman.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "shell/view3d/ViewResources.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

constexpr ThreeDimenButton kButtons[] = {
    {1001, L"西北", {7, 15, 42, 45}, L"WESTNORTHVA "},   {1002, L"北", {45, 15, 80, 45}, L"NORTHVA "},
    {1003, L"东北", {83, 15, 118, 45}, L"EASTNORTHVA "}, {1004, L"西", {7, 48, 42, 78}, L"WESTVA "},
    {1005, L"平面", {45, 48, 80, 78}, L"PLANEVA "},      {1006, L"东", {83, 48, 118, 78}, L"EASTVA "},
    {1007, L"西南", {7, 81, 42, 111}, L"WESTSOUTHVA "},  {1008, L"南", {45, 81, 80, 111}, L"SOUTHVA "},
    {1009, L"东南", {83, 81, 118, 111}, L"EASTSOUTHVA "}, {1010, L"视点设置..", {45, 116, 118, 138}, L"_DDVPOINT "},
};
// OnCreate uses the row number as index into m_buttons, which has ten elements, so the table and
// that array must grow together.
static_assert(std::size(kButtons) == 10);

constexpr RECT kBarRect{0, 0, 125, 140};

std::unique_ptr<CDlgThreeDimenBar> threeDimenBar;

}  // namespace

std::span<const ThreeDimenButton> CDlgThreeDimenBar::Buttons() { return kButtons; }

BOOL CDlgThreeDimenBar::Create(CWnd* parent, const wchar_t* title) {
  ViewResourceScope resources;
  const LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS);
  return CAcUiDockControlBar::Create(windowClass, title, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kBarRect, parent, 0,
                                     nullptr);
}

int CDlgThreeDimenBar::OnCreate(LPCREATESTRUCT createStruct) {
  // The base class sets up the bar's window first, since the buttons become its children; -1 makes
  // the window's creation fail.
  if (CAcUiDockControlBar::OnCreate(createStruct) == -1) return -1;
  for (size_t i = 0; i < std::size(kButtons); ++i) {
    m_buttons[i].Create(kButtons[i].caption, WS_CHILD | WS_VISIBLE, kButtons[i].rect, this, kButtons[i].id);
  }
  return 0;
}

BOOL CDlgThreeDimenBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The high word holds the notification and the low word the control's id: a click on 1005 sends
  // "PLANEVA ". Whatever matches no row goes on to the base class.
  if (HIWORD(wParam) == BN_CLICKED)
    for (const ThreeDimenButton& button : kButtons)
      if (button.id == LOWORD(wParam)) {
        SendCommandString(button.command);
        return TRUE;
      }
  return CAcUiDockControlBar::OnCommand(wParam, lParam);
}

void CmdThreeDimenBar() {
  acutPrintf(L"\n三维视角:");
  CFrameWnd* frame = acedGetAcadFrame();
  if (threeDimenBar) {
    frame->ShowControlBar(threeDimenBar.get(), TRUE, FALSE);
    return;
  }
  threeDimenBar = std::make_unique<CDlgThreeDimenBar>();
  threeDimenBar->Create(frame, L"三维视角");
  // A bar must allow an edge before it can be docked there, so this comes ahead of DockControlBar.
  threeDimenBar->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
  const CRect rect(kBarRect);
  threeDimenBar->DockControlBar(CBRS_ALIGN_RIGHT, &rect);
  threeDimenBar->RestoreControlBar(AFX_IDW_DOCKBAR_LEFT, nullptr);
  frame->ShowControlBar(threeDimenBar.get(), TRUE, FALSE);
}

CDlgThreeDimenBar* ThreeDimenBar() { return threeDimenBar.get(); }

void DeleteThreeDimenBar() {
  if (!threeDimenBar) return;
  acedGetAcadFrame()->ShowControlBar(threeDimenBar.get(), FALSE, FALSE);
  // The window goes while the object is still whole, so its closing messages reach a live bar; the
  // reset then makes a second call return at once.
  threeDimenBar->DestroyWindow();
  threeDimenBar.reset();
}
