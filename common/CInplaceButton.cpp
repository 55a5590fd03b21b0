#include "common/CInplaceButton.h"

#include <utility>

#include "ui/grid_ctrl.h"

namespace {

// The static style that shows '&' as itself rather than as a mnemonic mark.
constexpr DWORD kNoPrefix = 0x0080;

}  // namespace

CInplaceButton::CInplaceButton(CWnd* grid, CRect& rect, DWORD style, UINT id, int row, int col, CString text, UINT)
    : m_nRow(row), m_nColumn(col) {
  if (!Create(text, style | WS_CHILD | WS_VISIBLE | WS_BORDER | kNoPrefix, rect, grid, id)) return;
  SetFocus();
}

void CInplaceButton::Paint(Drawing& dc) const {
  CRect client;
  GetClientRect(&client);
  const CRect face(client.left + 1, client.top + 1, client.right - 2, client.bottom - 2);
  dc.push_back({Mark::Face, kFaceColour, face});
  // Light dots one pixel down and right under grey ones look engraved.
  DrawDots(dc, kHighlightColour, face, 1);
  DrawDots(dc, kGrayTextColour, face, 0);
}

void CInplaceButton::DrawDots(Drawing& dc, COLORREF colour, const CRect& face, int offset) {
  const int width = face.right - face.left;
  const int quarter = width / 4;
  const int x = face.left + width / 2 - quarter - (width % 4 == 0 ? 1 : 0) + offset;
  const int diameter = width / 10;
  const int y = (face.bottom - face.top) / 2 - diameter / 2 + 1 + offset;
  for (int i = 0; i < 3; ++i) {
    const int left = x + i * quarter;
    if (diameter < 2)
      dc.push_back({Mark::Pixel, colour, CRect(left, y, left + 1, y + 1)});
    else
      dc.push_back({Mark::Circle, colour, CRect(left, y, left + diameter, y + diameter)});
  }
}

void CInplaceButton::OnKillFocus(CWnd* newWnd) {
  CStatic::OnKillFocus(newWnd);
  EndEdit();
}

void CInplaceButton::EndEdit() {
  if (std::exchange(m_ended, true)) return;
  korvelGridEndEdit(this, m_nRow, m_nColumn, text_, 0);
  PostMessage(WM_CLOSE);
}
