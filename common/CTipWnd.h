#pragma once
// CTipWnd: the borderless popup that shows a font's name written in that font
// beside the dropped font list.
#include "ui/wnd.h"

class CTipWnd : public CWnd {
 public:
  using CWnd::Create;
  // The popup, of zero size and hidden until a tip is shown.
  BOOL Create(CWnd* owner);
  // Shows `name` at `point` (screen), sized to the text; FALSE when `name`
  // is the one shown last, which neither moves nor shows the window.
  BOOL ShowTip(CPoint point, const CString& name);
  const CString& TipText() const { return m_strText; }
  // The face the tip writes in: the name, cut to 31 characters.
  const CString& FaceName() const { return m_strFace; }

 private:
  CString m_strText;
  CString m_strFace;
};
