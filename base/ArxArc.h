#pragma once
// Arc calculations: the curve elements of a road arc (tangent length, external distance and the point
// where the tangents at its ends meet) and an arc as the two vertices and the bulge of a polyline
// segment.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

class AcDbArc;

class KORVEL_BASE_EXPORT ArxArc {
  KORVEL_BASE_STATIC_CLASS(ArxArc)
  // The curve elements of the arc from start to end about centre (world points, worked in the current
  // UCS). When the tangents at the two ends are parallel (a half circle) they never meet: the result is
  // 0, the length 0 and the point untouched.
  static int Arx_CalArctangentLength(AcGePoint3d start, AcGePoint3d end, AcGePoint3d centre, double& len);
  static int Arx_CalArcOutSpaceLen(AcGePoint3d start, AcGePoint3d end, AcGePoint3d centre, double& len);
  static int Arx_CalArcOutInterPt(AcGePoint3d start, AcGePoint3d end, AcGePoint3d centre, AcGePoint3d& pt);
  // The polyline bulge of the arc from its start point to its end point: tan(included angle / 4),
  // negative when the arc runs clockwise seen from above. 0 with bulge 0 for a null arc.
  static int Arx_getArcBugle(AcDbArc* arc, double& bulge);
  // The arc's start and end points and its bulge; 0 with both lists empty when there is no arc.
  static int Arx_TransArcToPolyline(AcDbObjectId arcId, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges);
  static int Arx_TransArcToPolyline(AcDbArc* arc, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges);
};
