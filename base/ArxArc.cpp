#include "base/ArxArc.h"

#include <cmath>

#include "base/ArxLine.h"
#include "base/ArxTransClass.h"
#include "base/turns.h"
#include "db/arc.h"
#include "db/open.h"
#include "ge/angle.h"
#include "ge/bulge.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxArc)

namespace {

// A second point of the tangent at a point of the circle about centre: 10 units along the direction a
// quarter turn past the direction to the centre, at height 0.
AcGePoint3d tangentPoint(const AcGePoint3d& point, const AcGePoint3d& centre) {
  const double angle = AcGeAngle::of(point, centre) + ArxTurn::kQuarter;
  return AcGePoint3d(point.x + 10 * std::cos(angle), point.y + 10 * std::sin(angle), 0);
}

// The curve elements worked in the current UCS: the arc's points there and where its end tangents meet.
struct CurveElements {
  AcGePoint3d start, centre, meet;
  bool valid = false;
};

CurveElements curveElements(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& centre) {
  CurveElements e;
  e.start = ArxTransClass::Arx_WcsToUcsPoint(start);
  e.centre = ArxTransClass::Arx_WcsToUcsPoint(centre);
  const AcGePoint3d ucsEnd = ArxTransClass::Arx_WcsToUcsPoint(end);
  e.valid = ArxLine::Arx_GetintersectPtOfLine(e.start, tangentPoint(e.start, e.centre), ucsEnd,
                                              tangentPoint(ucsEnd, e.centre), e.meet) == 1;
  return e;
}

}  // namespace

int ArxArc::Arx_CalArctangentLength(AcGePoint3d start, AcGePoint3d end, AcGePoint3d centre, double& len) {
  len = 0;
  const CurveElements e = curveElements(start, end, centre);
  if (!e.valid) return 0;
  len = e.start.distanceTo(e.meet);
  return 1;
}

int ArxArc::Arx_CalArcOutSpaceLen(AcGePoint3d start, AcGePoint3d end, AcGePoint3d centre, double& len) {
  len = 0;
  const CurveElements e = curveElements(start, end, centre);
  if (!e.valid) return 0;
  len = e.centre.distanceTo(e.meet) - e.centre.distanceTo(e.start);
  return 1;
}

int ArxArc::Arx_CalArcOutInterPt(AcGePoint3d start, AcGePoint3d end, AcGePoint3d centre, AcGePoint3d& pt) {
  const CurveElements e = curveElements(start, end, centre);
  if (!e.valid) return 0;
  pt = ArxTransClass::Arx_UcsToWcsPoint(e.meet);
  return 1;
}

int ArxArc::Arx_getArcBugle(AcDbArc* arc, double& bulge) {
  bulge = 0;
  if (!arc) return 0;
  // The sagitta over half the chord is tan(included angle / 4), worked in the arc's own plane so that an
  // arc above or below the ground plane keeps its bulge. A full turn has no chord and no bulge.
  const double sweep = arc->totalAngle();
  if (sweep >= AcGe::kTwoPi - 1e-12) return 1;
  bulge = AcGeBulge::fromSweep(sweep);
  if (arc->normal().z < 0) bulge = -bulge;
  return 1;
}

int ArxArc::Arx_TransArcToPolyline(AcDbObjectId arcId, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) {
  pts.removeAll();
  bulges.removeAll();
  AcDbObjectPointer<AcDbArc> arc(arcId, AcDb::kForRead);
  return arc ? Arx_TransArcToPolyline(arc.object(), pts, bulges) : 0;
}

int ArxArc::Arx_TransArcToPolyline(AcDbArc* arc, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) {
  pts.removeAll();
  bulges.removeAll();
  if (!arc) return 0;
  AcGePoint3d start, end;
  arc->getStartPoint(start);
  arc->getEndPoint(end);
  double bulge = 0;
  Arx_getArcBugle(arc, bulge);
  pts.append(start);
  pts.append(end);
  bulges.append(bulge);
  return 1;
}
