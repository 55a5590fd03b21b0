/*
 * Turns a position within a range into a filled part, an empty part and a text. SetPos stores the
 * position and compares the new bar width in pixels with the cached one, and only a difference
 * triggers a repaint. WM_PAINT then rebuilds the stored picture from the current range, position
 * and text. Setting the window text replaces the percentage, and clearing it brings the percentage
 * back.
 */
#include "install/common/CPercentProgressCtrl.h"

#include <algorithm>
#include <cwchar>

int PercentBarWidth(int lower, int upper, int pos, int clientWidth) {
  if (lower == upper) return 0;
  // The division is done in double, as an integer quotient would be 0 for positions inside the
  // range: 25 in 0..100 on 50 pixels gives 12.5, cut to 12.
  return static_cast<int>(static_cast<double>(pos - lower) / (upper - lower) * clientWidth);
}

PercentBarPicture PaintPercentBar(const CRect& client, int lower, int upper, int pos, bool showText,
                                  const CString& ownText) {
  PercentBarPicture picture;
  // A reversed range counts as empty here too.
  if (lower >= upper) return picture;
  picture.drawn = true;
  const double fraction = static_cast<double>(pos - lower) / (upper - lower);
  // The edge stays inside the client area, so that the two parts cover it
  // exactly also for positions outside the range.
  const int edge = std::clamp(client.left + static_cast<int>(client.Width() * fraction), client.left, client.right);
  picture.filled = CRect(client.left, client.top, edge, client.bottom);
  picture.empty = CRect(edge, client.top, client.right, client.bottom);
  if (!showText) return picture;
  if (!ownText.IsEmpty()) {
    picture.text = ownText;
  } else {
    // Truncated, so 2 of 3 reads 66%.
    picture.text.Format(L"%d%%", static_cast<int>(fraction * 100));
  }
  return picture;
}

int CPercentProgressCtrl::SetPos(int pos) {
  if (!IsWindow()) return -1;
  const int old = std::exchange(pos_, pos);
  CRect client;
  GetClientRect(&client);
  const int width = PercentBarWidth(lower_, upper_, pos, client.Width());
  if (width != barWidth_) {
    // With 0..1000 on 50 pixels, positions 1 to 19 all keep the width at 0 and cost no repaint.
    barWidth_ = width;
    RedrawNow();
  }
  return old;
}

void CPercentProgressCtrl::SetShowText(bool show) {
  const bool changed = show != showText_;
  showText_ = show;
  if (IsWindow() && changed) Invalidate();
}

void CPercentProgressCtrl::RedrawNow() {
  Invalidate();
  // Sent rather than left to the message queue, so the picture is up to date before SetPos
  // returns, even while the caller's loop handles no messages.
  SendMessage(WM_PAINT);
}

LRESULT CPercentProgressCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      CRect client;
      GetClientRect(&client);
      picture_ = PaintPercentBar(client, lower_, upper_, pos_, showText_, ownText_);
      return 0;
    }
    case WM_ERASEBKGND:
      // Claims the background as erased, since the filled and empty parts together cover the
      // client area.
      return 1;
    case WM_SIZE: {
      const LRESULT result = CProgressCtrl::WindowProc(message, wParam, lParam);
      // No position inside the range gives a width of -1, so the next such SetPos repaints at the
      // new size.
      barWidth_ = -1;
      return result;
    }
    case WM_SETTEXT:
      return OnSetText(wParam, lParam);
    case WM_GETTEXT:
      return OnGetText(wParam, lParam);
    default:
      return CProgressCtrl::WindowProc(message, wParam, lParam);
  }
}

LRESULT CPercentProgressCtrl::OnSetText(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CProgressCtrl::WindowProc(WM_SETTEXT, wParam, lParam);
  const auto* text = reinterpret_cast<const wchar_t*>(lParam);
  const CString newText = text ? CString(text) : CString();
  if (newText != ownText_) {
    ownText_ = newText;
    Invalidate();
  }
  return result;
}

// The own text, cut to the buffer and always terminated.
LRESULT CPercentProgressCtrl::OnGetText(WPARAM wParam, LPARAM lParam) const {
  // Without room for the terminator nothing is written; the subtraction below would also wrap
  // around at 0.
  if (wParam == 0) return 0;
  auto* buffer = reinterpret_cast<wchar_t*>(lParam);
  const size_t n = std::min(static_cast<size_t>(ownText_.GetLength()), static_cast<size_t>(wParam) - 1);
  std::wmemcpy(buffer, ownText_.GetString(), n);
  buffer[n] = 0;
  return static_cast<LRESULT>(n);
}
