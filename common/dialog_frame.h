#pragma once
// What the modules' dialogs do alike with their frame: they take the
// parent's icons, and a press anywhere on the client area moves them.
#include "common/OnLButtonDownMoveDialog.h"
#include "ui/wnd.h"

// Gives the dialog its parent's big and small icons (none without a parent).
inline void TakeParentIcons(CWnd& dialog) {
  CWnd* parent = dialog.GetParent();
  if (!parent) return;
  dialog.SetIcon(parent->GetIcon(TRUE), TRUE);
  dialog.SetIcon(parent->GetIcon(FALSE), FALSE);
}

// A WM_LBUTTONDOWN on a dialog's client area starts moving the dialog.
inline LRESULT MoveDialogOnPress(CWnd& dialog, WPARAM wParam, LPARAM lParam) {
  OnLButtonDownMoveDialog(dialog, static_cast<UINT>(wParam),
                          CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
  return 0;
}
