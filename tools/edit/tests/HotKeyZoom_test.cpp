#include "tools/edit/HotKeyZoom.h"

#include <gtest/gtest.h>

namespace {

struct ZoomCase {
  int x, y;
  double factor;
  double centreX, centreY, width, height;
};

// A 1600 x 900 screen showing 90 units of height about (100, 50): 0.1 unit per pixel, 160 units wide.
TEST(HotKeyZoomView, MovesATenthTowardsTheCursorAndScalesTheView) {
  const ZoomCase cases[] = {
      {800, 450, 0.9, 100.0, 50.0, 144.0, 81.0},   // on the centre: nothing moves
      {1600, 0, 0.9, 100.0, 50.0, 144.0, 81.0},    // top edge: counts as the centre
      {0, 450, 1.2, 100.0, 50.0, 192.0, 108.0},    // left edge
      {1000, 250, 0.9, 102.0, 52.0, 144.0, 81.0},  // cursor at (120, 70): a tenth of (20, 20)
      {300, 850, 1.2, 95.0, 46.0, 192.0, 108.0},   // cursor at (50, 10): a tenth of (-50, -40)
  };
  for (const ZoomCase& c : cases) {
    const ZoomedView view = HotKeyZoomView(c.x, c.y, 1600.0, 900.0, AcGePoint3d(100.0, 50.0, 3.0), 90.0, c.factor);
    EXPECT_NEAR(view.centre.x, c.centreX, 1e-9) << c.x << "," << c.y;
    EXPECT_NEAR(view.centre.y, c.centreY, 1e-9) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(view.centre.z, 3.0);
    EXPECT_NEAR(view.width, c.width, 1e-9);
    EXPECT_NEAR(view.height, c.height, 1e-9);
  }
}

}  // namespace
