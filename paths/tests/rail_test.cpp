// The railway symbol's intervals and pieces by hand, and its dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "path_dialogs.h"
#include "paths/CDlgRailRoad.h"
#include "paths/rail_geometry.h"

namespace {

TEST(RailGeometry, DivisionsEveryIntervalUpToTheEnd) {
  // Length 10 leaves a rest of 2 after the mark at 8. Length 12 divides evenly, so the end itself
  // gets a mark. An interval of 0 would never advance and gives no marks.
  EXPECT_EQ(RailDivisions(10, 4), (std::vector<double>{0, 4, 8}));
  EXPECT_EQ(RailDivisions(12, 4), (std::vector<double>{0, 4, 8, 12}));
  EXPECT_TRUE(RailDivisions(12, 0).empty());
}

TEST(RailGeometry, APieceBendsAtTheVerticesItPasses) {
  const AcArray<AcGePoint3d> course{{0, 0, 0}, {3, 0, 0}, {3, 9, 0}};
  const AcArray<double> bulges{0, 0, 0};
  AcArray<AcGePoint3d> points;
  AcArray<double> pieceBulges;
  // Distances run along the course, 3 to the corner and 9 beyond it. The piece from 0 to 4 passes
  // the corner and ends 1 above it.
  BuildRailPiece(course, bulges, 0, 4, points, pieceBulges);
  ASSERT_EQ(points.length(), 3);
  EXPECT_TRUE(points[1].isEqualTo({3, 0, 0}));
  EXPECT_TRUE(points[2].isEqualTo({3, 1, 0}));
  EXPECT_EQ(pieceBulges.length(), 3);
  // This piece starts 5 past the corner and contains no vertex, so two points are enough. The
  // lists are reused and must be cleared first.
  BuildRailPiece(course, bulges, 8, 12, points, pieceBulges);
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(points[0].isEqualTo({3, 5, 0}));
  EXPECT_TRUE(points[1].isEqualTo({3, 9, 0}));
}

// A half circle of radius 2 about (2, 0), counter-clockwise from (0, 0) to (4, 0): length 2π.
TEST(RailGeometry, APieceOfAnArcKeepsItsCurvature) {
  const AcArray<AcGePoint3d> course{{0, 0, 0}, {4, 0, 0}};
  const AcArray<double> bulges{1.0, 0};
  EXPECT_NEAR(CourseLength(course, bulges), 2 * M_PI, 1e-12);
  AcArray<AcGePoint3d> points;
  AcArray<double> pieceBulges;
  BuildRailPiece(course, bulges, 0, M_PI, points, pieceBulges);
  ASSERT_EQ(points.length(), 2);
  EXPECT_NEAR(points[1].x, 2, 1e-12);
  EXPECT_NEAR(points[1].y, -2, 1e-12);
  // A bulge is the tangent of a quarter of the arc's angle. The half circle has tan(π/4) = 1, and
  // half of it is a quarter circle with tan(π/8).
  EXPECT_NEAR(pieceBulges[0], std::tan(M_PI / 8), 1e-12);
  // A clockwise arc keeps its negative sign, and a straight segment stays at 0.
  EXPECT_NEAR(RailPieceBulge(-1.0, 0.5), -std::tan(M_PI / 8), 1e-12);
  EXPECT_EQ(RailPieceBulge(0.0, 0.5), 0.0);
}

TEST_F(PathDialogs, RailRoadStoresPositiveValuesAndRefusesNoInterval) {
  millimetres();
  CDlgRailRoad refused;
  // OK is refused for an interval of 0. The script has no further answers, and the run ends as a
  // cancel.
  EXPECT_EQ(run(refused, L"@set 331 0\n@click 1\n"), IDCANCEL);
  CDlgRailRoad dialog;
  ASSERT_EQ(run(dialog, L"@set 233 -500\n@click 1\n"), IDOK);
  EXPECT_EQ(dialog.railWidth, 500.0);
  EXPECT_EQ(dialog.spacing, 4000.0);
  EXPECT_EQ(settings().railRoadWidth, 500.0);
  EXPECT_EQ(settings().railRoadSpacing, 4000.0);
}

}  // namespace
