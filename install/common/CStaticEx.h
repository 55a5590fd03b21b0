#pragma once
// CStaticEx: a static text that paints itself over its parent's background,
// with a shadow when asked: the headings of the installer's pages and of the
// uninstaller. Painting is reduced to its picture: the text and the
// rectangles it is drawn into, the shadow first.
#include "install/common/paint_messages.h"
#include "ui/button.h"

struct StaticExPicture {
  CString text;
  bool shadow = false;  // the text drawn first in the shadow colour into `shadowRect`
  CRect shadowRect;     // the client rectangle moved by the shadow offset
  CRect textRect;       // the client rectangle, drawn in the text colour
};

class CStaticEx : public CStatic {
 public:
  // Stores the shadow flag; the previous one.
  int SetShadow(int shadow);
  // What the control shows since its last paint.
  const StaticExPicture& picture() const { return picture_; }

  int m_nShadowX = 3;
  int m_nShadowY = 3;
  COLORREF m_crShadow = 0xD0D0D0;
  COLORREF m_crText = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int m_nShadow = 0;
  StaticExPicture picture_;
};
