#include "base/ArxLine.h"

#include <gtest/gtest.h>

#include "base/tests/drawing_fixture.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "db/point.h"
#include "db/polyline.h"
#include "ed/ucs.h"

namespace {

using P = AcGePoint3d;

bool near(const P& a, const P& b) { return a.isEqualTo(b, AcGeTol()); }

struct Lines : DrawingFixture {
  AcDbObjectId circle(const P& centre, double radius) {
    return add(new AcDbCircle(centre, AcGeVector3d::kZAxis, radius));
  }
  AcDbObjectId line(const P& a, const P& b) { return add(new AcDbLine(a, b)); }
  AcDbObjectId erasedLine() { return erased(new AcDbLine(P(0, 0, 0), P(1, 0, 0))); }
};

// Two point pairs, and what each operation over them should answer.
struct PairCase {
  P a1, a2, b1, b2;
  int lines;     // unbounded lines
  int lineThis;  // unbounded first line against the second segment
  int segments;  // both segments as they are
  P point;       // where they meet, when they do
};

TEST_F(Lines, PointPairIntersectionsByExtendMode) {
  const PairCase cases[] = {
      // The first segment stops at x = 1; the second crosses y = 0 at x = 5.
      {{0, 0, 0}, {1, 0, 0}, {5, -1, 0}, {5, 1, 0}, 1, 1, 0, {5, 0, 0}},
      // Crossing segments.
      {{0, 0, 0}, {4, 4, 0}, {0, 4, 0}, {4, 0, 0}, 1, 1, 1, {2, 2, 0}},
      // The second segment stops short of the first line, whose extension the lines reach.
      {{0, 0, 0}, {1, 0, 0}, {5, 1, 0}, {5, 2, 0}, 1, 0, 0, {5, 0, 0}},
      // Parallel lines never meet.
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0, 0, 0, {}},
      // Segments touching at an end.
      {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 3, 0}, 1, 1, 1, {2, 0, 0}},
  };
  const P untouched(-9, -9, -9);
  for (const PairCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case through (" << c.b1.x << "," << c.b1.y << ")-(" << c.b2.x << ","
                                    << c.b2.y << ")");
    P point = untouched;
    EXPECT_EQ(ArxLine::Arx_GetintersectPtOfLine(c.a1, c.a2, c.b1, c.b2, point), c.lines);
    EXPECT_TRUE(near(point, c.lines ? c.point : untouched));
    point = untouched;
    EXPECT_EQ(ArxLine::Arx_GetInterOfLineThis(c.a1, c.a2, c.b1, c.b2, point), c.lineThis);
    EXPECT_TRUE(near(point, c.lineThis ? c.point : untouched));
    EXPECT_EQ(ArxLine::Arx_JudgeIsInterOfLinethis(c.a1, c.a2, c.b1, c.b2), c.lineThis);
    point = untouched;
    EXPECT_EQ(ArxLine::Arx_GetInterOfLineNotBoth(c.a1, c.a2, c.b1, c.b2, point), c.segments);
    EXPECT_TRUE(near(point, c.segments ? c.point : untouched));
    EXPECT_EQ(ArxLine::Arx_JudgeIsInterOfLine(c.a1, c.a2, c.b1, c.b2), c.segments);
    EXPECT_EQ(ArxLine::Arx_JudgeIsInterOfLineNotBoth(c.a1, c.a2, c.b1, c.b2), c.segments);
  }
}

TEST_F(Lines, LineEntitiesMeetAsUnboundedLines) {
  AcDbObjectId a = line({0, 0, 0}, {1, 0, 0}), b = line({5, -1, 0}, {5, 1, 0});
  P point;
  EXPECT_EQ(ArxLine::Arx_GetintersectPtOfLine(a, b, point), 1);
  EXPECT_TRUE(near(point, P(5, 0, 0)));

  AcDbLine first(P(0, 0, 0), P(1, 0, 0)), second(P(5, -1, 0), P(5, 1, 0));
  point = P();
  EXPECT_EQ(ArxLine::Arx_GetintersectPtOfLine(&first, &second, point), 1);
  EXPECT_TRUE(near(point, P(5, 0, 0)));
  EXPECT_EQ(ArxLine::Arx_GetintersectPtOfLine(&first, nullptr, point), 0);
  EXPECT_EQ(ArxLine::Arx_GetintersectPtOfLine(nullptr, &second, point), 0);
}

TEST_F(Lines, NullErasedAndOtherEntitiesFail) {
  const AcDbObjectId good = line({5, -1, 0}, {5, 1, 0});
  const AcDbObjectId point = add(new AcDbPoint(P(5, 0, 0)));
  const AcDbObjectId ids[] = {AcDbObjectId(), erasedLine()};
  const P untouched(-9, -9, -9);
  for (AcDbObjectId id : ids) {
    P p = untouched, q = untouched;
    EXPECT_EQ(ArxLine::Arx_GetLineSEPoint(id, p, q), 0);
    EXPECT_EQ(ArxLine::Arx_GetintersectPtOfLine(id, good, p), 0);
    EXPECT_EQ(ArxLine::Arx_GetintersectPtOfLine(good, id, p), 0);
    EXPECT_EQ(ArxLine::Arx_JudgeInterOfLineNotBoth({0, 0, 0}, {9, 0, 0}, id), 0);
    EXPECT_EQ(ArxLine::Arx_JudgeInterOfLineArg({0, 0, 0}, {9, 0, 0}, id), 0);
    EXPECT_EQ(ArxLine::Arx_GetInterOfLineThis({0, 0, 0}, {1, 0, 0}, id, p), 0);
    EXPECT_EQ(ArxLine::Arx_GetInterOfRay({0, 0, 0}, {1, 0, 0}, id, p), 0);
    EXPECT_EQ(ArxLine::Arx_GetintersectPtOfLineX({0, 0, 0}, {1, 0, 0}, id, p, q), 0);
    EXPECT_TRUE(near(p, untouched));
    EXPECT_TRUE(near(q, untouched));
    AcArray<P> points;
    points.append(untouched);
    EXPECT_EQ(ArxLine::Arx_GetInterOfLineThis({0, 0, 0}, {9, 0, 0}, id, points, 0), 0);
    EXPECT_TRUE(points.isEmpty());
  }
  // Only lines have start and end points here; only lines meet as lines by id.
  P p, q;
  EXPECT_EQ(ArxLine::Arx_GetLineSEPoint(point, p, q), 0);
  EXPECT_EQ(ArxLine::Arx_GetintersectPtOfLine(point, good, p), 0);
  EXPECT_EQ(ArxLine::Arx_GetintersectPtOfLine(good, circle({0, 0, 0}, 1), p), 0);
}

TEST_F(Lines, SegmentAgainstEntityAsItIsAndExtended) {
  const AcDbObjectId target = line({5, 1, 0}, {5, 2, 0});
  // The segment reaches x = 5 but the target stops above y = 0 until extended.
  EXPECT_EQ(ArxLine::Arx_JudgeInterOfLineNotBoth({0, 0, 0}, {9, 0, 0}, target), 0);
  EXPECT_EQ(ArxLine::Arx_JudgeInterOfLineArg({0, 0, 0}, {9, 0, 0}, target), 1);
  EXPECT_EQ(ArxLine::Arx_JudgeInterOfLineArg({0, 0, 0}, {1, 0, 0}, target), 0);
  P point;
  EXPECT_EQ(ArxLine::Arx_GetInterOfLineThis({0, 0, 0}, {1, 0, 0}, circle({5, 0, 0}, 2), point), 1);
  EXPECT_TRUE(near(point, P(3, 0, 0)) || near(point, P(7, 0, 0)));
}

TEST_F(Lines, PointListHonoursModesAndTreatsOthersAsNeither) {
  const AcDbObjectId target = circle({5, 0, 0}, 2);
  AcArray<P> points;
  points.append(P(-9, -9, -9));
  // The segment (0,0)-(1,0) reaches the circle only when extended.
  EXPECT_EQ(ArxLine::Arx_GetInterOfLineThis({0, 0, 0}, {1, 0, 0}, target, points, 7), 1);
  EXPECT_TRUE(points.isEmpty());
  EXPECT_EQ(ArxLine::Arx_GetInterOfLineThis({0, 0, 0}, {1, 0, 0}, target, points, 0), 1);
  EXPECT_TRUE(points.isEmpty());
  EXPECT_EQ(ArxLine::Arx_GetInterOfLineThis({0, 0, 0}, {1, 0, 0}, target, points, 1), 1);
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(near(points[0], P(3, 0, 0)) || near(points[1], P(3, 0, 0)));
  EXPECT_EQ(ArxLine::Arx_GetInterOfLineThis({0, 0, 0}, {4, 0, 0}, target, points, 0), 1);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(near(points[0], P(3, 0, 0)));
}

TEST_F(Lines, LineAgainstOpenLightweightPolyline) {
  AcDbPolyline polyline;
  polyline.addVertexAt(0, AcGePoint2d(5, 1));
  polyline.addVertexAt(1, AcGePoint2d(5, 3));
  P point;
  EXPECT_EQ(ArxLine::Arx_GetInterOfLineThis({0, 2, 0}, {1, 2, 0}, &polyline, point), 1);
  EXPECT_TRUE(near(point, P(5, 2, 0)));
  EXPECT_EQ(ArxLine::Arx_GetInterOfLineThis({0, 0, 0}, {1, 0, 0}, &polyline, point), 0);
  EXPECT_EQ(ArxLine::Arx_GetInterOfLineThis({0, 0, 0}, {1, 0, 0}, static_cast<AcDbPolyline*>(nullptr), point), 0);
}

TEST_F(Lines, RayCountsOnlyASingleMeeting) {
  const P untouched(-9, -9, -9);
  P point = untouched;
  EXPECT_EQ(ArxLine::Arx_GetInterOfRay({0, 0, 0}, {1, 0, 0}, circle({5, 0, 0}, 2), point), 0);
  EXPECT_EQ(ArxLine::Arx_GetInterOfRay({0, 0, 0}, {1, 0, 0}, circle({-5, 0, 0}, 2), point), 0);
  EXPECT_TRUE(near(point, untouched));
  EXPECT_EQ(ArxLine::Arx_GetInterOfRay({0, 0, 0}, {1, 0, 0}, line({5, -1, 0}, {5, 1, 0}), point), 1);
  EXPECT_TRUE(near(point, P(5, 0, 0)));
  // A ray through its own base point has no direction.
  point = untouched;
  EXPECT_EQ(ArxLine::Arx_GetInterOfRay({0, 0, 0}, {0, 0, 0}, line({0, -1, 0}, {0, 1, 0}), point), 0);
  EXPECT_TRUE(near(point, untouched));
}

TEST_F(Lines, ExtremePointsFollowTheUcsAxes) {
  const AcDbObjectId target = circle({5, 0, 0}, 2);
  P low, high;
  ASSERT_EQ(ArxLine::Arx_GetintersectPtOfLineX({0, 0, 0}, {1, 0, 0}, target, low, high), 1);
  EXPECT_TRUE(near(low, P(3, 0, 0)));
  EXPECT_TRUE(near(high, P(7, 0, 0)));
  ASSERT_EQ(ArxLine::Arx_GetintersectPtOfLineY({5, 0, 0}, {5, 1, 0}, target, low, high), 1);
  EXPECT_TRUE(near(low, P(5, -2, 0)));
  EXPECT_TRUE(near(high, P(5, 2, 0)));

  AcGeMatrix3d turned;
  turned.setToRotation(M_PI, AcGeVector3d::kZAxis);
  ASSERT_TRUE(acedSetCurrentUCS(turned));
  ASSERT_EQ(ArxLine::Arx_GetintersectPtOfLineX({0, 0, 0}, {1, 0, 0}, target, low, high), 1);
  EXPECT_TRUE(near(low, P(7, 0, 0)));
  EXPECT_TRUE(near(high, P(3, 0, 0)));
}

TEST_F(Lines, ExtremePointsNeedTwoMeetings) {
  P low, high;
  // The line y = 2 only touches the circle.
  EXPECT_EQ(ArxLine::Arx_GetintersectPtOfLineY({0, 2, 0}, {1, 2, 0}, circle({5, 0, 0}, 2), low, high), 0);
  EXPECT_EQ(ArxLine::Arx_GetintersectPtOfLineX({0, 0, 0}, {1, 0, 0}, line({5, -1, 0}, {5, 1, 0}), low, high), 0);
}

TEST_F(Lines, ClosestPointLiesOnTheUnboundedLine) {
  P foot;
  EXPECT_EQ(ArxLine::Arx_getClosestPointTo({0, 0, 0}, {10, 0, 0}, {15, 3, 0}, foot), 1);
  EXPECT_TRUE(near(foot, P(15, 0, 0)));
}

TEST_F(Lines, CreatedLinesCarryTheirProperties) {
  P start, end;
  const AcDbObjectId flat = ArxLine::Arx_CreateLine(AcGePoint2d(1, 2), AcGePoint2d(3, 4));
  ASSERT_EQ(ArxLine::Arx_GetLineSEPoint(flat, start, end), 1);
  EXPECT_EQ(start, P(1, 2, 0));
  EXPECT_EQ(end, P(3, 4, 0));

  const AcDbObjectId coloured = ArxLine::Arx_CreateLine(P(0, 0, 1), P(1, 0, 1), 3, 50);
  AcCmColor color;
  color.setColorIndex(5);
  const AcDbObjectId byColor = ArxLine::Arx_CreateLine(P(0, 0, 0), P(0, 1, 0), color, 30);
  const struct {
    AcDbObjectId id;
    Adesk::UInt16 colorIndex;
    AcDb::LineWeight weight;
  } expected[] = {{coloured, 3, AcDb::kLnWt050}, {byColor, 5, AcDb::kLnWt030}};
  for (const auto& e : expected) {
    AcDbObjectPointer<AcDbLine> made(e.id, AcDb::kForRead);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->colorIndex(), e.colorIndex);
    EXPECT_EQ(made->lineWeight(), e.weight);
    EXPECT_EQ(made->linetypeId(), db_.continuousLinetype());
  }
}

TEST_F(Lines, CreatingWithoutADrawingGivesANullId) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_TRUE(ArxLine::Arx_CreateLine(P(0, 0, 0), P(1, 0, 0)).isNull());
}

}  // namespace
