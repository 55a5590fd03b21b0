#include "base/BoundaryCut.h"

#include <algorithm>
#include <cmath>

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/PathLists.h"
#include "ge/bulge.h"

namespace {

constexpr double kShortest = 1e-9;

bool curveLength(const AcDbCurve& curve, double& length) {
  double endParam = 0;
  return curve.getEndParam(endParam) == Acad::eOk && curve.getDistAtParam(endParam, length) == Acad::eOk;
}

bool paramAt(const AcDbCurve& curve, const AcGePoint3d& point, double& param) {
  if (curve.getParamAtPoint(point, param) == Acad::eOk) return true;
  AcGePoint3d onCurve;
  return curve.getClosestPointTo(point, onCurve, false) == Acad::eOk &&
         curve.getParamAtPoint(onCurve, param) == Acad::eOk;
}

}  // namespace

bool curveInside(const AcDbCurve& curve, AcDbObjectId boundary) {
  double length = 0;
  AcGePoint3d mid;
  if (!curveLength(curve, length) || curve.getPointAtDist(length / 2, mid) != Acad::eOk) return false;
  return ArxJudgeClass::Arx_JudgePointInRegion(mid, boundary) == 1;
}

bool cutAtBoundary(const AcDbCurve& curve, AcDbObjectId boundary, int& crossings, std::vector<BoundaryPiece>& pieces) {
  pieces.clear();
  AcArray<AcGePoint3d> points;
  ArxEntity::Arx_GetintersectPtOfent(const_cast<AcDbCurve*>(&curve), boundary, points, 0);
  crossings = points.length();
  if (crossings == 0) return true;
  AcGeDoubleArray params;
  for (const AcGePoint3d& point : points) {
    double param = 0;
    if (!paramAt(curve, point, param)) return false;
    params.append(param);
  }
  std::sort(params.begin(), params.end());
  AcDbVoidPtrArray split;
  if (curve.getSplitCurves(params, split) != Acad::eOk) return false;
  for (void* made : split) {
    std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(made));
    AcDbCurve* piece = AcDbCurve::cast(entity.get());
    double length = 0;
    if (!piece || !curveLength(*piece, length) || length < kShortest) continue;
    entity.release();
    pieces.push_back({std::unique_ptr<AcDbCurve>(piece), curveInside(*piece, boundary)});
  }
  return true;
}

AcArray<AcGePoint3d> selectionPolygon(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges) {
  AcGePoint2dArray flat;
  for (const AcGePoint3d& p : points) flat.append(AcGePoint2d(p.x, p.y));
  // A positive bulge puts the arc right of the direction of travel: out of a counter-clockwise outline.
  const double orientation = AcGeBulge::area(flat, bulges, true) >= 0 ? 1.0 : -1.0;
  AcArray<AcGePoint3d> polygon;
  const int n = points.length();
  for (int i = 0; i < n; ++i) {
    polygon.append(points[i]);
    const double bulge = ArxPath::bulgeAt(bulges, i);
    const AcGePoint2d a = flat[i], b = flat[(i + 1) % n];
    if (ArxPath::isStraight(bulge) || a.isEqualTo(b)) continue;
    const AcGePoint2d centre = AcGeBulge::center(a, b, bulge);
    const double radius = AcGeBulge::radius(a, b, bulge);
    const double sweep = AcGeBulge::sweep(bulge);
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (AcGe::kPi / 36))));
    const double step = sweep / steps;
    // Outward arcs are followed by the polygon whose sides touch the arc, so nothing between a side and
    // the arc is left out; inward arcs by points on the arc, whose chords lie outside the region.
    const bool outward = bulge * orientation > 0;
    const double reach = outward ? radius / std::cos(step / 2) : radius;
    const double start = std::atan2(a.y - centre.y, a.x - centre.x);
    for (int k = 0; k < steps; ++k) {
      const double angle = start + step * (outward ? k + 0.5 : k + 1);
      if (!outward && k + 1 == steps) break;
      polygon.append(AcGePoint3d(centre.x + reach * std::cos(angle), centre.y + reach * std::sin(angle), points[i].z));
    }
  }
  return polygon;
}
