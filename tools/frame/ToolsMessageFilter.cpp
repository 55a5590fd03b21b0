/*
 * Turns two typed characters into zoom calls; other messages return FALSE and go on as usual.
 */
#include "tools/frame/ToolsMessageFilter.h"

#include "ed/frame.h"
#include "tools/edit/HotKeyZoom.h"

namespace {

bool IsDrawingInput(HWND window) {
  return window == acedGetAcadDockCmdLine()->GetSafeHwnd() || window == acedGetAcadTextCmdLine()->GetSafeHwnd() ||
         window == acedGetAcadDwgView()->GetSafeHwnd();
}

}  // namespace

BOOL ToolsMessageFilter(MSG* pMsg) {
  if (!pMsg || pMsg->message != WM_CHAR || !IsDrawingInput(pMsg->hwnd)) return FALSE;
  // For WM_CHAR, wParam holds the character code, not a virtual key code.
  switch (pMsg->wParam) {
    case 0x60:
      HotKeyZoomIn();
      return TRUE;
    case 0x09:
      HotKeyZoomOut();
      return TRUE;
    default:
      return FALSE;
  }
}
