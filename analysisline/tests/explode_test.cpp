#include <gtest/gtest.h>

#include <cmath>

#include "analysisline/AcDbPLOMLine.h"
#include "db/polyline.h"
#include "plom_session.h"

namespace {

struct Exploded {
  AcDbVoidPtrArray pieces;
  ~Exploded() {
    for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
  }
  AcDbPolyline* at(int i) const { return AcDbPolyline::cast(static_cast<AcDbEntity*>(pieces[i])); }
};

TEST(PlomExplode, TwoArrowsAndThreeRectanglesOfAStraightLine) {
  AcDbPLOMLine line;
  line.setVertices(AcGePoint3dArray{{0, 0, 0}, {20, 0, 0}});
  line.setBulges(AcGeDoubleArray{0, 0});
  for (int flagsOff = 0; flagsOff < 2; ++flagsOff) {
    line.setBorderShow(!flagsOff);
    line.setFillSolid(!flagsOff);
    line.setShadowShow(!flagsOff);
    Exploded e;
    ASSERT_EQ(line.explode(e.pieces), Acad::eOk);
    ASSERT_EQ(e.pieces.length(), 5);
    for (int i = 0; i < 5; ++i) {
      AcDbPolyline* pl = e.at(i);
      ASSERT_NE(pl, nullptr);
      const bool arrow = i < 2;
      EXPECT_EQ(pl->numVerts(), arrow ? 8u : 4u);
      EXPECT_EQ(pl->isClosed(), !arrow);
      double start = 0, end = 0;
      pl->getWidthsAt(0, start, end);
      EXPECT_NEAR(start, 0.3, 1e-12);
      EXPECT_EQ(pl->colorIndex(), 255);
    }
    AcGePoint2d first;
    e.at(2)->getPointAt(0, first);
    EXPECT_TRUE(first.isEqualTo({3, 3}, AcGeTol(1e-6, 1e-6)));
  }
}

// After the continued arc's cut point the second half follows the source
// circle (the merged bulge); the display would keep the stored bulge.
TEST(PlomExplode, AConvertedArcStaysOnItsCircle) {
  const double b = std::tan(M_PI / 8.0);
  AcDbPLOMLine line;
  line.setArrowShow(0);
  line.setVertices(AcGePoint3dArray{{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}});
  line.setBulges(AcGeDoubleArray{b, b, 0});
  Exploded e;
  EXPECT_EQ(line.explode(e.pieces), Acad::eOk);
  // The cut point lies 9 along the arc from (10,0), at 0.9 rad; the four
  // pieces past it start on the circle.
  int onCircle = 0;
  for (int i = 0; i < e.pieces.length(); ++i) {
    AcGePoint2d p0, p3;
    e.at(i)->getPointAt(0, p0);
    e.at(i)->getPointAt(3, p3);
    const AcGePoint2d anchor = p0 + (p3 - p0) / 2.0;
    if (std::atan2(anchor.y, anchor.x) < 0.95) continue;
    EXPECT_NEAR(anchor.asVector().length(), 10.0, 1e-6) << i;
    ++onCircle;
  }
  EXPECT_EQ(onCircle, 4);
}

TEST(PlomExplode, AStraightThenArcSegmentIsExplodedStraightAfterTheCorner) {
  AcDbPLOMLine line;
  line.setArrowShow(0);
  line.setVertices(AcGePoint3dArray{{0, 0, 0}, {20, 0, 0}, {40, 20, 0}});
  line.setBulges(AcGeDoubleArray{0, 0.4, 0});
  Exploded e;
  EXPECT_EQ(line.explode(e.pieces), Acad::eOk);
  int corners = 0;
  for (int i = 0; i < e.pieces.length(); ++i)
    if (!e.at(i)->isClosed()) ++corners;
  EXPECT_EQ(corners, 1);
  // The last pieces lie on one straight line to (40,20): their directions agree.
  const int n = e.pieces.length();
  AcGePoint2d a0, a1, b0, b1;
  e.at(n - 2)->getPointAt(0, a0);
  e.at(n - 2)->getPointAt(1, a1);
  e.at(n - 1)->getPointAt(0, b0);
  e.at(n - 1)->getPointAt(1, b1);
  EXPECT_NEAR((a1 - a0).normal().dotProduct((b1 - b0).normal()), 1.0, 1e-9);
}

TEST(PlomExplode, ALeftTurnGivesTheCornerAndItsRuns) {
  AcDbPLOMLine line;
  line.setArrowShow(0);
  line.setVertices(AcGePoint3dArray{{0, 0, 0}, {20, 0, 0}, {20, 20, 0}});
  line.setBulges(AcGeDoubleArray{0, 0, 0});
  Exploded e;
  EXPECT_EQ(line.explode(e.pieces), Acad::eOk);
  ASSERT_EQ(e.pieces.length(), 6);
  EXPECT_FALSE(e.at(1)->isClosed());
  EXPECT_EQ(e.at(1)->numVerts(), 4u);
  AcGePoint2d p;
  e.at(0)->getPointAt(0, p);
  EXPECT_TRUE(p.isEqualTo({12, 3}, AcGeTol(1e-6, 1e-6)));
}

}  // namespace
