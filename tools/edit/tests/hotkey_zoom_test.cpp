/*
 * Runs a table of cases through ZoomAboutCursor and compares the new centre and view size with
 * hand-worked values, x, y and sizes within 1e-9 and z exactly.
 */
#include <gtest/gtest.h>

#include "tools/edit/hotkey_zoom.h"

namespace {

struct ZoomCase {
  const char* name;
  AcGePoint3d centre, cursor;
  double factor;
  AcGePoint3d wantCentre;
  double wantWidth, wantHeight;
};

// A view 100 high on a screen of 800 by 400 pixels is 200 wide.
TEST(ZoomAboutCursor, MovesATenthTowardsTheCursorAndScales) {
  const ZoomCase cases[] = {
      {"zoom in on the centre", {0, 0, 0}, {0, 0, 0}, 0.9, {0, 0, 0}, 180, 90},
      {"zoom out on the centre", {0, 0, 0}, {0, 0, 0}, 1.2, {0, 0, 0}, 240, 120},
      {"cursor to the right", {0, 0, 0}, {10, 0, 0}, 0.9, {1, 0, 0}, 180, 90},
      {"cursor up and left, centre raised", {5, 5, 3}, {-25, 45, 9}, 1.2, {2, 9, 3}, 240, 120},
  };
  for (const ZoomCase& c : cases) {
    // For the cursor up and left, x becomes 5 + (-25 - 5) / 10 = 2 and y becomes 5 + (45 - 5) / 10
    // = 9. z stays at the centre's 3, not the cursor's 9.
    const ZoomView view = ZoomAboutCursor(c.centre, c.cursor, 100, 800, 400, c.factor);
    EXPECT_NEAR(view.centre.x, c.wantCentre.x, 1e-9) << c.name;
    EXPECT_NEAR(view.centre.y, c.wantCentre.y, 1e-9) << c.name;
    EXPECT_EQ(view.centre.z, c.wantCentre.z) << c.name;
    EXPECT_NEAR(view.width, c.wantWidth, 1e-9) << c.name;
    EXPECT_NEAR(view.height, c.wantHeight, 1e-9) << c.name;
  }
}

}  // namespace
