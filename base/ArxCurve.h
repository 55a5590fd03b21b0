#pragma once
// Questions about any curve entity: end points, mid point, closest point, area and points at equal
// distances. Each operation opens the id for read as a curve and answers 0 when it is no curve.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

class KORVEL_BASE_EXPORT ArxCurve {
  KORVEL_BASE_STATIC_CLASS(ArxCurve)

  static int Arx_GetCurveSEPoint(AcDbObjectId curve, AcGePoint3d& start, AcGePoint3d& end);
  // The point at half the curve's length; 1 when both the length and the point were obtained.
  static int Arx_GetCurveMidPoint(AcDbObjectId curve, AcGePoint3d& point);
  // The closest point on the curve itself (not extended).
  static int Arx_getClosestPointTo(AcDbObjectId curve, AcGePoint3d point, AcGePoint3d& closest);
  // The curve's area, 0 before it is read.
  static int Arx_GetCurveArea(AcDbObjectId curve, double& area);
  // The points at the distances step, 2·step, ... short of the curve's length (a closed curve's whole
  // length); 1 when the step is at least 1e-7 and shorter than the curve.
  static int Arx_TakePartPoint(AcDbObjectId curve, double step, AcArray<AcGePoint3d>& points);
};
