#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "db/arc.h"
#include "db/circle.h"
#include "db/ellipse.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/ray.h"
#include "db/spline.h"
#include "ge/matrix3d.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kR3 = std::sqrt(3.0);
const double kX = std::sqrt(20.0 / 3.0), kY = std::sqrt(7.0 / 3.0);

using Make = std::function<AcDbEntity*()>;

AcDbEntity* line(double x0, double y0, double x1, double y1) {
  return new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
}

AcDbEntity* line3d(const AcGePoint3d& from, const AcGePoint3d& to) { return new AcDbLine(from, to); }

AcDbPolyline* polyline(std::initializer_list<AcGePoint2d> points, bool closed, int bulgedSegment = -1) {
  auto* pl = new AcDbPolyline();
  for (const AcGePoint2d& p : points)
    pl->addVertexAt(pl->numVerts(), p, static_cast<int>(pl->numVerts()) == bulgedSegment ? 1.0 : 0.0);
  pl->setClosed(closed);
  return pl;
}

AcDbEntity* square() { return polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true); }
AcDbEntity* bulgedSquare() { return polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, 1); }
AcDbEntity* ell() { return polyline({{0, 0}, {10, 0}, {10, 10}}, false); }

AcDbEntity* ray(AcGePoint3d base, AcGeVector3d dir) {
  auto* r = new AcDbRay();
  r->setBasePoint(base);
  r->setUnitDir(dir);
  return r;
}

struct IntersectCase {
  const char* name;
  Make a, b;
  AcDb::Intersect mode;
  std::vector<AcGePoint3d> want;  // in order
};

// Where each pair is met: its coordinates times a scale, moved to a place.
// A plan in millimetres has coordinates near a million for a site a
// kilometre across, and near 3.5e9 at survey coordinates; the crossings of
// a pair are the same crossings at every scale and wherever it stands.
struct Placing {
  double scale;
  AcGeVector3d at;
};
const Placing kPlacings[] = {{1, {}}, {1e6, {}}, {1e8, {}}, {1e11, {}}, {1e6, {3.5e9, 5e8, 0}}};

TEST(CurveIntersect, PairsInEachModeAtEveryScale) {
  Make arcUpper = [] { return new AcDbArc(AcGePoint3d(), 2, 0, kPi); };
  Make arcQuarter = [] { return new AcDbArc(AcGePoint3d(), 2, 0, kPi / 2); };
  Make arcLeft = [] { return new AcDbArc(AcGePoint3d(2, 0, 0), 2, kPi / 2, 3 * kPi / 2); };
  Make ellipse = [] { return new AcDbEllipse(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5); };
  Make spline = [] {
    AcGePoint3dArray fit;
    fit.append(AcGePoint3d(0, 0, 0));
    fit.append(AcGePoint3d(5, 5, 0));
    fit.append(AcGePoint3d(10, 0, 0));
    return new AcDbSpline(fit);
  };
  const IntersectCase cases[] = {
      {"line x arc", [] { return line(-5, 1, 5, 1); }, arcUpper, AcDb::kOnBothOperands, {{-kR3, 1, 0}, {kR3, 1, 0}}},
      {"short line x arc", [] { return line(0, 1, 5, 1); }, arcUpper, AcDb::kOnBothOperands, {{kR3, 1, 0}}},
      {"short line extended x arc", [] { return line(0, 1, 5, 1); }, arcUpper, AcDb::kExtendThis,
       {{-kR3, 1, 0}, {kR3, 1, 0}}},
      {"line x quarter arc", [] { return line(-5, 1, 5, 1); }, arcQuarter, AcDb::kOnBothOperands, {{kR3, 1, 0}}},
      {"line x quarter arc extended", [] { return line(-5, 1, 5, 1); }, arcQuarter, AcDb::kExtendArg,
       {{-kR3, 1, 0}, {kR3, 1, 0}}},
      {"line a billionth over an arc", [] { return line(-5, 2 + 1e-9, 5, 2 + 1e-9); }, arcUpper, AcDb::kOnBothOperands,
       {}},
      {"segments apart", [] { return line(0, 0, 1, 0); }, [] { return line(3, -1, 3, 1); }, AcDb::kOnBothOperands, {}},
      {"segments crossing", [] { return line(-1, 0.5, 1, 0.5); }, [] { return line(0.25, -1, 0.25, 1); },
       AcDb::kOnBothOperands, {{0.25, 0.5, 0}}},
      {"segments crossing aslant", [] { return line(0, 0, 3, 1); }, [] { return line(0, 1, 3, 0); },
       AcDb::kOnBothOperands, {{1.5, 0.5, 0}}},
      {"segment ending on another", [] { return line(0, 0, 3, 1); }, [] { return line(1.5, 0.5, 1.5, 2); },
       AcDb::kOnBothOperands, {{1.5, 0.5, 0}}},
      {"segments crossing in space", [] { return line3d({0, 0, 0}, {1, 1, 1}); }, [] { return line3d({0, 1, 0}, {1, 0, 1}); },
       AcDb::kOnBothOperands, {{0.5, 0.5, 0.5}}},
      {"segment through a circle", [] { return line3d({3, 4, -5}, {3, 4, 5}); },
       [] { return new AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, 5); }, AcDb::kOnBothOperands, {{3, 4, 0}}},
      {"segments a billionth apart", [] { return line(0, 0, 1, 0); }, [] { return line(0.5, 1e-9, 0.5, 1); },
       AcDb::kOnBothOperands, {}},
      {"segments extended both", [] { return line(0, 0, 1, 0); }, [] { return line(3, 1, 3, 2); }, AcDb::kExtendBoth,
       {{3, 0, 0}}},
      {"parallel lines", [] { return line(0, 0, 1, 0); }, [] { return line(0, 1, 1, 1); }, AcDb::kExtendBoth, {}},
      {"arc x arc", arcUpper, arcLeft, AcDb::kOnBothOperands, {{1, kR3, 0}}},
      {"arc x arc extended", arcUpper, arcLeft, AcDb::kExtendBoth, {{1, kR3, 0}, {1, -kR3, 0}}},
      {"line x bulged polyline", [] { return line(-5, 5, 20, 5); }, bulgedSquare, AcDb::kOnBothOperands,
       {{0, 5, 0}, {15, 5, 0}}},
      {"bulged polyline x line", bulgedSquare, [] { return line(-5, 5, 20, 5); }, AcDb::kOnBothOperands,
       {{15, 5, 0}, {0, 5, 0}}},
      {"polyline x circle", square, [] { return new AcDbCircle(AcGePoint3d(10, 10, 0), AcGeVector3d::kZAxis, 2); },
       AcDb::kOnBothOperands, {{10, 8, 0}, {8, 10, 0}}},
      {"ellipse x line", ellipse, [] { return line(-5, 0, 5, 0); }, AcDb::kOnBothOperands, {{2, 0, 0}, {-2, 0, 0}}},
      {"line x ellipse", [] { return line(-5, 0, 5, 0); }, ellipse, AcDb::kOnBothOperands, {{-2, 0, 0}, {2, 0, 0}}},
      // x²/16 + y²/4 = 1 and x² + y² = 9: x² = 20/3, y² = 7/3, along the ellipse from (4, 0).
      {"ellipse x circle", [] { return new AcDbEllipse(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5); },
       [] { return new AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, 3); }, AcDb::kOnBothOperands,
       {{kX, kY, 0}, {-kX, kY, 0}, {-kX, -kY, 0}, {kX, -kY, 0}}},
      {"spline x line", spline, [] { return line(5, -10, 5, 10); }, AcDb::kOnBothOperands, {{5, 5, 0}}},
      {"ray inside the square", [] { return ray({5, 5, 0}, {-1.05, -1.1, 0}); }, square, AcDb::kOnBothOperands,
       {{5 - 1.05 * 5 / 1.1, 0, 0}}},
      {"ray outside the square", [] { return ray({15, 5, 0}, {-1.05, -1.1, 0}); }, square, AcDb::kOnBothOperands, {}},
      {"ray through the square", [] { return ray({15, 5, 0}, {-2, 0, 0}); }, square, AcDb::kOnBothOperands,
       {{10, 5, 0}, {0, 5, 0}}},
      {"ray through a corner counts once", [] { return ray({-5, -5, 0}, {1, 1, 0}); }, square, AcDb::kOnBothOperands,
       {{0, 0, 0}, {10, 10, 0}}},
      // An open polyline extends at its ends only: its first segment
      // backwards, its last one forwards.
      {"polyline start extended", ell, [] { return line(-3, -5, -3, 5); }, AcDb::kExtendThis, {{-3, 0, 0}}},
      {"polyline end extended", ell, [] { return line(0, 20, 20, 20); }, AcDb::kExtendThis, {{10, 20, 0}}},
      {"polyline not extended inwards", ell, [] { return line(15, -5, 15, 5); }, AcDb::kExtendThis, {}},
      {"polyline not extended", ell, [] { return line(-3, -5, -3, 5); }, AcDb::kOnBothOperands, {}},
      // Farther out than cells of the point tolerance at the origin could be numbered.
      {"lines far from the origin", [] { return line(5e9, -1, 5e9, 1); }, [] { return line(5e9 - 1, 0, 5e9 + 1, 0); },
       AcDb::kOnBothOperands, {{5e9, 0, 0}}},
  };
  for (const Placing& placing : kPlacings)
    for (const IntersectCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " times " << placing.scale << " at " << placing.at.x << ", "
                                      << placing.at.y);
      const AcGeMatrix3d place = AcGeMatrix3d::translation(placing.at) * AcGeMatrix3d::scaling(placing.scale);
      std::unique_ptr<AcDbEntity> a(c.a()), b(c.b());
      ASSERT_EQ(a->transformBy(place), Acad::eOk);
      ASSERT_EQ(b->transformBy(place), Acad::eOk);
      AcGePoint3dArray points;
      ASSERT_EQ(a->intersectWith(b.get(), c.mode, points), Acad::eOk);
      if (points.length() != static_cast<int>(c.want.size())) {
        ADD_FAILURE() << points.length() << " points, expected " << c.want.size();
        continue;
      }
      for (size_t i = 0; i < c.want.size(); ++i) {
        // As near as at the origin, in proportion to the scale, and within the rounding of where the point stands.
        const AcGePoint3d want = place * c.want[i];
        const double within = 1e-8 * placing.scale + 1e-15 * want.asVector().length();
        EXPECT_LE(points[static_cast<int>(i)].distanceTo(want), within)
            << i << ": " << points[static_cast<int>(i)].x << ", " << points[static_cast<int>(i)].y;
      }
    }
}

TEST(CurveIntersect, OldStylePolylinesMeetLikeLightweightOnes) {
  AcGePoint3dArray pts;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) pts.append(AcGePoint3d(x, y, 0));
  AcGeDoubleArray bulges;
  for (double b : {0.0, 1.0, 0.0, 0.0}) bulges.append(b);
  AcDb2dPolyline pl2(AcDb::k2dSimplePoly, pts, 0.0, true, 0.0, 0.0, &bulges);
  AcDb3dPolyline pl3(AcDb::k3dSimplePoly, pts, true);
  AcDbLine across(AcGePoint3d(-5, 5, 0), AcGePoint3d(20, 5, 0));
  AcGePoint3dArray points;
  ASSERT_EQ(across.intersectWith(&pl2, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(15, 5, 0)));
  points.removeAll();
  ASSERT_EQ(across.intersectWith(&pl3, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(10, 5, 0)));
}

TEST(CurveIntersect, LongPolylinesStayLinear) {
  AcDbPolyline zigzag;
  const unsigned int n = 100000;
  for (unsigned int i = 0; i < n; ++i) zigzag.addVertexAt(i, AcGePoint2d(i, (i % 2) ? 1.0 : -1.0), (i % 3) ? 0.0 : 0.2);
  AcDbLine axis(AcGePoint3d(-1, 0, 0), AcGePoint3d(n, 0, 0));
  AcGePoint3dArray points;
  ASSERT_EQ(zigzag.intersectWith(&axis, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_EQ(points.length(), static_cast<int>(n - 1));
  double end = 0, length = 0, area = 0;
  zigzag.getEndParam(end);
  ASSERT_EQ(zigzag.getDistAtParam(end, length), Acad::eOk);
  EXPECT_GT(length, n - 1.0);
  AcGePoint3d near;
  ASSERT_EQ(zigzag.getClosestPointTo(AcGePoint3d(50000.5, 5, 0), near), Acad::eOk);
  EXPECT_NEAR(near.x, 50000.5, 0.5);
  EXPECT_EQ(zigzag.getArea(area), Acad::eOk);
}

}  // namespace
