#include "base/ArxCurve.h"

#include "db/curve.h"
#include "db/open.h"
#include "ed/piece_count.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxCurve)

namespace {

using CurvePointer = AcDbObjectPointer<AcDbCurve>;

// The curve's length; the distance at its end parameter when the end point's distance is below 1, as for
// a closed curve whose end point is its start point.
bool curveLength(const AcDbCurve& curve, double& length) {
  AcGePoint3d end;
  if (curve.getEndPoint(end) == Acad::eOk && curve.getDistAtPoint(end, length) == Acad::eOk && length >= 1)
    return true;
  double endParam = 0;
  return curve.getEndParam(endParam) == Acad::eOk && curve.getDistAtParam(endParam, length) == Acad::eOk;
}

}  // namespace

int ArxCurve::Arx_GetCurveSEPoint(AcDbObjectId curve, AcGePoint3d& start, AcGePoint3d& end) {
  CurvePointer opened(curve);
  if (!opened) return 0;
  opened->getStartPoint(start);
  opened->getEndPoint(end);
  return 1;
}

int ArxCurve::Arx_GetCurveMidPoint(AcDbObjectId curve, AcGePoint3d& point) {
  CurvePointer opened(curve);
  if (!opened) return 0;
  double endParam = 0;
  double length = 0;
  if (opened->getEndParam(endParam) != Acad::eOk || opened->getDistAtParam(endParam, length) != Acad::eOk) return 0;
  return opened->getPointAtDist(length * 0.5, point) == Acad::eOk ? 1 : 0;
}

int ArxCurve::Arx_getClosestPointTo(AcDbObjectId curve, AcGePoint3d point, AcGePoint3d& closest) {
  CurvePointer opened(curve);
  if (!opened) return 0;
  opened->getClosestPointTo(point, closest, false);
  return 1;
}

int ArxCurve::Arx_GetCurveArea(AcDbObjectId curve, double& area) {
  area = 0;
  CurvePointer opened(curve);
  if (!opened) return 0;
  opened->getArea(area);
  return 1;
}

int ArxCurve::Arx_TakePartPoint(AcDbObjectId curve, double step, AcArray<AcGePoint3d>& points) {
  points.removeAll();
  if (step < 1e-7) return 0;
  CurvePointer opened(curve);
  if (!opened) return 0;
  double length = 0;
  curveLength(*opened, length);
  if (step >= length || !korvelPieceCount(length / step)) return 0;
  // Each distance is a product, not a running sum, so that rounding does not add up along the curve.
  for (int k = 1; k * step < length; ++k) {
    AcGePoint3d point;
    if (opened->getPointAtDist(k * step, point) == Acad::eOk) points.append(point);
  }
  return 1;
}
