/*
 * Checks the contour records and the flattening of curves on a fixture drawing. The elevation of a
 * contour is what was recorded or passed in, not the entity's own Z, so the tests give the two
 * different values. The last test goes the whole way from recorded lines to a height on the
 * drawing's surface.
 */
#include "schedules/ContourRecord.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/tests/drawing_fixture.h"
#include "db/arc.h"
#include "db/line.h"
#include "db/polyline.h"

namespace {

class ContourDrawing : public DrawingFixture {};

// The largest distance of the flat points from the circle of the given centre and radius.
double Deviation(const FlatContour& flat, const AcGePoint2d& centre, double radius) {
  // Stays 0 for an empty list, so a caller must make sure there are points before trusting a small
  // result.
  double worst = 0;
  for (const AcGePoint2d& p : flat.points) worst = std::max(worst, std::fabs(p.distanceTo(centre) - radius));
  return worst;
}

TEST_F(ContourDrawing, RecordsRoundTripAndMarkGatheredContours) {
  const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 5), AcGePoint3d(10, 0, 5)));
  const AcDbObjectId other = add(new AcDbLine(AcGePoint3d(0, 10, 0), AcGePoint3d(10, 10, 0)));
  // Starts at −1 to show that a read without a record sets 0; the line's own Z of 5 must not come
  // back either.
  double elevation = -1;
  EXPECT_EQ(GetContourElevation(line, elevation), 0);
  EXPECT_EQ(elevation, 0);
  ASSERT_EQ(SetContourElevation(line, 102.5), 1);
  EXPECT_EQ(GetContourElevation(line, elevation), 1);
  EXPECT_EQ(elevation, 102.5);
  EXPECT_EQ(HasContourElevation(other), 0);
  AcDbObjectIdArray contours;
  SelectAllContours(contours);
  ASSERT_EQ(contours.length(), 1);
  EXPECT_EQ(contours[0], line);
}

TEST_F(ContourDrawing, CurvesLieFlatWithTheirArcsFollowed) {
  // A closed polyline: a 10 × 10 square whose top edge is a half circle bulging upward (bulge 1).
  auto* polyline = new AcDbPolyline;
  polyline->addVertexAt(0, AcGePoint2d(0, 0));
  polyline->addVertexAt(1, AcGePoint2d(10, 0));
  // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle,
  // counter-clockwise from (10,10) to (0,10).
  polyline->addVertexAt(2, AcGePoint2d(10, 10), 1);
  polyline->addVertexAt(3, AcGePoint2d(0, 10));
  polyline->setClosed(true);
  polyline->setElevation(40);
  const auto flat = FlattenContour(add(polyline), 7);
  ASSERT_TRUE(flat.has_value());
  EXPECT_EQ(flat->elevation, 7);
  EXPECT_TRUE(flat->points.front().isEqualTo(flat->points.back()));
  EXPECT_TRUE(flat->points[1].isEqualTo(AcGePoint2d(10, 0)));
  // The arc's points stay on its circle (centre (5,10), radius 5) and reach its top.
  std::vector<AcGePoint2d> arc;
  // The limit just above 10 leaves out the arc's two ends and the straight edges.
  for (const AcGePoint2d& p : flat->points)
    if (p.y > 10 + 1e-9) arc.push_back(p);
  ASSERT_GT(arc.size(), 8u);
  EXPECT_LT(Deviation(FlatContour{arc, 0}, AcGePoint2d(5, 10), 5), 1e-9);
  const ContourSurface surface({*flat});
  // The arc's top is at 10 + 5 = 15; the wider tolerance allows for a chord passing slightly below
  // it.
  EXPECT_NEAR(surface.ClosestPoint(0, AcGePoint2d(5, 30)).y, 15, 1e-3);

  const auto quarter = FlattenContour(add(new AcDbArc(AcGePoint3d(0, 0, 9), 20, 0, M_PI / 2)), 1);
  ASSERT_TRUE(quarter.has_value());
  EXPECT_LT(Deviation(*quarter, AcGePoint2d(0, 0), 20), 1e-9);
  EXPECT_TRUE(quarter->points.back().isEqualTo(AcGePoint2d(0, 20), AcGeTol(1e-9, 1e-9)));
}

TEST_F(ContourDrawing, TheDrawingsSurfaceHoldsItsGatheredContours) {
  SetContourElevation(add(new AcDbLine(AcGePoint3d(-50, 0, 0), AcGePoint3d(50, 0, 0))), 10);
  SetContourElevation(add(new AcDbLine(AcGePoint3d(-50, 8, 0), AcGePoint3d(50, 8, 0))), 18);
  // This line has no record, so it must stay out: two contours remain, and y 2 gives 10 + 8 × 2 /
  // 8 = 12.
  add(new AcDbLine(AcGePoint3d(-50, 4, 0), AcGePoint3d(50, 4, 0)));
  const ContourSurface surface = DrawingContourSurface();
  ASSERT_EQ(surface.size(), 2u);
  EXPECT_NEAR(surface.ElevationAt(AcGePoint2d(0, 2)), 12, 1e-9);
}

}  // namespace
