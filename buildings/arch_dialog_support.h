#pragma once
// What the building module's dialogs share: their parent's icons, and moving the dialog by a press anywhere
// on its background.
#include "common/OnLButtonDownMoveDialog.h"
#include "ui/dialog.h"

inline void TakeParentIcons(CWnd& dialog) {
  CWnd* parent = dialog.GetParent();
  if (!parent) return;
  dialog.SetIcon(parent->GetIcon(TRUE), TRUE);
  dialog.SetIcon(parent->GetIcon(FALSE), FALSE);
}

// The WM_LBUTTONDOWN handler body: the press becomes a press on the caption.
inline LRESULT MoveDialogOnPress(CWnd& dialog, WPARAM wParam, LPARAM lParam) {
  OnLButtonDownMoveDialog(dialog, static_cast<UINT>(wParam),
                          CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
  return 0;
}
