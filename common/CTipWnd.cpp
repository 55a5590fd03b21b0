#include "common/CTipWnd.h"

namespace {

// The tip's font is 18 pixels high; widths follow the host's one text metric.
constexpr int kFontHeight = 18;

int textWidth(const CString& text) {
  double width = 0;
  for (int i = 0; i < text.GetLength(); ++i) width += kFontHeight * (text[i] >= 0x2E80 ? 1.0 : 0.6);
  return static_cast<int>(width + 0.5);
}

}  // namespace

BOOL CTipWnd::Create(CWnd*) {
  if (!CWnd::Create(L"", L"", WS_POPUP | WS_BORDER, CRect(0, 0, 0, 0), nullptr, 0)) return FALSE;
  ShowWindow(SW_HIDE);
  return TRUE;
}

BOOL CTipWnd::ShowTip(CPoint point, const CString& name) {
  if (name == m_strText) return FALSE;
  m_strText = name;
  m_strFace = name.Left(31);
  SetWindowText(name);
  SetWindowPos(nullptr, point.x, point.y, textWidth(name) + 8, kFontHeight + 8, SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(SW_SHOWNOACTIVATE);
  Invalidate(TRUE);
  return TRUE;
}
