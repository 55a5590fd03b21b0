#pragma once
// What the library's dialogs share beside their frame (common/dialog_frame.h):
// stepping aside for prompts in the drawing, and a control's text.
#include "common/dialog_frame.h"
#include "ui/acui_dialog.h"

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
