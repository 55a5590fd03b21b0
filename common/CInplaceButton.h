#pragma once
// CInplaceButton: the editor a grid opens over a cell whose edit type is 8. It
// shows the cell's text on a button face with three engraved dots, takes no
// typing and no clicks, and ends when it loses the focus: it reports the text
// unchanged to the grid (GVN_ENDLABELEDIT, param 0) and closes itself. The
// dialog owning the grid learns of the button cell from the begin-edit and
// end-edit notifications.
#include <vector>

#include "ui/button.h"

class CInplaceButton : public CStatic {
 public:
  // One mark of a paint: a face rectangle, a single pixel at box's top-left,
  // or a filled circle inside box.
  struct Mark {
    enum Kind { Face, Pixel, Circle } kind;
    COLORREF colour;
    CRect box;
  };
  // The marks of a paint in drawing order; the host draws nothing itself, so
  // a painting front end (or a test) reads them from here.
  using Drawing = std::vector<Mark>;

  // The desktop's default button-face, highlight and grey-text colours.
  static constexpr COLORREF kFaceColour = RGB(240, 240, 240);
  static constexpr COLORREF kHighlightColour = RGB(255, 255, 255);
  static constexpr COLORREF kGrayTextColour = RGB(109, 109, 109);

  CInplaceButton(CWnd* grid, CRect& rect, DWORD style, UINT id, int row, int col, CString text, UINT firstChar);
  void EndEdit();
  // Paints the button over its own client rectangle into dc.
  void Paint(Drawing& dc) const;
  static void DrawDots(Drawing& dc, COLORREF colour, const CRect& face, int offset);

 protected:
  void OnKillFocus(CWnd* newWnd) override;
  void PostNcDestroy() override { delete this; }

 private:
  int m_nRow;
  int m_nColumn;
  bool m_ended = false;
};
