#pragma once
// CExpandingDialog: a dialog laid out at full size that opens showing only
// the part up to a frame control's bottom right corner; a toggle button grows
// it to full size and, where allowed, shrinks it again. Controls wholly
// outside the frame are disabled while the dialog is contracted. Its base is
// the CAD host's dialog, so the dialogs built on it have dialog data.
#include <optional>

#include "ui/acui_dialog.h"

class CExpandingDialog : public CAcUiDialog {
 public:
  CExpandingDialog(UINT templateId, CWnd* pParent, int frameId, int toggleId, LPCTSTR expandText,
                   LPCTSTR contractText, BOOL allowContraction = TRUE);

  BOOL OnInitDialog() override;
  void ToggleExpand();
  // TRUE when the dialog is in the requested state afterwards.
  BOOL Expand(BOOL expand);
  BOOL IsExpanded() const { return m_bExpanded; }

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Asked before a change with the current state; FALSE vetoes it.
  virtual BOOL OnExpanding(BOOL expanded);
  // Told after a change with the new state.
  virtual void OnExpanded(BOOL expanded);
  // Changes size, controls and button without asking.
  void ShowExpanded(BOOL expand);

  CString m_strExpand;
  CString m_strContract;
  int m_nFrameId;
  int m_nToggleId;
  BOOL m_bAllowContraction;
  // The window size before the first contraction.
  std::optional<CSize> m_fullSize;
  BOOL m_bExpanded = TRUE;

 private:
  void enableOutside(const CRect& frame, BOOL enable);
};
