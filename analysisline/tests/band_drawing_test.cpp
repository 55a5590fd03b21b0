#include <gtest/gtest.h>

#include <cmath>

#include "analysisline/AcDbPLOMLine.h"
#include "plom_session.h"

namespace {

constexpr double kTol = 1e-6;

AcDbPLOMLine* Line(std::initializer_list<AcGePoint3d> points, std::initializer_list<double> bulges) {
  auto* line = new AcDbPLOMLine();
  line->setVertices(AcGePoint3dArray(points));
  line->setBulges(AcGeDoubleArray(bulges));
  return line;
}

// The x range a straight piece along the X axis covers, from its border.
std::pair<double, double> XRange(const DrawnPrimitive& border) {
  double low = border.points[0].x, high = low;
  for (const AcGePoint3d& p : border.points) {
    low = std::min(low, p.x);
    high = std::max(high, p.x);
  }
  return {low, high};
}

void ExpectPoints(const std::vector<AcGePoint3d>& got, std::initializer_list<AcGePoint2d> want) {
  ASSERT_EQ(got.size(), want.size());
  size_t i = 0;
  for (const AcGePoint2d& p : want) {
    EXPECT_NEAR(got[i].x, p.x, kTol) << i;
    EXPECT_NEAR(got[i].y, p.y, kTol) << i;
    EXPECT_EQ(got[i].z, 0.0);
    ++i;
  }
}

TEST(PlomBand, AStraightSegmentOfTwentyGivesThreePiecesSixWide) {
  std::unique_ptr<AcDbPLOMLine> line(Line({{0, 0, 0}, {20, 0, 0}}, {0, 0}));
  line->setArrowShow(0);
  line->setShadowShow(0);
  PrimitiveRecorder draw;
  EXPECT_TRUE(line->worldDraw(&draw));
  const auto borders = draw.borders(4);
  ASSERT_EQ(borders.size(), 3u);
  const std::pair<double, double> want[] = {{3, 6}, {9, 12}, {15, 18}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(XRange(borders[i]).first, want[i].first, kTol);
    EXPECT_NEAR(XRange(borders[i]).second, want[i].second, kTol);
    EXPECT_NEAR(borders[i].width, 0.3, 1e-12);
    EXPECT_TRUE(borders[i].closed);
    EXPECT_EQ(borders[i].color, AcCmColor::fromIndex(255));
    EXPECT_EQ(borders[i].fill, kAcGiFillNever);
  }
  ExpectPoints(borders[0].points, {{3, 3}, {6, 3}, {6, -3}, {3, -3}});
  // The fill sits inside the border: from the anchor moved by h, 5.7 wide, d − h long.
  const auto fills = draw.polygonsIn(AcCmColor::fromIndex(2));
  ASSERT_EQ(fills.size(), 3u);
  ExpectPoints(fills[0].points, {{3.15, 2.85}, {6, 2.85}, {6, -2.85}, {3.15, -2.85}, {3.15, 2.85}});
  EXPECT_EQ(fills[0].fill, kAcGiFillAlways);
}

TEST(PlomBand, ShortSegmentsShowNothingOrAShortenedPiece) {
  struct Case {
    double length;
    size_t pieces;
    double lastEnd;
  } cases[] = {{2.0, 0, 0.0}, {5.0, 1, 5.0}, {10.0, 2, 10.0}, {13.0, 2, 12.0}, {16.0, 3, 16.0}};
  for (const Case& c : cases) {
    std::unique_ptr<AcDbPLOMLine> line(Line({{0, 0, 0}, {c.length, 0, 0}}, {0, 0}));
    line->setArrowShow(0);
    PrimitiveRecorder draw;
    line->worldDraw(&draw);
    const auto borders = draw.borders(4);
    ASSERT_EQ(borders.size(), c.pieces) << c.length;
    if (c.pieces) {
      EXPECT_NEAR(XRange(borders.back()).second, c.lastEnd, kTol) << c.length;
    }
  }
}

// A factor of zero leaves its piece out; only a pattern that cannot move on (no width, a negative factor, all
// three zero) lays no piece, and the arrowheads still stand while there is a width. Width 6 on a segment of
// 20: gap 0 gives dashes 3 and 3 long that meet, the last cut at 20; short-dash 0 gives the long dashes at
// 3..6 and 12..15 (each period 3 + 3 + 0 + 3 = 9).
TEST(PlomBand, ZeroFactorsDrawTheRestOfThePattern) {
  struct Case {
    double width, longDash, gap, shortDash;
    std::vector<std::pair<double, double>> pieces;
    size_t arrows;
  } cases[] = {
      {6, 0.5, 0.0, 0.5, {{0, 3}, {3, 6}, {6, 9}, {9, 12}, {12, 15}, {15, 18}, {18, 20}}, 2},
      {6, 0.5, 0.5, 0.0, {{3, 6}, {12, 15}}, 2},
      {6, 0.0, 0.5, 0.5, {{6, 9}, {15, 18}}, 2},
      {6, 0.0, 0.0, 0.0, {}, 2},
      {6, 0.5, -0.5, 0.5, {}, 2},
      {0, 0.5, 0.5, 0.5, {}, 0},
  };
  for (const Case& c : cases) {
    std::unique_ptr<AcDbPLOMLine> line(Line({{0, 0, 0}, {20, 0, 0}}, {0, 0}));
    line->setEntityWidth(c.width);
    line->setLongDash(c.longDash);
    line->setGap(c.gap);
    line->setShortDash(c.shortDash);
    PrimitiveRecorder draw;
    EXPECT_TRUE(line->worldDraw(&draw));
    const auto borders = draw.borders(4);
    ASSERT_EQ(borders.size(), c.pieces.size()) << c.longDash << " " << c.gap << " " << c.shortDash;
    for (size_t i = 0; i < borders.size(); ++i) {
      EXPECT_NEAR(XRange(borders[i]).first, c.pieces[i].first, kTol) << i;
      EXPECT_NEAR(XRange(borders[i]).second, c.pieces[i].second, kTol) << i;
    }
    EXPECT_EQ(draw.borders(7).size(), c.arrows) << c.width;
  }
}

TEST(PlomBand, ThreeCollinearVerticesBuildNoCorner) {
  std::unique_ptr<AcDbPLOMLine> line(Line({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {0, 0, 0}));
  line->setArrowShow(0);
  PrimitiveRecorder draw;
  line->worldDraw(&draw);
  EXPECT_TRUE(draw.borders(3).empty());
  const auto borders = draw.borders(4);
  ASSERT_EQ(borders.size(), 4u);
  const std::pair<double, double> want[] = {{3, 6}, {9, 10}, {13, 16}, {19, 20}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(XRange(borders[i]).first, want[i].first, kTol) << i;
    EXPECT_NEAR(XRange(borders[i]).second, want[i].second, kTol) << i;
  }
}

// Left turn at (20,0): the right side is outer, its exit corner pulled back by
// half a gap and h; the mirrored right turn pulls back by half a gap only.
TEST(PlomBand, CornerTrianglesOfMirroredTurnsDifferByHalfTheBorder) {
  std::unique_ptr<AcDbPLOMLine> left(Line({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}}, {0, 0, 0}));
  std::unique_ptr<AcDbPLOMLine> right(Line({{0, 0, 0}, {20, 0, 0}, {20, -20, 0}}, {0, 0, 0}));
  AcDbPLOMLine::Outline m;
  AcGePoint2d end, exit;
  ASSERT_EQ(left->cornerOutline({0, 0}, {20, 0}, {20, 20}, 0, 0, m, end, exit), 1);
  EXPECT_TRUE(end.isEqualTo({17, 0}));
  EXPECT_TRUE(exit.isEqualTo({20, 3}));
  ASSERT_EQ(m.size(), 4u);
  const AcGePoint2d wantLeft[] = {{18.5, -3}, {17, 3}, {23, 1.35}, {18.5, -3}};
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(m[i].isEqualTo(wantLeft[i], AcGeTol(1e-6, 1e-6))) << i;
  ASSERT_EQ(right->cornerOutline({0, 0}, {20, 0}, {20, -20}, 0, 0, m, end, exit), 1);
  const AcGePoint2d wantRight[] = {{18.5, 3}, {17, -3}, {23, -1.5}, {18.5, 3}};
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(m[i].isEqualTo(wantRight[i], AcGeTol(1e-6, 1e-6))) << i;

  // The display restarts the run with a long dash at the last whole period (9)
  // up to E (17), then the corner, then the dashes of the first segment.
  left->setArrowShow(0);
  PrimitiveRecorder draw;
  left->worldDraw(&draw);
  ASSERT_EQ(draw.borders(3).size(), 1u);
  const auto pieces = draw.borders(4);
  ASSERT_EQ(pieces.size(), 6u);
  const std::pair<double, double> firstSegment[] = {{9, 12}, {15, 17}, {3, 6}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(XRange(pieces[i]).first, firstSegment[i].first, kTol) << i;
    EXPECT_NEAR(XRange(pieces[i]).second, firstSegment[i].second, kTol) << i;
  }
}

TEST(PlomBand, AConvertedCircleTurnsNoCorners) {
  const double b = std::sqrt(2.0) - 1.0;
  std::unique_ptr<AcDbPLOMLine> line(
      Line({{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, -10, 0}, {10, 0, 0}}, {b, b, b, b, 0}));
  PrimitiveRecorder draw;
  line->worldDraw(&draw);
  EXPECT_TRUE(draw.borders(3).empty());
  EXPECT_FALSE(draw.borders(4).empty());
  EXPECT_EQ(draw.borders(7).size(), 2u);
}

TEST(PlomBand, FlagsDecideWhatIsVisible) {
  std::unique_ptr<AcDbPLOMLine> line(Line({{0, 0, 0}, {20, 0, 0}}, {0, 0}));
  PrimitiveRecorder all;
  line->worldDraw(&all);
  EXPECT_EQ(all.borders(7).size(), 2u);
  EXPECT_FALSE(all.polygonsIn(AcCmColor::fromIndex(8)).empty());
  line->setArrowShow(2);
  line->setBorderShow(0);
  line->setFillSolid(0);
  line->setShadowShow(0);
  PrimitiveRecorder none;
  line->worldDraw(&none);
  EXPECT_TRUE(none.drawn.empty());
}

// A band of no width draws and explodes to nothing; a pattern that cannot move on (all three factors zero, or
// one below zero) keeps only its two arrowheads, on a path with a corner too.
TEST(PlomBand, ABandThatCannotAdvanceKeepsOnlyItsArrowheads) {
  struct Case {
    double width, longDash, gap, shortDash;
    size_t arrows;
  } cases[] = {{0, 0.5, 0.5, 0.5, 0}, {6, 0, 0, 0, 2}, {6, 0.5, 0.5, -0.5, 2}};
  for (const Case& c : cases) {
    std::unique_ptr<AcDbPLOMLine> line(Line({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}}, {0, 0, 0}));
    line->setEntityWidth(c.width);
    line->setLongDash(c.longDash);
    line->setGap(c.gap);
    line->setShortDash(c.shortDash);
    PrimitiveRecorder draw;
    EXPECT_TRUE(line->worldDraw(&draw));
    EXPECT_EQ(draw.borders(7).size(), c.arrows) << c.width;
    EXPECT_TRUE(draw.borders(4).empty() && draw.borders(3).empty()) << c.width;
    AcDbVoidPtrArray pieces;
    EXPECT_EQ(line->explode(pieces), Acad::eOk);
    EXPECT_EQ(static_cast<size_t>(pieces.length()), c.arrows) << c.width;
    for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
  }
}

TEST(PlomBand, ArrowheadsPointAwayFromTheLine) {
  std::unique_ptr<AcDbPLOMLine> line(Line({{0, 0, 0}, {20, 0, 0}}, {0, 0}));
  const AcDbPLOMLine::Outline start = line->arrowOutline({0, 0}, 1.5707963, 6.0);
  const AcGePoint2d want[] = {{0, 3}, {-3, 3}, {-3, 6}, {-6, 0}, {-3, -6}, {-3, -3}, {0, -3}, {0, 3}};
  ASSERT_EQ(start.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_TRUE(start[i].isEqualTo(want[i], AcGeTol(1e-6, 1e-6))) << i;
  // The fill's tip stops h short of the border's.
  const AcDbPLOMLine::Outline fill = line->arrowFillOutline({0, 0}, 1.5707963, 6.0);
  EXPECT_TRUE(fill[3].isEqualTo({-5.85, 0}, AcGeTol(1e-6, 1e-6)));
}

// A square lit from its upper left: the top and left edges sweep full
// quadrilaterals; the hidden corner (2,0) casts nothing past the piece.
TEST(PlomShadow, ASquareCastsItsTwoLitEdges) {
  const AcDbPLOMLine::Outline square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
  const AcGeVector2d v(-0.5, 0.5);
  const auto polygons = AcDbPLOMLine::shadowPolygons(square, v);
  ASSERT_EQ(polygons.size(), 2u);
  const AcGePoint2d top[] = {{2, 2}, {0, 2}, {-0.5, 2.5}, {1.5, 2.5}};
  const AcGePoint2d left[] = {{0, 2}, {0, 0}, {-0.5, 0.5}, {-0.5, 2.5}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(polygons[0][i].isEqualTo(top[i])) << i;
    EXPECT_TRUE(polygons[1][i].isEqualTo(left[i])) << i;
  }
  EXPECT_EQ(AcDbPLOMLine::isInsideOutline({1.5, 0.5}, square), 1);
  EXPECT_EQ(AcDbPLOMLine::isInsideOutline({-0.5, 0.5}, square), 0);
  EXPECT_EQ(AcDbPLOMLine::segmentMeetsOutline({-1, 3}, {3, 3}, square), 0);
  EXPECT_EQ(AcDbPLOMLine::segmentCrossings({-1, 1}, {3, 1}, square).size(), 2u);
}

TEST(PlomShadow, ShadowsAreDrawnInTheShadowColour) {
  std::unique_ptr<AcDbPLOMLine> line(Line({{0, 0, 0}, {20, 0, 0}}, {0, 0}));
  line->setArrowShow(0);
  line->setFillSolid(0);
  line->setBorderShow(0);
  PrimitiveRecorder draw;
  line->worldDraw(&draw);
  ASSERT_FALSE(draw.drawn.empty());
  for (const DrawnPrimitive& p : draw.drawn) {
    EXPECT_EQ(p.kind, DrawnPrimitive::kPolygon);
    EXPECT_EQ(p.color, AcCmColor::fromIndex(8));
    EXPECT_EQ(p.fill, kAcGiFillAlways);
  }
}

TEST(PlomBand, MergedArcBulgeOfAQuarterCircle) {
  // P (10,0), B on the circle, E (0,10): the arc of 90° has bulge tan(22.5°).
  const double b = AcDbPLOMLine::mergedArcBulge({10, 0}, {10 * std::cos(0.5), 10 * std::sin(0.5)}, {0, 10});
  EXPECT_NEAR(b, std::tan(M_PI / 8.0), 1e-9);
  EXPECT_EQ(AcDbPLOMLine::mergedArcBulge({0, 0}, {1, 0}, {2, 0}), 0.0);
}

}  // namespace
