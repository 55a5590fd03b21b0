#include "common/OnLButtonDownMoveDialog.h"

void OnLButtonDownMoveDialog(CWnd& dialog, UINT, CPoint point) {
  dialog.PostMessage(WM_NCLBUTTONDOWN, HTCAPTION,
                     MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}
