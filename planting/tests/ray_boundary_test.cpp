// The outline vertex of one ray: the nearest hit among the entities, stepped back towards the start; hand-computed
// on a square of four lines and on rings, and the boxed search checked against every entity tried in turn.
#include <gtest/gtest.h>

#include <cmath>

#include "base/tests/drawing_fixture.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/open.h"
#include "db/ray.h"
#include "planting/RayBoundary.h"

namespace {

class RayBoundary : public DrawingFixture {
 protected:
  AcDbObjectId line(double x0, double y0, double x1, double y1) {
    return add(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
  }
  AcDbObjectId circle(double x, double y, double r) {
    return add(new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, r));
  }
  // The four sides of the square from (-5,-5) to (5,5); the side x = -5 left out when open.
  AcDbObjectIdArray square(bool open = false) {
    AcDbObjectIdArray sides;
    sides.append(line(-5, -5, 5, -5));
    sides.append(line(5, -5, 5, 5));
    sides.append(line(5, 5, -5, 5));
    if (!open) sides.append(line(-5, 5, -5, -5));
    return sides;
  }
  // Casts the ray from `start` at `degrees` as the fills do.
  int cast(const AcDbObjectIdArray& ids, AcGePoint3d start, double degrees, double stepBack, AcGePoint3d& out,
           AcGeVector2d* scaled = nullptr) {
    const double a = degrees * 3.1415926 / 180;
    AcGeVector2d dir(std::cos(a), std::sin(a));
    AcDbRay ray;
    ray.setBasePoint(start);
    ray.setUnitDir(AcGeVector3d(dir.x, dir.y, 0));
    const int found = GetRayBoundaryPoint(&ray, ids, start, dir, stepBack, out);
    if (scaled) *scaled = dir;
    return found;
  }
};

TEST_F(RayBoundary, VertexOnTheSideOfASquareSteppedBackAlongTheRay) {
  const AcDbObjectIdArray sides = square();
  struct Case {
    double degrees, stepBack, x, y;
  } cases[] = {
      {0, 0, 5, 0},   {90, 0, 0, 5},     {180, 0, -5, 0},
      {45, 0, 5, 5},  {0, 1, 4, 0},      {90, 2.5, 0, 2.5},
      {45, 2, 5 - std::sqrt(2.0), 5 - std::sqrt(2.0)},
  };
  for (const Case& c : cases) {
    AcGePoint3d out;
    AcGeVector2d dir;
    ASSERT_EQ(cast(sides, AcGePoint3d(0, 0, 0), c.degrees, c.stepBack, out, &dir), 1) << c.degrees;
    EXPECT_NEAR(out.x, c.x, 1e-6) << c.degrees << " step " << c.stepBack;
    EXPECT_NEAR(out.y, c.y, 1e-6) << c.degrees << " step " << c.stepBack;
    if (c.stepBack > 0) {
      EXPECT_NEAR(dir.length(), AcGePoint3d(0, 0, 0).distanceTo(out), 1e-6) << "dir scaled";
    }
  }
}

TEST_F(RayBoundary, StepBackReachingTheHitCollapsesOntoTheStart) {
  const AcDbObjectIdArray sides = square();
  AcGePoint3d out;
  ASSERT_EQ(cast(sides, AcGePoint3d(3, 0, 0), 0, 2, out), 1);
  EXPECT_TRUE(out.isEqualTo(AcGePoint3d(3, 0, 0)));
  ASSERT_EQ(cast(sides, AcGePoint3d(3, 0, 0), 0, 2.5, out), 1);
  EXPECT_TRUE(out.isEqualTo(AcGePoint3d(3, 0, 0)));
}

TEST_F(RayBoundary, RayThroughAnOpeningMeetsNothingAndLeavesTheVertexAlone) {
  const AcDbObjectIdArray sides = square(true);
  AcGePoint3d out(7, 7, 7);
  EXPECT_EQ(cast(sides, AcGePoint3d(0, 0, 0), 180, 0, out), 0);
  EXPECT_TRUE(out.isEqualTo(AcGePoint3d(7, 7, 7)));
  AcGeVector2d dir(1, 0);
  EXPECT_EQ(GetRayBoundaryPoint(nullptr, sides, AcGePoint3d(0, 0, 0), dir, 0, out), 0) << "no ray";
}

TEST_F(RayBoundary, NearestOfSeveralHitsAndErasedEntitiesIgnored) {
  AcDbObjectIdArray ids;
  ids.append(circle(0, 0, 7));
  ids.append(erased(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1)));
  ids.append(circle(0, 0, 3));
  ids.append(line(-10, -2, -10, 2));  // behind the ray
  AcGePoint3d out;
  ASSERT_EQ(cast(ids, AcGePoint3d(0, 0, 0), 0, 0, out), 1);
  EXPECT_NEAR(out.x, 3, 1e-9);
  EXPECT_NEAR(out.y, 0, 1e-9);
  ASSERT_EQ(cast(ids, AcGePoint3d(0, 0, 0), 180, 0, out), 1);
  EXPECT_NEAR(out.x, -3, 1e-9);
}

// A field of small circles and crossing lines: the boxed search finds, ray by ray, the same vertex as trying every
// entity in turn and keeping the nearest hit.
TEST_F(RayBoundary, BoxedSearchFindsWhatEveryEntityTriedInTurnFinds) {
  AcDbObjectIdArray ids;
  for (int i = -6; i <= 6; ++i)
    for (int j = -6; j <= 6; ++j)
      if (i != 0 || j != 0) ids.append(circle(i * 3 + 0.3 * j, j * 3 - 0.2 * i, 0.4 + 0.05 * ((i + j + 12) % 5)));
  ids.append(line(-30, 25, 30, 28));
  ids.append(line(22, -30, 26, 30));
  const AcGePoint3d start(0.5, 0.25, 0);
  const RayBoundaryTargets targets(ids);
  for (int k = 0; k < 360; ++k) {
    const double a = k * 3.1415926 / 180;
    AcDbRay ray;
    ray.setBasePoint(start);
    ray.setUnitDir(AcGeVector3d(std::cos(a), std::sin(a), 0));
    AcGePoint3d expected;
    double best = HUGE_VAL;
    for (AcDbObjectId id : ids) {
      AcDbEntityPointer entity(id, AcDb::kForRead);
      AcGePoint3dArray points;
      ray.intersectWith(entity.object(), AcDb::kOnBothOperands, points);
      for (const AcGePoint3d& p : points)
        if (start.distanceTo(p) < best) best = start.distanceTo(p), expected = p;
    }
    AcGeVector2d dir(std::cos(a), std::sin(a));
    AcGePoint3d out;
    const int found = GetRayBoundaryPoint(&ray, targets, start, dir, 0, out);
    ASSERT_EQ(found, best < HUGE_VAL ? 1 : 0) << k;
    if (found) {
      EXPECT_LT(out.distanceTo(expected), 1e-6) << k;
    }
  }
}

}  // namespace
