// The plane geometry of polyline paths, checked against hand-computed points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "db/database.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"

namespace {

using P = AcGePoint3d;
const double kQuarterBulge = std::sqrt(2.0) - 1;  // tan(22.5°): a quarter circle

struct Path {
  std::vector<P> points;
  std::vector<double> bulges;
  AcArray<AcGePoint3d> pts() const {
    AcArray<AcGePoint3d> a;
    for (const P& p : points) a.append(p);
    return a;
  }
  AcArray<double> bs() const {
    AcArray<double> a;
    for (double b : bulges) a.append(b);
    return a;
  }
};

std::string text(const AcArray<AcGePoint3d>& pts) {
  std::ostringstream out;
  for (const P& p : pts) out << "(" << p.x << "," << p.y << ") ";
  return out.str();
}

void expectPoints(const AcArray<AcGePoint3d>& got, const std::vector<P>& want, double tol = 1e-6) {
  ASSERT_EQ(got.length(), static_cast<int>(want.size())) << text(got);
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_LT(got[static_cast<int>(i)].distanceTo(want[i]), tol) << "point " << i << ": " << text(got);
}

struct Polylines : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  // The path's points in the polyline's own plane, facing down when asked: its x axis then the world's -x.
  AcDbObjectId lightweight(const Path& path, bool closed = false, bool facingDown = false) {
    auto* pl = new AcDbPolyline();
    for (size_t i = 0; i < path.points.size(); ++i)
      pl->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(path.points[i].x, path.points[i].y),
                      i < path.bulges.size() ? path.bulges[i] : 0.0);
    pl->setClosed(closed);
    if (facingDown) pl->setNormal(AcGeVector3d(0, 0, -1));
    AcDbObjectId id;
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(pl, id), Acad::eOk);
    pl->close();
    return id;
  }
};

struct SideCase {
  const char* name;
  Path path;
  P point;
  int segmentSide;  // of the path's one segment as a line or an arc
  int pathSide;
};

TEST(PolylineGeometry, SideOfSegmentsAndPaths) {
  const Path line{{{0, 0, 0}, {10, 0, 0}}, {0}};
  const Path ccwHalf{{{10, 0, 0}, {-10, 0, 0}}, {1}};   // about (0,0) through (0,10)
  const Path cwHalf{{{-10, 0, 0}, {10, 0, 0}}, {-1}};   // about (0,0) through (0,10)
  const SideCase cases[] = {
      {"left of a line", line, {5, 3, 0}, 1, 1},
      {"right of a line", line, {5, -3, 0}, -1, -1},
      {"on the line ahead", line, {20, 0, 0}, 0, 0},
      {"on the line behind (half turn above 3.1415926)", line, {-5, 0, 0}, -1, -1},
      {"inside a counter-clockwise arc", ccwHalf, {0, 5, 0}, -1, 1},
      {"outside within its sweep", ccwHalf, {0, 15, 0}, 1, -1},
      {"outside beyond its sweep", ccwHalf, {0, -15, 0}, -1, 1},
      {"on the circle", ccwHalf, {0, 10, 0}, 0, 0},
      {"inside a clockwise arc", cwHalf, {0, 5, 0}, -1, -1},
      {"outside a clockwise arc", cwHalf, {0, 15, 0}, 1, 1},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcGeCurve2d> seg(ArxPolyline::Arx_CreateSeg(c.path.points[0], c.path.points[1], c.path.bulges[0]));
    if (seg->type() == AcGe::kLineSeg2d) {
      EXPECT_EQ(ArxPolyline::Arx_getOffsetDir(c.point, static_cast<AcGeLineSeg2d*>(seg.get())), c.segmentSide);
    } else {
      EXPECT_EQ(ArxPolyline::Arx_getOffsetDir(c.point, static_cast<AcGeCircArc2d*>(seg.get())), c.segmentSide);
    }
    EXPECT_EQ(ArxPolyline::Arx_getOffsetDir(c.point, c.path.pts(), c.path.bs()), c.pathSide);
  }
}

TEST(PolylineGeometry, SegmentsFromVerticesAndBulges) {
  std::unique_ptr<AcGeCurve2d> line(ArxPolyline::Arx_CreateSeg({0, 0, 5}, {10, 0, 5}, 5e-7));
  EXPECT_EQ(line->type(), AcGe::kLineSeg2d);
  EXPECT_EQ(ArxPolyline::Arx_getBulge(line.get()), 0);

  // The quarter circle from (10,0) to (0,10) about the origin, and the same run clockwise.
  for (double bulge : {kQuarterBulge, -kQuarterBulge}) {
    std::unique_ptr<AcGeCurve2d> seg(ArxPolyline::Arx_CreateSeg({10, 0, 0}, {0, 10, 0}, bulge));
    ASSERT_EQ(seg->type(), AcGe::kCircArc2d);
    const auto* arc = static_cast<const AcGeCircArc2d*>(seg.get());
    EXPECT_NEAR(arc->radius(), 10, 1e-9);
    EXPECT_TRUE(arc->center().isEqualTo(bulge > 0 ? AcGePoint2d(0, 0) : AcGePoint2d(10, 10), AcGeTol(1e-9, 1e-9)));
    EXPECT_NEAR(ArxPolyline::Arx_getBulge(seg.get()), bulge, 1e-9);
    P start, end;
    ArxPolyline::Arx_getSegVertex(seg.get(), start, end);
    EXPECT_LT(start.distanceTo({10, 0, 0}), 1e-9);
    EXPECT_LT(end.distanceTo({0, 10, 0}), 1e-9);
  }
}

TEST(PolylineGeometry, DraggedArcKeepsItsSenseOfTurning) {
  // The quarter circle about the origin cut back to 45 degrees, then its start moved to 30 degrees.
  std::unique_ptr<AcGeCurve2d> seg(ArxPolyline::Arx_CreateSeg({10, 0, 0}, {0, 10, 0}, kQuarterBulge));
  P end(10 * std::cos(M_PI / 4), 10 * std::sin(M_PI / 4), 0);
  ArxPolyline::Arx_dragSeg(seg.get(), nullptr, &end);
  EXPECT_NEAR(ArxPolyline::Arx_getBulge(seg.get()), std::tan(M_PI / 16), 1e-9);
  P start(10 * std::cos(M_PI / 6), 10 * std::sin(M_PI / 6), 0);
  ArxPolyline::Arx_dragSeg(seg.get(), &start, nullptr);
  EXPECT_NEAR(ArxPolyline::Arx_getBulge(seg.get()), std::tan(M_PI / 48), 1e-9);
  EXPECT_EQ(ArxPolyline::Arx_isSameDirection(seg.get(), {10, 0, 0}, {0, 10, 0}, kQuarterBulge), 1);

  std::unique_ptr<AcGeCurve2d> line(ArxPolyline::Arx_CreateSeg({0, 0, 0}, {10, 0, 0}, 0));
  EXPECT_EQ(ArxPolyline::Arx_isSameDirection(line.get(), {0, 0, 0}, {10, 0, 0}, 0), 1);
  P back(-1, 0, 0);
  ArxPolyline::Arx_dragSeg(line.get(), nullptr, &back);
  EXPECT_EQ(ArxPolyline::Arx_isSameDirection(line.get(), {0, 0, 0}, {10, 0, 0}, 0), 0);
}

struct MeetCase {
  const char* name;
  P b1, b2;
  double bb;  // the segment before
  P a1, a2;
  double ab;  // the segment after
  int met;
  P point;
};

TEST(PolylineGeometry, NeighbouringSegmentsMeetNearTheirSharedVertex) {
  const double toSixEight = std::tan(std::atan2(8.0, 6.0) / 4);  // the arc from (10,0) to (6,8) about (0,0)
  const MeetCase cases[] = {
      {"two lines, extended", {0, 0, 0}, {1, 0, 0}, 0, {5, 3, 0}, {5, 4, 0}, 0, 1, {5, 0, 0}},
      {"two lines, cut back", {0, 0, 0}, {9, 0, 0}, 0, {5, 3, 0}, {5, 4, 0}, 0, 1, {5, 0, 0}},
      {"parallel lines", {0, 0, 0}, {1, 0, 0}, 0, {0, 1, 0}, {1, 1, 0}, 0, 0, {}},
      // The circle of radius 10 about the origin and the line y = 8 cross at (±6, 8); the arc ends at
      // (6,8), and that crossing, the second along the line, is strictly nearer.
      {"arc then line", {10, 0, 0}, {6, 8, 0}, toSixEight, {-20, 8, 0}, {6, 8, 0}, 0, 1, {6, 8, 0}},
      // Crossings (±8,-6); the arc starts at (-10,0), nearer (-8,-6).
      {"line then arc", {20, -6, 0}, {1, -6, 0}, 0, {-10, 0, 0}, {0, -10, 0}, kQuarterBulge, 1, {-8, -6, 0}},
      // Crossings (±8,6) lie equally far from the arc's start (0,10): the first along the line is kept.
      {"line then arc, equal distances", {20, 6, 0}, {1, 6, 0}, 0, {0, 10, 0}, {-10, 0, 0}, kQuarterBulge, 1,
       {8, 6, 0}},
      {"line missing the circle", {0, 20, 0}, {1, 20, 0}, 0, {10, 0, 0}, {0, 10, 0}, kQuarterBulge, 0, {}},
      // Circles of radius 10 about (0,0) and (12,0) cross at (6,±8); the first arc ends at (0,10).
      {"arc then arc", {10, 0, 0}, {0, 10, 0}, kQuarterBulge, {22, 0, 0}, {12, 10, 0}, kQuarterBulge, 1, {6, 8, 0}},
      {"concentric arcs", {10, 0, 0}, {0, 10, 0}, kQuarterBulge, {0, 5, 0}, {-5, 0, 0}, kQuarterBulge, 0, {}},
  };
  for (const MeetCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcGeCurve2d> before(ArxPolyline::Arx_CreateSeg(c.b1, c.b2, c.bb));
    std::unique_ptr<AcGeCurve2d> after(ArxPolyline::Arx_CreateSeg(c.a1, c.a2, c.ab));
    P point(-99, -99, -99);
    EXPECT_EQ(ArxPolyline::Arx_intersectSeg(before.get(), after.get(), point), c.met);
    if (c.met) {
      EXPECT_LT(point.distanceTo(c.point), 1e-9) << point.x << "," << point.y;
    }
  }
}

// An offset's result, points and bulges against those wanted; tangent meetings are found to about 1e-8.
void expectOffset(int result, const AcArray<AcGePoint3d>& pts, const AcArray<double>& bulges, int wantResult,
                  const std::vector<P>& wantPoints, const std::vector<double>& wantBulges) {
  EXPECT_EQ(result, wantResult);
  expectPoints(pts, wantPoints);
  ASSERT_EQ(bulges.length(), static_cast<int>(wantBulges.size()));
  for (size_t i = 0; i < wantBulges.size(); ++i) EXPECT_NEAR(bulges[static_cast<int>(i)], wantBulges[i], 1e-6);
}

struct OffsetCase {
  const char* name;
  Path path;
  P side;
  double distance;
  int result;
  std::vector<P> points;
  std::vector<double> bulges;
};

TEST(PolylineGeometry, OffsetPathsMeetAtTrimmedCorners) {
  const Path ell{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {0, 0, 0}};
  // A line, a counter-clockwise quarter circle about (10,10) and a line, tangent at both joints.
  const Path bend{{{0, 0, 0}, {10, 0, 0}, {20, 10, 0}, {20, 20, 0}}, {0, kQuarterBulge, 0, 0}};
  // The same with a radius-2 arc about (10,2).
  const Path tight{{{0, 0, 0}, {10, 0, 0}, {12, 2, 0}, {12, 12, 0}}, {0, kQuarterBulge, 0, 0}};
  // A chamfered corner: the short chamfer turns round when offset inwards by 2.
  const Path chamfer{{{0, 0, 0}, {10, 0, 0}, {11, 1, 0}, {11, 10, 0}}, {0, 0, 0, 0}};
  // A V with a small clockwise arc at its foot, bulging up into the V: offset into the V by 2 the arc grows
  // and its trimmed ends cross over; it is left out and the two sides meet at (0.5, 2√2 − 0.5).
  const Path vee{{{-10, 10, 0}, {0, 0, 0}, {1, 0, 0}, {11, 10, 0}}, {0, -0.2, 0, 0}};
  const double r2 = std::sqrt(2.0);
  const OffsetCase cases[] = {
      {"inner corner", ell, {5, 1, 0}, 1, 1, {{0, 1, 0}, {9, 1, 0}, {9, 10, 0}}, {0, 0, 0}},
      {"outer corner", ell, {5, -1, 0}, 1, 1, {{0, -1, 0}, {11, -1, 0}, {11, 10, 0}}, {0, 0, 0}},
      {"inside the bend", bend, {5, 1, 0}, 2, 1, {{0, 2, 0}, {10, 2, 0}, {18, 10, 0}, {18, 20, 0}},
       {0, kQuarterBulge, 0, 0}},
      {"outside the bend", bend, {5, -1, 0}, 2, 1, {{0, -2, 0}, {10, -2, 0}, {22, 10, 0}, {22, 20, 0}},
       {0, kQuarterBulge, 0, 0}},
      {"arc vanishing inside", tight, {5, 1, 0}, 3, 1, {{0, 3, 0}, {9, 3, 0}, {9, 12, 0}}, {0, 0, 0}},
      {"chamfer turned round", chamfer, {5, 1, 0}, 2, 1, {{0, 2, 0}, {9, 2, 0}, {9, 10, 0}}, {0, 0, 0}},
      {"arc turned round", vee, {0.5, 5, 0}, 2, 1,
       {{-10 + r2, 10 + r2, 0}, {0.5, 2 * r2 - 0.5, 0}, {11 - r2, 10 + r2, 0}},
       {0, 0, 0}},
      {"a vertex repeated: its segment of no length is left out", Path{{{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}},
       {0, 0, 0, 0}}, {5, 1, 0}, 1, 1, {{0, 1, 0}, {9, 1, 0}, {9, 10, 0}}, {0, 0, 0}},
      {"side point on the path", ell, {5, 0, 0}, 1, 0, {}, {}},
      {"one point", Path{{{0, 0, 0}}, {0}}, {5, 1, 0}, 1, 0, {}, {}},
  };
  for (const OffsetCase& c : cases) {
    SCOPED_TRACE(c.name);
    AcArray<AcGePoint3d> pts;
    AcArray<double> bulges;
    pts.append(P(7, 7, 7));
    const int result = ArxPolyline::Arx_offsetPline(c.path.pts(), c.path.bs(), c.side, c.distance, pts, bulges);
    expectOffset(result, pts, bulges, c.result, c.points, c.bulges);
  }
}

// A closed path offset by 1 to a side (1 left, -1 right): the vertices and bulges of the closed outline, none
// when the offset fails.
struct ClosedOffsetCase {
  const char* name;
  Path path;
  int side;
  std::vector<P> points;
  std::vector<double> bulges;
};

TEST(PolylineGeometry, ClosedPathsMeetRoundTheirEnds) {
  // The square (0,0)-(10,10) counter-clockwise: its left is inside.
  const Path square{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {0, 0, 0, 0}};
  const std::vector<P> inside{{1, 1, 0}, {9, 1, 0}, {9, 9, 0}, {1, 9, 0}};
  // A stadium: along y = 0, a half circle about (10,5) up to (10,10), back along y = 10 and the closing half
  // circle about (0,5): offset inwards by 1 the lines meet the arcs, of radius 4, where they touch.
  const Path stadium{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {0, 1, 0, 1}};
  const ClosedOffsetCase cases[] = {
      {"inside", square, 1, inside, {0, 0, 0, 0}},
      {"outside", square, -1, {{-1, -1, 0}, {11, -1, 0}, {11, 11, 0}, {-1, 11, 0}}, {0, 0, 0, 0}},
      {"the last vertex on the first", Path{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, {}}, 1,
       inside, {0, 0, 0, 0}},
      {"a vertex repeated", Path{{{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {}}, 1, inside,
       {0, 0, 0, 0}},
      {"arcs", stadium, 1, {{0, 1, 0}, {10, 1, 0}, {10, 9, 0}, {0, 9, 0}}, {0, 1, 0, 1}},
      {"no side", square, 0, {}, {}},
      {"one point", Path{{{0, 0, 0}, {0, 0, 0}}, {}}, 1, {}, {}},
  };
  for (const ClosedOffsetCase& c : cases) {
    SCOPED_TRACE(c.name);
    AcArray<AcGePoint3d> pts;
    AcArray<double> bulges;
    pts.append(P(7, 7, 7));
    const int result = ArxPolyline::Arx_offsetClosedPline(c.path.pts(), c.path.bs(), c.side, 1, pts, bulges);
    expectOffset(result, pts, bulges, c.points.empty() ? 0 : 1, c.points, c.bulges);
  }
}

struct SpacingCase {
  const char* name;
  Path path;
  double step;
  std::vector<P> fromStart, fromEnd;
};

P onCircle(double cx, double cy, double r, double angle) {
  return P(cx + r * std::cos(angle), cy + r * std::sin(angle), 0);
}

TEST(PolylineGeometry, EqualSpacingCarriesAcrossVertices) {
  // A line of 10 and a counter-clockwise half circle of radius 10 about (10,10): 41.416 long.
  const Path hook{{{0, 0, 0}, {10, 0, 0}, {10, 20, 0}}, {0, 1, 0}};
  const double half = 10 * M_PI;
  const SpacingCase cases[] = {
      {"straight", Path{{{0, 0, 0}, {25, 0, 0}}, {0}}, 10, {{10, 0, 0}, {20, 0, 0}}, {{15, 0, 0}, {5, 0, 0}}},
      {"short middle segment", Path{{{0, 0, 0}, {6, 0, 0}, {14, 0, 0}, {30, 0, 0}}, {0, 0, 0}}, 10,
       {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, {{20, 0, 0}, {10, 0, 0}, {0, 0, 0}}},
      {"carry over two short segments", Path{{{0, 0, 0}, {6, 0, 0}, {9, 0, 0}, {30, 0, 0}}, {0, 0, 0}}, 10,
       {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, {{20, 0, 0}, {10, 0, 0}, {0, 0, 0}}},
      {"line then arc", hook, 12,
       {onCircle(10, 10, 10, -M_PI / 2 + 0.2), onCircle(10, 10, 10, -M_PI / 2 + 1.4),
        onCircle(10, 10, 10, -M_PI / 2 + 2.6)},
       {onCircle(10, 10, 10, M_PI / 2 - 1.2), onCircle(10, 10, 10, M_PI / 2 - 2.4), {10 - (36 - half), 0, 0}}},
      {"clockwise half circle", Path{{{0, 0, 0}, {10, 0, 0}}, {-1}}, 5,
       {onCircle(5, 0, 5, M_PI - 1), onCircle(5, 0, 5, M_PI - 2), onCircle(5, 0, 5, M_PI - 3)},
       {onCircle(5, 0, 5, 1), onCircle(5, 0, 5, 2), onCircle(5, 0, 5, 3)}},
      {"zero step", Path{{{0, 0, 0}, {25, 0, 0}}, {0}}, 0, {}, {}},
      {"negative step", Path{{{0, 0, 0}, {25, 0, 0}}, {0}}, -5, {}, {}},
  };
  for (const SpacingCase& c : cases) {
    SCOPED_TRACE(c.name);
    AcArray<AcGePoint3d> pts;
    pts.append(P(7, 7, 7));
    EXPECT_EQ(ArxPolyline::Arx_TakePartPoint(c.path.pts(), c.path.bs(), c.step, pts), 1);
    expectPoints(pts, c.fromStart);
    EXPECT_EQ(ArxPolyline::Arx_TakePartPointFromEnd(c.path.pts(), c.path.bs(), c.step, pts), 1);
    expectPoints(pts, c.fromEnd);
  }
}

TEST(PolylineGeometry, SegmentCarryIsTheLengthWalkedPastTheLastPoint) {
  double carry = 3;
  AcArray<AcGePoint3d> pts;
  ArxPolyline::Arx_getPartPtLineSeg(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(4, 0)), 10, carry, pts);
  EXPECT_TRUE(pts.isEmpty());
  EXPECT_DOUBLE_EQ(carry, 7);
  ArxPolyline::Arx_getPartPtLineSeg(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(0, 25)), 10, carry, pts);
  expectPoints(pts, {{0, 3, 0}, {0, 13, 0}, {0, 23, 0}});
  EXPECT_DOUBLE_EQ(carry, 2);
}

struct WhereCase {
  P point;
  int on, where;
};

TEST_F(Polylines, PointOnPolylineTellsVertexOrSegment) {
  const AcDbObjectId id = lightweight(Path{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {0, 0, 0}});
  AcDbHandle handle;
  {
    AcDbEntityPointer pl(id, AcDb::kForRead);
    handle = pl->handle();
  }
  const WhereCase cases[] = {
      {{0, 0, 0}, 1, 0},  {{10, 0, 0}, 1, -1}, {{5, 0, 0}, 1, 1},
      {{10, 5, 0}, 1, 2}, {{10, 10, 0}, 1, -2}, {{3, 3, 0}, 0, 99},
  };
  for (const WhereCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    int where = 99;
    EXPECT_EQ(ArxPolyline::Arx_JudgeptOn2dPline(id, c.point, where), c.on);
    EXPECT_EQ(where, c.where);
  }
  // The lightweight polyline is a 2D polyline now, under the same id and handle.
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsAcDb2dPolyline(id), 1);
  AcDbEntityPointer pl(id, AcDb::kForRead);
  ASSERT_TRUE(pl);
  EXPECT_EQ(pl->handle(), handle);
}

TEST_F(Polylines, SegmentsOfAClosedPolylineWithAnArc) {
  // A closed outline: (0,0) → (10,0), a half circle up to (10,10) bulging right, back along y = 10 and
  // the closing segment down to (0,0); then the same outline in the world written facing down, its x
  // axis the world's -x and its arc turning clockwise there.
  const AcDbObjectId up = lightweight(Path{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {0, 1, 0, 0}}, true);
  const AcDbObjectId down =
      lightweight(Path{{{0, 0, 0}, {-10, 0, 0}, {-10, 10, 0}, {0, 10, 0}}, {0, -1, 0, 0}}, true, true);
  AcArray<AcGeCurve2d*> segs;
  for (const AcDbObjectId id : {up, down}) {
    SCOPED_TRACE(id == up ? "facing up" : "facing down");
    ASSERT_EQ(ArxPolyline::Arx_change2dPlineToSegs(id, segs), 1);
    ASSERT_EQ(segs.length(), 4);
    EXPECT_EQ(segs[1]->type(), AcGe::kCircArc2d);
    int where = 0;
    EXPECT_EQ(ArxPolyline::Arx_JudgeptOn2dPline(segs, AcGePoint2d(15, 5), where), 1);
    EXPECT_EQ(where, 2);
    EXPECT_EQ(ArxPolyline::Arx_JudgeptOn2dPline(segs, AcGePoint2d(0, 5), where), 1);
    EXPECT_EQ(where, 4);
    EXPECT_EQ(ArxPolyline::Arx_findNearSeg(P(11, 1, 0), segs), segs[1]);
    for (AcGeCurve2d* seg : segs) delete seg;
  }

  AcDbObjectId text = lightweight(Path{{{0, 0, 0}}, {}});
  ASSERT_EQ(ArxEntity::Arx_EraseEntity(text), 1);
  EXPECT_EQ(ArxPolyline::Arx_change2dPlineToSegs(text, segs), 0);
  EXPECT_EQ(ArxPolyline::Arx_change2dPlineToSegs(AcDbObjectId(), segs), 0);
  EXPECT_EQ(ArxPolyline::Arx_change2dPlineToSegs(static_cast<AcDb2dPolyline*>(nullptr), segs), 0);
}

}  // namespace

namespace {

TEST_F(Polylines, OffsetOfAPolylineIsANewOpenPolyline) {
  // A closed 10 × 10 square offset inwards by 1: its closing segment is not offset, so three segments.
  const AcDbObjectId square =
      lightweight(Path{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {0, 0, 0, 0}}, true);
  AcDbObjectId offset;
  ASSERT_EQ(ArxPolyline::Arx_offsetPline(square, P(5, 1, 0), 1, offset), 1);
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  ASSERT_EQ(ArxPolyline::Arx_TakePolylinePtArr(offset, pts, bulges), 1);
  expectPoints(pts, {{0, 1, 0}, {9, 1, 0}, {9, 9, 0}, {0, 9, 0}});
  AcDbObjectPointer<AcDbPolyline> made(offset, AcDb::kForRead);
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->isClosed());

  AcDbObjectId untouched = offset;
  EXPECT_EQ(ArxPolyline::Arx_offsetPline(square, P(5, 0, 0), 1, untouched), 0);
  EXPECT_TRUE(untouched.isNull());
  EXPECT_EQ(ArxPolyline::Arx_offsetPline(AcDbObjectId(), P(5, 1, 0), 1, untouched), 0);
}

}  // namespace
