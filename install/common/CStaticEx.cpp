/*
 * Each paint rebuilds the picture from the window text, the client rectangle and the shadow
 * settings. SetShadow requests that paint itself, while a change to the public offsets shows only
 * at the next one.
 */
#include "install/common/CStaticEx.h"

#include <utility>

int CStaticEx::SetShadow(int shadow) {
  const int previous = std::exchange(m_nShadow, shadow);
  if (IsWindow()) Invalidate();
  return previous;
}

LRESULT CStaticEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // The parent's background shows through.
      return 1;
    case WM_PAINT: {
      CRect client;
      GetClientRect(&client);
      // Starts afresh so that no shadow rectangle survives from an earlier paint once the shadow
      // is off.
      picture_ = StaticExPicture{};
      GetWindowText(picture_.text);
      picture_.shadow = m_nShadow != 0;
      picture_.textRect = client;
      if (picture_.shadow) {
        picture_.shadowRect = client;
        picture_.shadowRect.OffsetRect(m_nShadowX, m_nShadowY);
      }
      return 0;
    }
    default:
      return CStatic::WindowProc(message, wParam, lParam);
  }
}
