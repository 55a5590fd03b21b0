#pragma once
// What the library's dialogs share: the parent's icons, stepping aside for
// prompts in the drawing, and a control's text.
#include "ui/acui_dialog.h"

// Gives the dialog its parent's big and small icons (none without a parent).
inline void TakeParentIcons(CWnd& dialog) {
  CWnd* parent = dialog.GetParent();
  if (!parent) return;
  dialog.SetIcon(parent->GetIcon(TRUE), TRUE);
  dialog.SetIcon(parent->GetIcon(FALSE), FALSE);
}

// Hides the dialog while the user answers prompts in the drawing.
inline void HideForEditor(CAcUiDialog& dialog) {
  dialog.BeginEditorCommand();
  dialog.ShowWindow(SW_HIDE);
}

// Brings a dialog hidden by HideForEditor back.
inline void BackFromEditor(CAcUiDialog& dialog) { dialog.CompleteEditorCommand(TRUE); }

// The text a control shows.
inline CString WindowTextOf(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return text;
}
