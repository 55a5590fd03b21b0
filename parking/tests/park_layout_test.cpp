/*
 * Checks the lot's geometry from its small parts up to whole plans: stall angle and shape, the
 * entrance's side, the inward offset and the row extent, then the stalls, row lines and entrance
 * lines of finished lots. The plans use rectangles with a main aisle of 4.5, so positions can be
 * added up from the settings P, B, A and D. The helpers build boundaries and settings and search a
 * layout for stalls and row lines.
 */
#include "parking/park_layout.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

AcGePolyVertex2dArray Polygon(std::initializer_list<AcGePoint2d> points) {
  AcGePolyVertex2dArray vertices;
  for (const AcGePoint2d& p : points) vertices.append({p, 0.0});
  return vertices;
}

// Anticlockwise from the origin: side 0 is the bottom, 1 the right, 2 the top and 3, the closing
// side, the left.
AcGePolyVertex2dArray Rectangle(double width, double height) {
  return Polygon({{0, 0}, {width, 0}, {width, height}, {0, height}});
}

ParkSettings Settings(const wchar_t* vehicleClass, const wchar_t* style, double p, double b, double a, double d) {
  ParkSettings settings;
  settings.vehicleClass = vehicleClass;
  settings.style = style;
  settings.spacing = p;
  settings.bandWidth = b;
  settings.aisleWidth = a;
  settings.departAisleWidth = d;
  return settings;
}

ParkSettings Defaults() { return Settings(L"小型车类Ⅰ", L"平行前进停车", 9.5, 3.3, 4.0, 0.0); }

void ExpectPoint(const AcGePoint2d& actual, double x, double y, double tol = 1e-6) {
  EXPECT_NEAR(actual.x, x, tol);
  EXPECT_NEAR(actual.y, y, tol);
}

void ExpectCorners(const AcGePoint2dArray& corners, std::initializer_list<AcGePoint2d> expected) {
  ASSERT_EQ(corners.length(), static_cast<int>(expected.size()));
  int i = 0;
  for (const AcGePoint2d& p : expected) ExpectPoint(corners[i++], p.x, p.y);
}

// Whether some kept stall has these corners in this order.
bool HasStall(const ParkLayout& layout, std::initializer_list<AcGePoint2d> corners) {
  for (const ParkPiece& piece : layout.pieces) {
    if (piece.kind != ParkPiece::Kind::Stall) continue;
    int i = 0;
    bool same = true;
    // Corners are compared in the order they were laid, so the same rectangle listed from another
    // corner does not match.
    for (const AcGePoint2d& p : corners) same = same && piece.points[i++].distanceTo(p) < 1e-6;
    if (same) return true;
  }
  return false;
}

// Takes the y of a row line's first end, which is the line's height when the rows run level, as
// with a bottom entrance side and baseline 1.
std::vector<double> RowLineHeights(const ParkLayout& layout, bool grouped) {
  std::vector<double> heights;
  for (const ParkPiece& piece : layout.pieces)
    if (piece.kind == ParkPiece::Kind::RowLine && piece.grouped == grouped) heights.push_back(piece.points[0].y);
  return heights;
}

TEST(ParkLayout, StallAngleFollowsTheDegreesInTheStyle) {
  const struct {
    const wchar_t* style;
    double angle;
  } cases[] = {{L"平行前进停车", 0.0},        {L"30度前进停车", 3.1415926 / 6}, {L"45度交叉前进停车", 3.1415926 / 4},
               {L"60度后退停车", 3.1415926 / 3}, {L"90度前进发车", 3.1415926 / 2}, {L"", 0.0}};
  // The angles must agree almost to the last bit, so the expected ones are built from 3.1415926;
  // values made from M_PI would fail.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(StallAngle(c.style), c.angle) << CString(c.style).GetString();
}

TEST(ParkLayout, AngledStallsMakeABandAsDeepAsTheBandWidth) {
  const ParkSettings settings = Settings(L"小型车类Ⅰ", L"", 4.7, 6.9, 5.0, 0.0);
  for (const int kind : {2, 3})
    for (const double degrees : {30.0, 45.0, 60.0}) {
      const double theta = degrees * 3.1415926 / 180;
      const StallShape shape = StallShapeOf(kind, theta, settings);
      // A tilted stall's depth across the row is v sin θ + u cos θ. At 45 degrees u = 4.7 × 0.7071
      // = 3.323 and v = 6.435, which gives 4.55 + 2.35 = 6.9.
      EXPECT_NEAR(shape.v * std::sin(theta) + shape.u * std::cos(theta), 6.9, 1e-9) << kind << " " << degrees;
      EXPECT_NEAR(shape.u, 4.7 * std::sin(theta), 1e-12);
    }
}

TEST(ParkLayout, ParallelAndSquareStallsTakeTheirSidesFromTheTable) {
  const ParkSettings settings = Defaults();
  const StallShape parallel = StallShapeOf(2, 0.0, settings);
  EXPECT_DOUBLE_EQ(parallel.u, 3.3);
  EXPECT_DOUBLE_EQ(parallel.v, 7.5);  // P - A/2: parallel stalls stand A/2 apart
  const StallShape square = StallShapeOf(2, 3.1415926 / 2, settings);
  EXPECT_DOUBLE_EQ(square.u, 9.5);
  EXPECT_DOUBLE_EQ(square.v, 3.3);
  // u is P sin 45, and v is 5.8 / sin 45 = 8.202 less half of u, about 6.541.
  const StallShape crossed = StallShapeOf(1, 3.1415926 / 4, Settings(L"", L"", 4.7, 5.8, 5.0, 0.0));
  EXPECT_NEAR(crossed.u, 3.3234018, 1e-6);
  EXPECT_NEAR(crossed.v, 8.2024387 - 3.3234018 / 2, 1e-6);
}

TEST(ParkLayout, EntranceIndexNamesTheSideOrVertex) {
  const AcGePolyVertex2dArray box = Rectangle(100, 60);
  const struct {
    AcGePoint2d entrance;
    int index;
  } cases[] = {{{50, 0}, 1}, {{100, 30}, 2}, {{0, 30}, 4}, {{0, 0}, 0}, {{100, 0}, -1}, {{50, 30}, 0}};
  // The corner (100, 0) ends side 0 and starts side 1, and both rules give -1. At (0, 0) the start
  // rule gives -0, so 0 stands for the first vertex as well as for a point on no side.
  for (const auto& c : cases) EXPECT_EQ(EntranceIndex(box, c.entrance), c.index) << c.entrance.x << "," << c.entrance.y;
}

TEST(ParkLayout, InwardOffsetKeepsTheVertexOrderOfEitherSense) {
  const AcGePolyVertex2dArray ccw = Rectangle(100, 60);
  const AcGePolyVertex2dArray cw = Polygon({{0, 0}, {0, 60}, {100, 60}, {100, 0}});
  const AcGePolyVertex2dArray inner = OffsetBoundaryInward(ccw, 7.8);
  ASSERT_EQ(inner.length(), 4);
  ExpectPoint(inner[0].point, 7.8, 7.8);
  ExpectPoint(inner[1].point, 92.2, 7.8);
  ExpectPoint(inner[2].point, 92.2, 52.2);
  // Inward lies on the other hand of a clockwise boundary, so the offset must follow the sense;
  // corner 1 is still the upper left one.
  const AcGePolyVertex2dArray innerCw = OffsetBoundaryInward(cw, 7.8);
  ASSERT_EQ(innerCw.length(), 4);
  ExpectPoint(innerCw[0].point, 7.8, 7.8);
  ExpectPoint(innerCw[1].point, 7.8, 52.2);
  EXPECT_TRUE(OffsetBoundaryInward(Rectangle(10, 10), 6).isEmpty());
}

TEST(ParkLayout, RowExtentIsMeasuredFromTheEntranceSideOrSquareToIt) {
  const AcGePolyVertex2dArray inner = Polygon({{7.8, 7.8}, {92.2, 7.8}, {92.2, 52.2}, {7.8, 52.2}});
  AcGePoint2d nearVertex, farVertex;
  double extent = 0;
  ASSERT_TRUE(MeasureRowExtent(inner, {0, 0}, {100, 0}, 1, nearVertex, farVertex, extent));
  EXPECT_NEAR(extent, 44.4, 1e-9);
  // Two vertices lie equally near and two equally far; the first in order is expected.
  ExpectPoint(nearVertex, 7.8, 7.8);
  ExpectPoint(farVertex, 92.2, 52.2);
  ASSERT_TRUE(MeasureRowExtent(inner, {0, 0}, {100, 0}, 2, nearVertex, farVertex, extent));
  // The square line stands 20·L² beyond the side's start, so the far side lies 84.4 further.
  EXPECT_NEAR(extent, 84.4, 1e-5);
  // Both left vertices are equally near and both right ones equally far, so x alone is checked.
  EXPECT_NEAR(nearVertex.x, 7.8, 1e-9);
  EXPECT_NEAR(farVertex.x, 92.2, 1e-9);
  EXPECT_FALSE(MeasureRowExtent(Polygon({{0, 0}, {1, 0}}), {0, 0}, {1, 0}, 1, nearVertex, farVertex, extent));
}

// The default lot in a 100 x 60 rectangle entered on its bottom side: 30 perimeter stalls (8 on the trimmed
// entrance side, 6, 10, 6) and four rows of 7 stall pairs, the first stall of each chord touching the
// aisle outline.
TEST(ParkLayout, DefaultParallelLotInARectangle) {
  const ParkLayout lot = PlanParkingLot(Rectangle(100, 60), {50, 0}, 4.5, Defaults());
  EXPECT_EQ(lot.stallCount, 86);
  ASSERT_EQ(lot.innerOutline.length(), 4);
  ExpectPoint(lot.innerOutline[0].point, 7.8, 7.8);
  ExpectPoint(lot.innerOutline[2].point, 92.2, 52.2);
  // The entrance side stays 11.1 clear of both corners.
  ExpectCorners(lot.pieces.front().points, {{11.1, 0}, {18.6, 0}, {18.6, 3.3}, {11.1, 3.3}});
  // The sides without the entrance are not trimmed, so their first stall starts right at the
  // corner.
  EXPECT_TRUE(HasStall(lot, {{100, 0}, {100, 7.5}, {96.7, 7.5}, {96.7, 0}}));
  EXPECT_TRUE(HasStall(lot, {{0, 60}, {0, 52.5}, {3.3, 52.5}, {3.3, 60}}));
  EXPECT_FALSE(HasStall(lot, {{0, 0}, {7.5, 0}, {7.5, 3.3}, {0, 3.3}}));
  // Rows: B + A from the near vertex, then 2B + A apart; the one-sided row lines stay out of the group.
  const std::vector<double> rows = RowLineHeights(lot, false);
  ASSERT_EQ(rows.size(), 4u);
  // 7.8 + 3.3 + 4 = 15.1, then steps of 2 × 3.3 + 4 = 10.6.
  EXPECT_NEAR(rows[0], 15.1, 1e-9);
  EXPECT_NEAR(rows[1], 25.7, 1e-9);
  EXPECT_NEAR(rows[3], 46.9, 1e-9);
  // A pair shares the row line as an edge, 3.3 up and 3.3 down, one pitch in from the outline: 7.8
  // + 9.5 = 17.3.
  EXPECT_TRUE(HasStall(lot, {{17.3, 15.1}, {24.8, 15.1}, {24.8, 18.4}, {17.3, 18.4}}));
  EXPECT_TRUE(HasStall(lot, {{17.3, 15.1}, {24.8, 15.1}, {24.8, 11.8}, {17.3, 11.8}}));
  EXPECT_FALSE(HasStall(lot, {{7.8, 15.1}, {15.3, 15.1}, {15.3, 18.4}, {7.8, 18.4}}));
  ASSERT_EQ(lot.entranceLines.size(), 2u);
  ExpectPoint(lot.entranceLines[0].first, 7.8, 7.8);
  ExpectPoint(lot.entranceLines[0].second, 7.8, 0);
  ExpectPoint(lot.entranceLines[1].first, 92.2, 7.8);
  ExpectPoint(lot.entranceLines[1].second, 92.2, 0);
}

TEST(ParkLayout, EntranceOnTheClosingSideTrimsThatSide) {
  const ParkLayout lot = PlanParkingLot(Rectangle(100, 60), {0, 30}, 4.5, Defaults());
  // The closing side runs down from (0, 60), so its first stall starts at 60 - 11.1 = 48.9 and
  // ends 7.5 lower.
  EXPECT_TRUE(HasStall(lot, {{0, 48.9}, {0, 41.4}, {3.3, 41.4}, {3.3, 48.9}}));
  EXPECT_FALSE(HasStall(lot, {{0, 60}, {0, 52.5}, {3.3, 52.5}, {3.3, 60}}));
  ASSERT_EQ(lot.entranceLines.size(), 2u);
  ExpectPoint(lot.entranceLines[0].first, 7.8, 52.2);
  ExpectPoint(lot.entranceLines[0].second, 0, 52.2);
  ExpectPoint(lot.entranceLines[1].first, 7.8, 7.8);
  ExpectPoint(lot.entranceLines[1].second, 0, 7.8);
}

TEST(ParkLayout, EntranceAtAVertexTrimsNothingAndDrawsNoEntranceLines) {
  // EntranceIndex gives 0 at this corner, so there is no side to trim or to draw lines to; the
  // rows are still measured from the bottom side.
  const ParkLayout lot = PlanParkingLot(Rectangle(100, 60), {0, 0}, 4.5, Defaults());
  ExpectCorners(lot.pieces.front().points, {{0, 0}, {7.5, 0}, {7.5, 3.3}, {0, 3.3}});
  EXPECT_TRUE(lot.entranceLines.empty());
  EXPECT_NEAR(RowLineHeights(lot, false).front(), 15.1, 1e-9);
}

TEST(ParkLayout, SquareStallsRowsStartBandPlusAisleFromTheNearVertex) {
  const ParkLayout lot =
      PlanParkingLot(Rectangle(100, 100), {50, 0}, 4.5, Settings(L"小型车类Ⅰ", L"90度前进停车", 3.3, 6.5, 10, 0));
  ASSERT_EQ(lot.innerOutline.length(), 4);
  ExpectPoint(lot.innerOutline[0].point, 11, 11);
  const std::vector<double> rows = RowLineHeights(lot, false);
  ASSERT_EQ(rows.size(), 3u);
  // The outline lies 4.5 + 6.5 = 11 inside, the first row 6.5 + 10 beyond it and the next ones 2 ×
  // 6.5 + 10 = 23 apart; a fourth at 96.5 would pass the outline's far side at 89.
  EXPECT_NEAR(rows[0], 27.5, 1e-6);
  EXPECT_NEAR(rows[1], 50.5, 1e-6);
  EXPECT_NEAR(rows[2], 73.5, 1e-6);
  // Perimeter stalls 3.3 wide and 6.5 deep, square to the side, each reaching back one width from its step.
  EXPECT_TRUE(HasStall(lot, {{100, 3.3}, {93.5, 3.3}, {93.5, 0}, {100, 0}}));
}

TEST(ParkLayout, LargeVehicleStallsStraddleRowsOneBandAisleAndDepartureApart) {
  const ParkLayout lot =
      PlanParkingLot(Rectangle(100, 100), {50, 0}, 4.5, Settings(L"大型车类Ⅱ", L"90度前进发车", 3.5, 9.2, 10, 9.7));
  const std::vector<double> rows = RowLineHeights(lot, true);
  ASSERT_EQ(rows.size(), 2u);
  // 13.7 is 4.5 + 9.2, and the step is B + A + D = 9.2 + 10 + 9.7 = 28.9. A third row at 100.4
  // would lie past the outline's far side at 86.3.
  EXPECT_NEAR(rows[0], 13.7 + 28.9, 1e-6);
  EXPECT_NEAR(rows[1], 13.7 + 57.8, 1e-6);
  // The stall is centred on the line at 42.6, reaching 4.6 either way, and starts one pitch in, at
  // 13.7 + 3.5.
  EXPECT_TRUE(HasStall(lot, {{17.2, 38.0}, {20.7, 38.0}, {20.7, 47.2}, {17.2, 47.2}}));
}

TEST(ParkLayout, CrossedPairsMeetAtTheRowLine) {
  const ParkLayout lot =
      PlanParkingLot(Rectangle(100, 80), {50, 0}, 4.5, Settings(L"小型车类Ⅰ", L"45度交叉前进停车", 4.7, 5.8, 5, 0));
  // The first row line lies B + A = 10.8 above the aisle outline (W + B + P/4 = 11.475 inside).
  const std::vector<double> rows = RowLineHeights(lot, true);
  ASSERT_FALSE(rows.empty());
  EXPECT_NEAR(rows[0], 22.275, 1e-6);
  // The second pair along it, at 1.175 + 4.7: both stalls start from one corner, at +45 and -45 degrees.
  EXPECT_TRUE(HasStall(lot, {{18.525, 21.1}, {23.15, 25.725}, {20.8, 28.075}, {16.175, 23.45}}));
  // The shared corner lies P/4 = 1.175 below the row line; the long side then adds 4.625 to x and
  // goes up for one stall and down for the other.
  EXPECT_TRUE(HasStall(lot, {{18.525, 21.1}, {23.15, 16.475}, {25.5, 18.825}, {20.875, 23.45}}));
}

// Square and parallel stalls are not tested against the boundary as angled ones are; a stall that the corner
// after the trimmed entrance side would leave outside the lot is not laid.
TEST(ParkLayout, EveryStallStaysInsideTheLot) {
  const ParkSettings styles[] = {Defaults(), Settings(L"小型车类Ⅰ", L"90度前进停车", 3.3, 6.5, 10, 0),
                                 Settings(L"大型车类Ⅱ", L"90度前进发车", 3.5, 9.2, 10, 9.7)};
  for (const ParkSettings& style : styles) {
    const ParkLayout lot = PlanParkingLot(Rectangle(100, 100), {50, 0}, 4.5, style);
    int stalls = 0;
    for (const ParkPiece& piece : lot.pieces) {
      if (piece.kind != ParkPiece::Kind::Stall) continue;
      ++stalls;
      for (const AcGePoint2d& p : piece.points) {
        // The tolerance lets stalls touch the boundary, where the outer edges of the perimeter
        // stalls lie.
        EXPECT_TRUE(p.x > -1e-6 && p.x < 100 + 1e-6 && p.y > -1e-6 && p.y < 100 + 1e-6)
            << style.style.GetString() << " " << p.x << "," << p.y;
      }
    }
    // An empty layout would pass the corner checks without testing anything.
    EXPECT_GT(stalls, 0);
  }
}

TEST(ParkLayout, DegenerateInputLaysNothing) {
  EXPECT_TRUE(PlanParkingLot(Polygon({{0, 0}, {10, 0}}), {5, 0}, 4.5, Defaults()).pieces.empty());
  ParkSettings zero = Defaults();
  zero.spacing = 0;
  EXPECT_TRUE(PlanParkingLot(Rectangle(100, 60), {50, 0}, 4.5, zero).pieces.empty());
  ParkSettings negativeRows = Defaults();
  // 2B + A becomes -5, so the rows would step backwards and never reach the far side; no row line
  // may come out.
  negativeRows.bandWidth = -3;
  negativeRows.aisleWidth = 1;
  const ParkLayout lot = PlanParkingLot(Rectangle(100, 60), {50, 0}, 4.5, negativeRows);
  EXPECT_TRUE(RowLineHeights(lot, false).empty());
}

}  // namespace
