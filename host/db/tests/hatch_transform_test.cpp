/*
 * Transforms hatches and checks that their geometry lands where the matrix sends it. One table
 * moves a two-loop hatch by even transforms and checks area, loops, pattern, seed and plane; the
 * other tests cover a flattening matrix, an uneven scale that changes the type of an edge, and a
 * hatch carried through the explosion of a block reference. The expected coordinates are images
 * worked out by hand from the shapes built here, so changing a shape means changing the tables
 * too. Curves read back from a hatch belong to the test, which frees them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "db/blockref.h"
#include "db/hatch.h"
#include "db/tests/drawing_test.h"
#include "ge/circarc2d.h"
#include "ge/ellipArc2d.h"
#include "ge/lineseg2d.h"
#include "ge/nurbCurve2d.h"

namespace {

using HatchTransform = DrawingTest;

// Wide enough for the rounding left by sines and cosines, yet far below the size of the shapes.
// Comparisons that pass no tolerance use the library's default.
const AcGeTol kTol(1e-9, 1e-9);

// Two loops side by side: the rectangle (0,0)-(4,2) whose right side bulges
// out into a half circle through (5,1), area 8 + π/2; and the half disc over
// (10,0)-(14,0), an arc edge from (14,0) through (12,2) to (10,0) closed by
// a line, area 2π.
std::unique_ptr<AcDbHatch> twoLoopHatch() {
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
  hatch->setPatternAngle(0.3);
  hatch->setPatternScale(1.5);
  AcGePoint2dArray v;
  v.append(AcGePoint2d(0, 0));
  v.append(AcGePoint2d(4, 0));
  v.append(AcGePoint2d(4, 2));
  v.append(AcGePoint2d(0, 2));
  AcGeDoubleArray bulges;
  // Each bulge belongs to the side that starts at its vertex, so the 1.0 bends the side from (4,0)
  // to (4,2) into a half circle of radius 1 about (4,1).
  for (double b : {0.0, 1.0, 0.0, 0.0}) bulges.append(b);
  EXPECT_EQ(hatch->appendLoop(AcDbHatch::kExternal, v, bulges), Acad::eOk);
  // The arc and the line are locals that end with this function while the hatch lives on, so the
  // hatch has to hold copies of them.
  AcGeCircArc2d arc(AcGePoint2d(12, 0), 2, 0, AcGe::kPi);
  AcGeLineSeg2d line(AcGePoint2d(10, 0), AcGePoint2d(14, 0));
  AcGeVoidPointerArray edges;
  edges.append(&arc);
  edges.append(&line);
  AcGeIntArray types;
  types.append(AcDbHatch::kCirArc);
  types.append(AcDbHatch::kLine);
  EXPECT_EQ(hatch->appendLoop(AcDbHatch::kExternal, edges, types), Acad::eOk);
  hatch->appendSeedPoint(AcGePoint2d(1, 1));
  hatch->setOriginPoint(AcGePoint2d(1, 1));
  return hatch;
}

// One transform and what it should make of twoLoopHatch(). The square root of areaFactor serves as
// the length factor for the arc's radius, so a row fits only a transform that is even within the
// plane.
struct Case {
  const char* name;
  AcGeMatrix3d xform;
  double areaFactor;
  AcGePoint2d bulgeFrom, bulgeMid;  // images of (4,0) and (5,1)
  double bulge;
  AcGePoint2d arcStart, arcMid, arcEnd;  // images of (14,0), (12,2), (10,0)
  double patternAngle, patternScale;
  AcGePoint2d seed;  // image of (1,1), the seed point and the pattern origin
  double elevation;
};

TEST_F(HatchTransform, MovesLoopsPatternAndSeedsAndKeepsTheArea) {
  const double pi = AcGe::kPi;
  // Worked images: the quarter turn takes (x,y) to (-y,x), so (5,1) goes to (-1,5) and the pattern
  // angle grows by π/2. Scaling by 2 multiplies the area by 4 and the pattern scale from 1.5 to 3.
  // The mirror takes (x,y) to (-x,y): the loop then runs the other way round, so the bulge turns
  // to -1 for the side to still swing outward, and a direction at 0.3 becomes one at π - 0.3. The
  // move's z of 4 shows up only in the elevation.
  const Case cases[] = {
      {"move", AcGeMatrix3d::translation(AcGeVector3d(5, 3, 4)), 1, {9, 3}, {10, 4}, 1, {19, 3}, {17, 5}, {15, 3}, 0.3, 1.5,
       {6, 4}, 4},
      {"rotate", AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kZAxis), 1, {0, 4}, {-1, 5}, 1, {0, 14}, {-2, 12}, {0, 10},
       0.3 + pi / 2, 1.5, {-1, 1}, 0},
      {"scale", AcGeMatrix3d::scaling(2.0), 4, {8, 0}, {10, 2}, 1, {28, 0}, {24, 4}, {20, 0}, 0.3, 3.0, {2, 2}, 0},
      // Even within the plane, whatever the scale across it.
      {"scale (2, 2, 1)", AcGeScale3d(2, 2, 1).getMatrix(), 4, {8, 0}, {10, 2}, 1, {28, 0}, {24, 4}, {20, 0}, 0.3, 3.0,
       {2, 2}, 0},
      {"mirror", AcGeMatrix3d::mirroring(AcGePoint3d::kOrigin, AcGePoint3d(0, 1, 0)), 1, {-4, 0}, {-5, 1}, -1,
       {-14, 0}, {-12, 2}, {-10, 0}, pi - 0.3, 1.5, {-1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbHatch> hatch = twoLoopHatch();
    AcDbEntity* raw = nullptr;
    ASSERT_EQ(hatch->getTransformedCopy(c.xform, raw), Acad::eOk);
    // The copy is a new entity owned by the caller. The cast gives null for anything but a hatch,
    // which the next line catches.
    std::unique_ptr<AcDbHatch> moved(AcDbHatch::cast(raw));
    ASSERT_TRUE(moved);

    double area = 0;
    ASSERT_EQ(moved->getArea(area), Acad::eOk);
    // The two loops add up to 8 + π/2 + 2π, that is 8 + 2.5π, before the factor.
    EXPECT_NEAR(area, c.areaFactor * (8 + 2.5 * pi), 1e-6);

    Adesk::Int32 type = 0;
    AcGePoint2dArray v;
    AcGeDoubleArray bulges;
    ASSERT_EQ(moved->getLoopAt(0, type, v, bulges), Acad::eOk);
    ASSERT_EQ(v.length(), 4);
    EXPECT_TRUE(v[1].isEqualTo(c.bulgeFrom, kTol));
    EXPECT_NEAR(bulges[1], c.bulge, 1e-12);
    // Rebuilding the arc from its two vertices and its bulge shows which side it swings to: with
    // the wrong sign the mirrored side would pass through (-3,1) instead of (-5,1).
    EXPECT_TRUE(AcGeCircArc2d(v[1], v[2], bulges[1]).midPoint().isEqualTo(c.bulgeMid, kTol));

    AcGeVoidPointerArray edges;
    AcGeIntArray types;
    ASSERT_EQ(moved->getLoopAt(1, type, edges, types), Acad::eOk);
    ASSERT_EQ(edges.length(), 2);
    std::unique_ptr<AcGeCircArc2d> arc(static_cast<AcGeCircArc2d*>(edges[0]));
    // Only the arc is examined, but the closing line was handed over too and has to be freed.
    delete static_cast<AcGeCurve2d*>(edges[1]);
    EXPECT_NEAR(arc->radius(), std::sqrt(c.areaFactor) * 2, 1e-12);
    EXPECT_TRUE(arc->startPoint().isEqualTo(c.arcStart, kTol));
    // The ends of a half circle fit both the upper and the lower half; the midpoint tells them
    // apart.
    EXPECT_TRUE(arc->midPoint().isEqualTo(c.arcMid, kTol));
    EXPECT_TRUE(arc->endPoint().isEqualTo(c.arcEnd, kTol));

    EXPECT_NEAR(moved->patternAngle(), c.patternAngle, 1e-12);
    EXPECT_NEAR(moved->patternScale(), c.patternScale, 1e-12);
    AcGePoint2d seed;
    ASSERT_EQ(moved->getSeedPointAt(0, seed), Acad::eOk);
    EXPECT_TRUE(seed.isEqualTo(c.seed, kTol));
    // The pattern origin was set to the same point as the seed, (1,1), so both share one expected
    // image.
    EXPECT_TRUE(moved->originPoint().isEqualTo(c.seed, kTol));
    EXPECT_NEAR(moved->elevation(), c.elevation, 1e-12);
    EXPECT_TRUE(moved->normal().isEqualTo(AcGeVector3d::kZAxis));
  }
}

// A zero factor squeezes the loops onto a line, so the transform is refused. The hatch must be
// unchanged afterwards: had the x factor of 2 been applied before the refusal, vertex 1 would be
// at (8,0). The copying call must likewise leave its output pointer null.
TEST_F(HatchTransform, RefusesAFlatteningTransformAndStaysPut) {
  std::unique_ptr<AcDbHatch> hatch = twoLoopHatch();
  EXPECT_EQ(hatch->transformBy(AcGeScale3d(2, 0, 1).getMatrix()), Acad::eDegenerateGeometry);
  Adesk::Int32 type = 0;
  AcGePoint2dArray v;
  AcGeDoubleArray bulges;
  ASSERT_EQ(hatch->getLoopAt(0, type, v, bulges), Acad::eOk);
  EXPECT_TRUE(v[1].isEqualTo(AcGePoint2d(4, 0)));
  AcDbEntity* copy = nullptr;
  EXPECT_EQ(hatch->getTransformedCopy(AcGeScale3d(1, 0, 1).getMatrix(), copy), Acad::eDegenerateGeometry);
  EXPECT_EQ(copy, nullptr);
}

// Scaled (2, 1, 1), turned and moved, each edge of a loop of a line, a
// circular arc, a spline and an elliptic arc goes onto its image, point by
// point at the same share of its run; the arcs become elliptic.
TEST_F(HatchTransform, AnUnevenScaleTakesEachEdgeOntoItsImage) {
  // The four edges join end to end: (0,0) to (4,0), round through (5,1) to (4,2), along the spline
  // to (0,2), and back through (-0.5,1) to (0,0).
  AcGeLineSeg2d line(AcGePoint2d(0, 0), AcGePoint2d(4, 0));
  AcGeCircArc2d arc(AcGePoint2d(4, 1), 1, -AcGe::kHalfPi, AcGe::kHalfPi);
  // Degree 2 with three control points needs six knots. Repeating the end knots three times makes
  // the curve start and end on its outer control points.
  AcGeNurbCurve2d spline(2, AcGeKnotVector(AcGeDoubleArray{0, 0, 0, 1, 1, 1}), AcGePoint2dArray{{4, 2}, {2, 3}, {0, 2}});
  AcGeEllipArc2d ellipse(AcGePoint2d(0, 1), AcGeVector2d(0, 1), AcGeVector2d(-1, 0), 1, 0.5, 0, AcGe::kPi);
  AcGeVoidPointerArray edges;
  AcGeIntArray types;
  for (auto [edge, type] : {std::pair<AcGeCurve2d*, int>{&line, AcDbHatch::kLine}, {&arc, AcDbHatch::kCirArc},
                            {&spline, AcDbHatch::kSpline}, {&ellipse, AcDbHatch::kEllArc}}) {
    edges.append(edge);
    types.append(type);
  }
  AcDbHatch hatch;
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, edges, types), Acad::eOk);
  // The rightmost factor acts first: scale, then turn, then move. With the turn first, the stretch
  // would run along another direction of the shape.
  const AcGeMatrix3d xform = AcGeMatrix3d::translation(AcGeVector3d(10, 20, 0)) *
                             AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis) * AcGeScale3d(2, 1, 1).getMatrix();
  ASSERT_EQ(hatch.transformBy(xform), Acad::eOk);
  Adesk::Int32 loopType = 0;
  AcGeVoidPointerArray moved;
  AcGeIntArray movedTypes;
  ASSERT_EQ(hatch.getLoopAt(0, loopType, moved, movedTypes), Acad::eOk);
  ASSERT_EQ(moved.length(), 4);
  const int expected[] = {AcDbHatch::kLine, AcDbHatch::kEllArc, AcDbHatch::kSpline, AcDbHatch::kEllArc};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    std::unique_ptr<AcGeCurve2d> image(static_cast<AcGeCurve2d*>(moved[k]));
    EXPECT_EQ(movedTypes[k], expected[k]);
    // The original curves are the reference, so they must stay as built while the hatch's own
    // edges are transformed.
    const auto* before = static_cast<const AcGeCurve2d*>(edges[k]);
    const AcGeInterval from = before->interval(), to = image->interval();
    // Nine samples, at eighths of each curve's interval. Shares are compared rather than
    // parameters because the image's interval may have other bounds.
    for (int s = 0; s <= 8; ++s) {
      const AcGePoint2d p = before->evalPoint(from.lowerBound() + from.length() * s / 8);
      const AcGePoint3d q = xform * AcGePoint3d(p.x, p.y, 0);
      EXPECT_TRUE(image->evalPoint(to.lowerBound() + to.length() * s / 8).isEqualTo(AcGePoint2d(q.x, q.y), kTol)) << s;
    }
  }
}

// A block holding the 2 × 2 square hatch, inserted at (10,10) turned 90° and
// scaled 2: the square lands on (6,10)-(10,14), area 16.
TEST_F(HatchTransform, ExplodeOfAReferenceCarriesItsHatch) {
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* def = new AcDbBlockTableRecord();
  def->setName(L"FILL");
  ASSERT_EQ(blocks->add(def), Acad::eOk);
  // The record has its id once it is in the table; the id is kept because the pointer is not to be
  // used after close().
  AcDbObjectId defId = def->objectId();
  def->close();
  // The record and the table are both closed before the hatch is appended, so that the block can
  // be opened again by its id.
  blocks->close();
  auto* hatch = new AcDbHatch();
  AcGePoint2dArray v;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(2, 0), AcGePoint2d(2, 2), AcGePoint2d(0, 2)}) v.append(p);
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, v, AcGeDoubleArray()), Acad::eOk);
  append(hatch, defId);

  auto* ref = new AcDbBlockReference(AcGePoint3d(10, 10, 0), defId);
  EXPECT_EQ(ref->setScaleFactors(AcGeScale3d(2.0)), Acad::eOk);
  EXPECT_EQ(ref->setRotation(AcGe::kHalfPi), Acad::eOk);
  AcDbObjectId refId = append(ref);
  AcDbObjectPointer<AcDbBlockReference> r(refId);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(r->explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 1);
  // Exploding creates new entities that the caller owns; the cast below only looks at the same
  // object.
  std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(pieces[0]));
  auto* exploded = AcDbHatch::cast(piece.get());
  ASSERT_TRUE(exploded);
  double area = 0;
  ASSERT_EQ(exploded->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 16, 1e-9);
  Adesk::Int32 type = 0;
  AcGePoint2dArray out;
  AcGeDoubleArray bulges;
  ASSERT_EQ(exploded->getLoopAt(0, type, out, bulges), Acad::eOk);
  // Each corner is scaled, turned, then moved: (2,0) becomes (4,0), then (0,4), then (10,14). The
  // order of the vertices is kept.
  const AcGePoint2d expected[] = {{10, 10}, {10, 14}, {6, 14}, {6, 10}};
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(out[k].isEqualTo(expected[k], kTol)) << k;
  AcDbExtents e;
  // The reference's own extents must agree with the square its exploded hatch covers.
  ASSERT_EQ(r->getGeomExtents(e), Acad::eOk);
  EXPECT_TRUE(e.minPoint().isEqualTo(AcGePoint3d(6, 10, 0), kTol));
  EXPECT_TRUE(e.maxPoint().isEqualTo(AcGePoint3d(10, 14, 0), kTol));
}

}  // namespace
