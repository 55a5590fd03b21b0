/*
 * Sends the erase and paint messages by hand and reads back what was drawn: the shadow is the
 * text's rectangle moved 3 pixels right and down. SetShadow returns the former setting, hence 0
 * first and 1 later.
 */
#include "CStaticEx.h"

#include <gtest/gtest.h>

namespace {

TEST(CStaticEx, TheShadowIsDrawnFirstMovedByItsOffset) {
  CWnd parent;
  parent.Create(L"", L"page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
  CStaticEx heading;
  heading.Create(L"欢迎使用", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), &parent, 1002);
  EXPECT_EQ(heading.SetShadow(1), 0);
  EXPECT_EQ(heading.SendMessage(WM_ERASEBKGND), 1);
  heading.SendMessage(WM_PAINT);
  EXPECT_TRUE(heading.picture().shadow);
  EXPECT_EQ(heading.picture().text.str(), L"欢迎使用");
  EXPECT_EQ(heading.picture().textRect, CRect(0, 0, 100, 20));
  EXPECT_EQ(heading.picture().shadowRect, CRect(3, 3, 103, 23));
  EXPECT_EQ(heading.SetShadow(0), 1);
  heading.SendMessage(WM_PAINT);
  EXPECT_FALSE(heading.picture().shadow);
}

}  // namespace
