#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "db/arc.h"
#include "db/circle.h"
#include "db/ellipse.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/ray.h"
#include "db/spline.h"
#include "db/xline.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEps = 1e-9;

void expectPoint(const AcGePoint3d& got, const AcGePoint3d& want, double eps = kEps) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

// The 10 × 10 square, counter-clockwise, its right side bulged outwards
// into a half circle about (10, 5) of radius 5.
std::unique_ptr<AcDbPolyline> bulgedSquare() {
  auto pl = std::make_unique<AcDbPolyline>();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(10, 0), 1.0);
  pl->addVertexAt(2, AcGePoint2d(10, 10));
  pl->addVertexAt(3, AcGePoint2d(0, 10));
  pl->setClosed(true);
  return pl;
}

struct ProtocolCase {
  const char* name;
  std::function<AcDbCurve*()> make;
  double startParam, endParam, length;
  double param;  // a parameter inside, with its point and distance
  AcGePoint3d point;
  double dist;
};

AcDbCurve* ellipse() { return new AcDbEllipse(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5); }

TEST(CurveProtocol, ParametersPointsAndDistances) {
  const double r2 = std::sqrt(2.0);
  const ProtocolCase cases[] = {
      {"line", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0)); }, 0, 5, 5, 2.5, {1.5, 2, 0}, 2.5},
      {"arc", [] { return new AcDbArc(AcGePoint3d(), 2, 0, kPi / 2); }, 0, kPi / 2, kPi, kPi / 4, {r2, r2, 0}, kPi / 2},
      {"circle", [] { return new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 1); }, 0, 2 * kPi, 2 * kPi, kPi,
       {0, 1, 0}, kPi},
      {"arc across the X axis", [] { return new AcDbArc(AcGePoint3d(), 1, 3 * kPi / 2, kPi / 2); }, 3 * kPi / 2,
       5 * kPi / 2, kPi, 2 * kPi, {1, 0, 0}, kPi / 2},
      {"bulged square", [] { return bulgedSquare().release(); }, 0, 4, 30 + 5 * kPi, 1.5, {15, 5, 0}, 10 + 2.5 * kPi},
  };
  for (const ProtocolCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbCurve> curve(c.make());
    double start = -1, end = -1, length = -1, dist = -1, param = -1;
    ASSERT_EQ(curve->getStartParam(start), Acad::eOk);
    ASSERT_EQ(curve->getEndParam(end), Acad::eOk);
    EXPECT_NEAR(start, c.startParam, kEps);
    EXPECT_NEAR(end, c.endParam, kEps);
    ASSERT_EQ(curve->getDistAtParam(end, length), Acad::eOk);
    EXPECT_NEAR(length, c.length, 1e-8);
    AcGePoint3d p;
    ASSERT_EQ(curve->getPointAtParam(c.param, p), Acad::eOk);
    expectPoint(p, c.point);
    ASSERT_EQ(curve->getDistAtParam(c.param, dist), Acad::eOk);
    EXPECT_NEAR(dist, c.dist, 1e-8);
    ASSERT_EQ(curve->getParamAtPoint(c.point, param), Acad::eOk);
    EXPECT_NEAR(param, c.param, 1e-8);
    ASSERT_EQ(curve->getPointAtDist(c.dist, p), Acad::eOk);
    expectPoint(p, c.point, 1e-8);
    EXPECT_EQ(curve->getPointAtParam(c.endParam + 1.0, p), Acad::eInvalidInput);
    EXPECT_EQ(curve->getParamAtPoint(AcGePoint3d(100, 100, 0), param), Acad::eInvalidInput);
  }
}

TEST(CurveProtocol, EllipseParametersAreParametricAngles) {
  std::unique_ptr<AcDbCurve> e(ellipse());
  AcGePoint3d p;
  ASSERT_EQ(e->getPointAtParam(kPi / 2, p), Acad::eOk);
  expectPoint(p, {0, 1, 0});
  double area = 0;
  ASSERT_EQ(e->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 2 * kPi, 1e-9);
  // The point seen at 45° from the centre lies where tan t = tan 45° / 0.5.
  auto* el = AcDbEllipse::cast(e.get());
  EXPECT_NEAR(el->paramAtAngle(kPi / 4), std::atan(2.0), 1e-12);
}

TEST(CurveProtocol, DerivativesFollowTheParameter) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  AcGeVector3d d;
  ASSERT_EQ(line.getFirstDeriv(1.0, d), Acad::eOk);
  EXPECT_TRUE(d.isEqualTo(AcGeVector3d(0.6, 0.8, 0)));
  AcDbArc arc(AcGePoint3d(), 2, 0, kPi);
  ASSERT_EQ(arc.getFirstDeriv(kPi / 2, d), Acad::eOk);
  EXPECT_TRUE(d.isEqualTo(AcGeVector3d(-2, 0, 0)));
  ASSERT_EQ(arc.getSecondDeriv(kPi / 2, d), Acad::eOk);
  EXPECT_TRUE(d.isEqualTo(AcGeVector3d(0, -2, 0)));
}

// A ray's direction is kept as handed over; only its direction counts.
TEST(CurveProtocol, RayDirectionLengthDoesNotChangeGeometry) {
  AcDbRay ray;
  ray.setBasePoint(AcGePoint3d(1, 1, 0));
  ray.setUnitDir(AcGeVector3d(-1.05, -1.1, 0));
  EXPECT_TRUE(ray.unitDir().isEqualTo(AcGeVector3d(-1.05, -1.1, 0)));
  AcGePoint3d p;
  ASSERT_EQ(ray.getPointAtDist(2.0, p), Acad::eOk);
  AcGeVector3d unit = AcGeVector3d(-1.05, -1.1, 0).normal();
  expectPoint(p, AcGePoint3d(1, 1, 0) + unit * 2.0);
  double param = 0;
  ASSERT_EQ(ray.getParamAtPoint(p, param), Acad::eOk);
  EXPECT_NEAR(param, 2.0, 1e-12);
  EXPECT_EQ(ray.getParamAtPoint(AcGePoint3d(1, 1, 0) - unit, param), Acad::eInvalidInput);
  AcDbXline xline;
  xline.setBasePoint(AcGePoint3d(1, 1, 0));
  xline.setUnitDir(AcGeVector3d(0, 3, 0));
  ASSERT_EQ(xline.getParamAtPoint(AcGePoint3d(1, -4, 0), param), Acad::eOk);
  EXPECT_NEAR(param, -5.0, 1e-12);
}

struct ClosestCase {
  const char* name;
  std::function<AcDbCurve*()> make;
  AcGePoint3d given;
  bool extend;
  AcGePoint3d want;
};

TEST(CurveProtocol, ClosestPoints) {
  auto line = [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)); };
  auto arc = [] { return new AcDbArc(AcGePoint3d(), 2, 0, kPi / 2); };
  const ClosestCase cases[] = {
      {"line", line, {5, 3, 0}, false, {1, 0, 0}},
      {"extended line", line, {5, 3, 0}, true, {5, 0, 0}},
      {"arc", arc, {-3, -3, 0}, false, {2, 0, 0}},
      {"extended arc", arc, {-3, -3, 0}, true, {-std::sqrt(2.0), -std::sqrt(2.0), 0}},
      {"bulged square arc", [] { return bulgedSquare().release(); }, {20, 5, 0}, false, {15, 5, 0}},
      {"bulged square side", [] { return bulgedSquare().release(); }, {5, -3, 0}, false, {5, 0, 0}},
      {"ellipse", ellipse, {0, 3, 0}, false, {0, 1, 0}},
  };
  for (const ClosestCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbCurve> curve(c.make());
    AcGePoint3d p;
    ASSERT_EQ(curve->getClosestPointTo(c.given, p, c.extend), Acad::eOk);
    expectPoint(p, c.want, 1e-8);
  }
}

TEST(CurveProtocol, SplineRunsThroughItsFitPoints) {
  AcGePoint3dArray fit;
  fit.append(AcGePoint3d(0, 0, 0));
  fit.append(AcGePoint3d(5, 5, 0));
  fit.append(AcGePoint3d(10, 0, 0));
  AcDbSpline spline(fit);
  ASSERT_FALSE(spline.isNull());
  double param = 0;
  ASSERT_EQ(spline.getParamAtPoint(AcGePoint3d(5, 5, 0), param), Acad::eOk);
  AcGePoint3d start, end;
  spline.getStartPoint(start);
  spline.getEndPoint(end);
  expectPoint(start, {0, 0, 0});
  expectPoint(end, {10, 0, 0});
  EXPECT_EQ(spline.numFitPoints(), 3);
  double area = 0;
  ASSERT_EQ(spline.getArea(area), Acad::eOk);
  EXPECT_GT(area, 25.0);  // more than the triangle through the fit points
}

TEST(CurveProtocol, SplitAndReverse) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcGeDoubleArray params;
  params.append(4.0);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(line.getSplitCurves(params, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  auto* second = static_cast<AcDbLine*>(pieces[1]);
  expectPoint(second->startPoint(), {4, 0, 0});
  for (void* p : pieces) delete static_cast<AcDbEntity*>(p);

  AcDbArc arc(AcGePoint3d(), 1, 0, kPi / 2);
  ASSERT_EQ(arc.reverseCurve(), Acad::eOk);
  AcGePoint3d s;
  arc.getStartPoint(s);
  expectPoint(s, {0, 1, 0});

  std::unique_ptr<AcDbPolyline> pl = bulgedSquare();
  ASSERT_EQ(pl->reverseCurve(), Acad::eOk);
  double area = 0, bulge = 0;
  pl->getArea(area);
  EXPECT_NEAR(area, 100 + 12.5 * kPi, 1e-9);
  // The half circle now runs from (10, 10) down to (10, 0), clockwise.
  AcGePoint2d v;
  pl->getPointAt(1, v);
  pl->getBulgeAt(1, bulge);
  EXPECT_TRUE(v.isEqualTo(AcGePoint2d(10, 10)));
  EXPECT_DOUBLE_EQ(bulge, -1.0);
}

TEST(CurveProtocol, TransformKeepsArcsCircular) {
  AcDbArc arc(AcGePoint3d(0, 0, 0), 1, 0, kPi / 2);
  AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
  ASSERT_EQ(arc.transformBy(mirror), Acad::eOk);
  AcGePoint3d s, e;
  arc.getStartPoint(s);
  arc.getEndPoint(e);
  expectPoint(s, {0, 1, 0});
  expectPoint(e, {-1, 0, 0});
  EXPECT_TRUE(arc.normal().isEqualTo(AcGeVector3d::kZAxis));
  AcDbExtents box;
  ASSERT_EQ(arc.getGeomExtents(box), Acad::eOk);
  expectPoint(box.minPoint(), {-1, 0, 0});
  expectPoint(box.maxPoint(), {0, 1, 0});
}

}  // namespace
