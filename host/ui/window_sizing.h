#pragma once
// Sizing a window by its frame: the WM_SIZING request (wParam the edge or corner dragged, lParam the RECT* that
// the handler may change) and the sizes of window frames. Headless, the frames have the sizes of the desktop's
// classic look.
#include "ui/messages.h"

constexpr UINT WM_SIZING = 0x0214;
constexpr UINT WMSZ_LEFT = 1;
constexpr UINT WMSZ_RIGHT = 2;
constexpr UINT WMSZ_TOP = 3;
constexpr UINT WMSZ_TOPLEFT = 4;
constexpr UINT WMSZ_TOPRIGHT = 5;
constexpr UINT WMSZ_BOTTOM = 6;
constexpr UINT WMSZ_BOTTOMLEFT = 7;
constexpr UINT WMSZ_BOTTOMRIGHT = 8;

constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CYSMCAPTION = 51;

// The size of a frame element (SM_*) in pixels; 0 for one the host does not know.
inline int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CYSMCAPTION:
      return 15;
    default:
      return 0;
  }
}
