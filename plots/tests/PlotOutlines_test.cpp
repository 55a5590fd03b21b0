/*
 * Checks the questions asked about outlines: whether one is closed, whether two are the same,
 * which of two holds the other, and which ones lie directly inside a given one. Small polylines
 * with known corners serve as input. The search for inner outlines is given only the outer one and
 * finds the rest in the drawing, so its result depends on everything the test has drawn.
 */
#include "plots/PlotOutlines.h"

#include "db/line.h"
#include "plot_fixture.h"

namespace {

using PlotOutlinesTest = PlotDrawing;

TEST_F(PlotOutlinesTest, ClosedByItsFlagOrByItsEnds) {
  const AcDbObjectId flagged = rectangle(0, 0, 10, 10);
  const AcDbObjectId ringed = polyline({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, false);
  const AcDbObjectId open = polyline({{0, 0}, {10, 0}, {10, 10}}, false);
  // The ends of this line meet, but a line is still no outline.
  const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0)));
  EXPECT_EQ(IsClosedOutline(flagged), 1);
  EXPECT_EQ(IsClosedOutline(ringed), 1);
  EXPECT_EQ(IsClosedOutline(open), 0);
  EXPECT_EQ(IsClosedOutline(line), 0);
}

TEST_F(PlotOutlinesTest, SameOutlineIsOneSided) {
  const AcDbObjectId square = rectangle(0, 0, 10, 10);
  const AcDbObjectId withMidpoint = polyline({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  const AcDbObjectId repeated = polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, false);
  const AcDbObjectId bigger = rectangle(0, 0, 20, 10);
  // All four corners of the square are vertices of withMidpoint, but the vertex (5,0) is none of
  // the square's, so only this order gives 1.
  EXPECT_EQ(IsSameOutline(square, withMidpoint), 1);
  EXPECT_EQ(IsSameOutline(withMidpoint, square), 0);
  EXPECT_EQ(IsSameOutline(square, repeated), 1);
  EXPECT_EQ(IsSameOutline(repeated, square), 1);
  EXPECT_EQ(IsSameOutline(square, bigger), 0);
}

TEST_F(PlotOutlinesTest, InsideTellsWhichOneHoldsTheOther) {
  const AcDbObjectId big = rectangle(0, 0, 100, 100);
  const AcDbObjectId small = rectangle(10, 10, 10, 10);
  const AcDbObjectId apart = rectangle(200, 0, 10, 10);
  // Starts as the wrong answer, so the call must set it.
  bool aInsideB = true;
  EXPECT_EQ(IsOutlineInside(big, small, aInsideB), 1);
  EXPECT_FALSE(aInsideB);
  EXPECT_EQ(IsOutlineInside(small, big, aInsideB), 1);
  EXPECT_TRUE(aInsideB);
  EXPECT_EQ(IsOutlineInside(big, apart, aInsideB), 0);
  EXPECT_FALSE(aInsideB);
}

TEST_F(PlotOutlinesTest, InnerOutlinesAreTheOutermostOnesInside) {
  const AcDbObjectId outline = rectangle(0, 0, 100, 100);
  rectangle(12, 12, 4, 4);  // an island within the hole
  const AcDbObjectId hole = rectangle(10, 10, 10, 10);
  const AcDbObjectId other = rectangle(60, 60, 20, 20);
  rectangle(60, 60, 20, 20);  // the same outline again
  polyline({{30, 30}, {40, 30}, {40, 40}}, false);  // open
  rectangle(90, 90, 20, 20);                         // across the edge
  AcArray<AcDbObjectId> inner;
  CollectInnerOutlines(outline, inner);
  // The island lies within the hole and is left out, although it was drawn first; the repeated
  // square is taken once.
  ASSERT_EQ(inner.length(), 2);
  EXPECT_EQ(inner[0], hole);
  EXPECT_EQ(inner[1], other);
  double area = 0;
  GetInnerOutlinesArea(outline, area);
  // 10 times 10 for the hole, with nothing taken off for the island, plus 20 times 20.
  EXPECT_DOUBLE_EQ(area, 100.0 + 400.0);
}

}  // namespace
