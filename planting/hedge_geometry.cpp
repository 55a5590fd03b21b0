/*
 * Computes hedge outlines and spaced points as plain arrays, without touching the drawing. The
 * strip builder walks the edges of a rectangle, the band builder joins matching segments of two
 * offset sides, and PointsAlongPath lets a temporary polyline measure distances along arcs. Both
 * functions that step by a spacing check the expected count with korvelPieceCount first, so a tiny
 * spacing yields an empty result instead of a huge loop.
 */
#include "planting/hedge_geometry.h"

#include <cmath>

#include "base/ArxCalculate.h"
#include "ed/piece_count.h"
#include "db/polyline.h"
#include "ed/geomutil.h"

namespace {

constexpr double kQuarterTurn = 1.5707963;

AcGePoint3d Polar(const AcGePoint3d& from, double angle, double distance) {
  ads_point p = {from.x, from.y, from.z}, out;
  acutPolar(p, angle, distance, out);
  return AcGePoint3d(out[0], out[1], out[2]);
}

double Angle(const AcGePoint3d& from, const AcGePoint3d& to) {
  ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
  return acutAngle(a, b);
}

}  // namespace

AcGeDoubleArray RandomHedgeBulges(int count) {
  AcGeDoubleArray bulges;
  for (int k = 0; k < count; ++k) bulges.append(ArxCalculate::Arx_getRandNum(-0.7, 0.7));
  return bulges;
}

void BuildHedgeStripOutline(AcGePoint3d start, AcGePoint3d end, double width, double spacing,
                            AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  points.removeAll();
  bulges.removeAll();
  // Written as a negated comparison so that a NaN spacing is refused as well.
  if (!(spacing > 0)) return;
  // Each edge takes one point more than its whole steps.
  if (!korvelPieceCount((2 * start.distanceTo(end) + 2 * std::fabs(width)) / spacing + 8)) return;
  const double a = Angle(start, end);
  const double h = width * 0.5;
  // The first corner is repeated as the fifth so that the fourth edge has an end. From (0,0) to
  // (10,0) with width 2 the corners are (0,1), (10,1), (10,-1), (0,-1).
  const AcGePoint3d corners[5] = {Polar(start, a + kQuarterTurn, h), Polar(end, a + kQuarterTurn, h),
                                  Polar(end, a - kQuarterTurn, h), Polar(start, a - kQuarterTurn, h),
                                  Polar(start, a + kQuarterTurn, h)};
  for (int k = 0; k < 4; ++k) {
    const double length = corners[k].distanceTo(corners[k + 1]);
    const double b = Angle(corners[k], corners[k + 1]);
    // An edge 10 long with spacing 4 has 2 whole steps and a remainder, so n becomes 3 and the
    // points fall at 0, 4, 8 and 12. The next edge starts from its own corner, so the overshoot
    // does not carry over.
    int n = static_cast<int>(length / spacing);
    if (std::fmod(length, spacing) != 0) ++n;
    for (int j = 0; j <= n; ++j) {
      points.append(Polar(corners[k], b, spacing * j));
      bulges.append(ArxCalculate::Arx_getRandNum(-0.7, 0.7));
    }
  }
}

void BuildHedgeBandQuad(const AcGePoint3dArray& sideA, const AcGeDoubleArray& bulgesA, const AcGePoint3dArray& sideB,
                        const AcGeDoubleArray& bulgesB, int i, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  points.removeAll();
  bulges.removeAll();
  // Side A is read without a length test, so i + 1 must be a valid index in it; side B may be
  // shorter, and its absent vertices are left out.
  points.append(sideA[i]);
  bulges.append(i < bulgesA.length() ? bulgesA[i] : 0.0);
  points.append(sideA[i + 1]);
  bulges.append(0.0);
  if (i + 1 < sideB.length()) {
    points.append(sideB[i + 1]);
    // Side B is travelled backwards, from i + 1 to i, so its bulge changes sign to keep the arc on
    // the same side.
    bulges.append(i < bulgesB.length() ? -bulgesB[i] : 0.0);
  }
  if (i < sideB.length()) {
    points.append(sideB[i]);
    bulges.append(0.0);
  }
  points.append(sideA[i]);
  bulges.append(0.0);
}

AcGePoint3dArray PointsAlongPath(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges, double spacing) {
  AcGePoint3dArray along;
  if (!(spacing > 0) || points.length() < 2) return along;
  AcDbPolyline path;
  for (int k = 0; k < points.length(); ++k)
    path.addVertexAt(static_cast<unsigned>(k), AcGePoint2d(points[k].x, points[k].y),
                     k < bulges.length() ? bulges[k] : 0.0);
  double endParam = 0, length = 0;
  path.getEndParam(endParam);
  // The distance at the end parameter is the whole path length, with arcs measured along their
  // curve rather than their chord.
  path.getDistAtParam(endParam, length);
  if (!korvelPieceCount(length / spacing)) return along;
  // Each distance is a product, not a running sum, so that rounding does not add up along the path.
  for (int k = 1; k * spacing < length; ++k) {
    // On a path 10 long with spacing 2.5, k runs from 1 to 3, giving 2.5, 5 and 7.5; neither the
    // start nor the end is included.
    AcGePoint3d point;
    if (path.getPointAtDist(k * spacing, point) == Acad::eOk) along.append(point);
  }
  return along;
}
