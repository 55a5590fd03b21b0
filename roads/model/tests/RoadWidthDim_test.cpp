// Width dimensions: where the line, the ticks and the texts go, and which widths are written.
#include <gtest/gtest.h>

#include <cmath>

#include "roads/model/CreateRoad.h"
#include "roads/model/RoadWidthDim.h"
#include "roads/model/tests/road_fixture.h"

namespace {

AcArray<AcGePoint3d> Points(std::initializer_list<AcGePoint3d> list) {
  AcArray<AcGePoint3d> points;
  for (const AcGePoint3d& p : list) points.append(p);
  return points;
}

// The quarter turn is taken to seven decimals, which shows at a text offset of 1500.
void ExpectPoint(const AcGePoint3d& p, double x, double y, double tolerance = 1e-6) {
  EXPECT_NEAR(p.x, x, tolerance);
  EXPECT_NEAR(p.y, y, tolerance);
}

// Across a road along the x axis (sidewalks 3, carriageways 12): edges at y 15, 12, -12, -15, d 1.5, h 5.
TEST(RoadWidthDimLayoutTest, FourEdgesOfAStraightRoad) {
  const auto layout = LayOutRoadWidthDimension(
      Points({AcGePoint3d(50, 15, 0), AcGePoint3d(50, 12, 0), AcGePoint3d(50, -12, 0), AcGePoint3d(50, -15, 0)}),
      1.5, 5);
  ASSERT_TRUE(layout);
  ExpectPoint(layout->lineStart, 50, 16.5);
  ExpectPoint(layout->lineEnd, 50, -16.5);
  EXPECT_NEAR(layout->textAngle, 1.5 * M_PI, 1e-6);
  // A tick of length d at 45 degrees through each edge point.
  ASSERT_EQ(layout->tickStarts.size(), 4u);
  const double half = 0.75 / std::sqrt(2.0);
  ExpectPoint(layout->tickStarts[1], 50 + half, 12 - half);
  ExpectPoint(layout->tickEnds[1], 50 - half, 12 + half);
  // Texts h / 2 + d = 4 beside the gaps: the sidewalks on one side, the carriageway on the other.
  ASSERT_EQ(layout->textPositions.size(), 3u);
  ExpectPoint(layout->textPositions[0], 46, 13.5);
  ExpectPoint(layout->textPositions[1], 54, 0);
  ExpectPoint(layout->textPositions[2], 46, -13.5);
}

// A line running right to left reads turned round; two points always put the text on the left of P0 → P1.
TEST(RoadWidthDimLayoutTest, TurnedLineAndTwoEdges) {
  const auto layout = LayOutRoadWidthDimension(Points({AcGePoint3d(10, 1, 0), AcGePoint3d(0, 0, 0)}), 1500, 5);
  ASSERT_TRUE(layout);
  const double angle = std::atan2(-1.0, -10.0) + 2 * M_PI;
  EXPECT_NEAR(layout->textAngle, angle - 3.1415926, 1e-9);
  ASSERT_EQ(layout->textPositions.size(), 1u);
  const double length = std::sqrt(101.0);
  const double off = 2.5 + 1500;
  ExpectPoint(layout->textPositions[0], 5 + off * 1 / length, 0.5 - off * 10 / length, 1e-3);
}

// A narrow road (sidewalks 1, carriageways 2 + 2) across the y axis, text height 5: the two sidewalk texts share a
// side 5 apart where each is 3 * 0.6 * 5 * 0.8 = 7.2 wide, so the second moves on along the line to 7.2 + 1 from
// the first; the carriageway's text, alone on its side, and the first text stay. A wide road's texts all stay.
TEST(RoadWidthDimLayoutTest, SameSideTextsSpreadApart) {
  const struct {
    double sidewalk, carriageway;
    double secondSidewalkY;
  } cases[] = {
      {1, 4, 2.5 - 8.2},  // the first at y 2.5, the second at -2.5: room 5 where 8.2 is needed
      {3, 24, -13.5},     // room 27 for 8.2: nothing moves
  };
  for (const auto& c : cases) {
    const double top = c.sidewalk + c.carriageway / 2, kerb = c.carriageway / 2;
    auto layout = LayOutRoadWidthDimension(Points({AcGePoint3d(50, top, 0), AcGePoint3d(50, kerb, 0),
                                                   AcGePoint3d(50, -kerb, 0), AcGePoint3d(50, -top, 0)}),
                                           1.5, 5);
    ASSERT_TRUE(layout);
    const std::vector<AcGePoint3d> before = layout->textPositions;
    SpreadRoadWidthTexts(*layout, {7.2, 7.2, 7.2}, 1.0);
    ExpectPoint(layout->textPositions[0], before[0].x, before[0].y);
    ExpectPoint(layout->textPositions[1], before[1].x, before[1].y);
    ExpectPoint(layout->textPositions[2], 46, c.secondSidewalkY);
  }
}

TEST(RoadWidthDimLayoutTest, NothingForCoincidentEnds) {
  EXPECT_FALSE(LayOutRoadWidthDimension(Points({AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0)}), 1.5, 5));
  EXPECT_FALSE(LayOutRoadWidthDimension(Points({AcGePoint3d(1, 1, 0)}), 1.5, 5));
}

TEST(RoadWidthDimTextsTest, StoredWidthsWithOneDecimal) {
  struct Case {
    std::vector<double> carriageways, sidewalks;
    std::vector<const wchar_t*> texts;
  } cases[] = {
      {{12, 12}, {3, 3}, {L"3.0", L"24.0", L"3.0"}},
      {{12000, 12000}, {3000, 3000}, {L"3000.0", L"24000.0", L"3000.0"}},
      // A road without sidewalk edges keeps widths of 0 in its record: only the carriageway is written.
      {{7.5, 7.5}, {0, 0}, {L"15.0"}},
      {{7.5, 7.5}, {}, {L"15.0"}},
      {{7.5}, {2}, {L"2.0"}},
  };
  for (const Case& c : cases) {
    AcArray<double> carriageways, sidewalks;
    for (double w : c.carriageways) carriageways.append(w);
    for (double w : c.sidewalks) sidewalks.append(w);
    CStringArray texts;
    RoadWidthTexts(carriageways, sidewalks, texts);
    ASSERT_EQ(texts.GetSize(), static_cast<INT_PTR>(c.texts.size()));
    for (size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(texts[static_cast<INT_PTR>(i)], c.texts[i]);
  }
}

class RoadWidthDimTest : public RoadFixture {};

// Of two parallel roads and one the segment does not reach, the window finds every centre line in it; only
// the crossed roads' edges count for the first part.
TEST_F(RoadWidthDimTest, RoadsBetweenTwoPoints) {
  const AcDbObjectId a = Line(0, 0, 100, 0), b = Line(0, 50, 100, 50), far = Line(300, 0, 400, 0);
  for (AcDbObjectId road : {a, b, far})
    ASSERT_EQ(CreateRoadFromCenterLine(road, L"近期", L"支路", 30, 12, 12, 3, 3), 1);
  AcDbObjectIdArray roads;
  FindRoadsCrossedBetweenPoints(AcGePoint3d(50, -30, 0), AcGePoint3d(50, 80, 0), roads);
  ASSERT_EQ(roads.length(), 2);
  EXPECT_TRUE(roads.contains(a));
  EXPECT_TRUE(roads.contains(b));
}

}  // namespace
