#include "common/CInPlaceNumEdit.h"

#include <algorithm>

#include "ui/grid_ctrl.h"

namespace {

// The text metric of the host's fonts: full-width characters take twice the room.
int textExtent(const CString& text) {
  int width = 0;
  for (int i = 0; i < text.GetLength(); ++i) width += text[i] >= 0x2E80 ? 14 : 7;
  return width;
}

}  // namespace

CInPlaceNumEdit::CInPlaceNumEdit(CWnd* grid, CRect& rect, DWORD style, UINT id, int row, int col, CString text,
                                 UINT firstChar, BOOL integerOnly)
    : CNumEdit(integerOnly), m_nRow(row), m_nColumn(col), m_sInitText(text), m_bExitOnArrows(firstChar != VK_LBUTTON) {
  MapMessage(WM_KEYDOWN, &CInPlaceNumEdit::OnKeyDown);
  MapMessage(kKeyUp, &CInPlaceNumEdit::OnKeyUp);
  if (!Create(style | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, grid, id)) return;
  SetWindowText(text);
  SetFocus();
  const int end = text.GetLength();
  if (firstChar == VK_LBUTTON || firstChar == VK_RETURN) {
    SetSel(end, end);
  } else if (firstChar == L'\b') {
    SetSel(end, end);
    SendMessage(WM_CHAR, firstChar);
  } else if (firstChar >= 32 && firstChar <= 40) {
    SetSel(0, -1);
  } else {
    SetSel(0, -1);
    SendMessage(WM_CHAR, firstChar);
  }
}

void CInPlaceNumEdit::endWith(UINT key) {
  m_nLastKey = key;
  if (CWnd* grid = GetParent()) grid->SetFocus();
}

LRESULT CInPlaceNumEdit::OnKeyDown(WPARAM key, LPARAM) {
  const bool paging = key == kPageUp || key == kPageDown || (key >= kLeft && key <= kDown);
  if (paging && m_bExitOnArrows) {
    endWith(static_cast<UINT>(key));
    return 0;
  }
  if (key == kEscape) {
    SetWindowText(m_sInitText);
    endWith(kEscape);
    return 0;
  }
  return Default();
}

LRESULT CInPlaceNumEdit::OnKeyUp(WPARAM key, LPARAM) {
  if (key == kTab || key == kEnter || key == kEscape) {
    endWith(static_cast<UINT>(key));
    return 0;
  }
  return Default();
}

void CInPlaceNumEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CNumEdit::OnChar(nChar, nRepCnt, nFlags);
  widenToText();
}

void CInPlaceNumEdit::widenToText() {
  CRect rect;
  GetWindowRect(&rect);
  const int width = textExtent(text_) + 5;
  if (width <= rect.Width()) return;
  CWnd* grid = GetParent();
  if (!grid) return;
  grid->ScreenToClient(&rect);
  CRect gridClient;
  grid->GetClientRect(&gridClient);
  rect.right = std::min(rect.left + width, static_cast<int>(gridClient.right));
  MoveWindow(rect);
}

void CInPlaceNumEdit::OnKillFocus(CWnd* newWnd) {
  CNumEdit::OnKillFocus(newWnd);
  EndEdit();
}

void CInPlaceNumEdit::EndEdit() {
  if (std::exchange(m_ended, true)) return;
  korvelGridEndEdit(this, m_nRow, m_nColumn, text_, m_nLastKey);
  PostMessage(WM_CLOSE);
}
