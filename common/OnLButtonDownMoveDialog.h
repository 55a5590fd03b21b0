#pragma once
// Dragging a dialog by its client area: the dialog's WM_LBUTTONDOWN handler
// calls this, then passes the press on to its default handling. The dialog
// is told that its caption was pressed at the point, so it moves with the
// mouse as if the caption had been dragged.
#include "ui/wnd.h"

void OnLButtonDownMoveDialog(CWnd& dialog, UINT nFlags, CPoint point);
