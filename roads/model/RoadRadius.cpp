/*
 * Works out a new fillet between two curves from one straight span of each, and changes the
 * drawing only after the geometry and the write access have been checked. ModifyCornerRadius finds
 * the curves at the corner piece's two ends and passes their midpoints to FilletRoadEdges to
 * select the spans. There each curve is read into a WorkingSegment, the spans are intersected and
 * the end to keep is chosen, which also fixes the vertex that moves. The resulting Fillet drives
 * both the neighbours' new ends and ReshapeCorner, so points[0], the first curve and t1 must stay
 * paired throughout.
 */
#include "roads/model/RoadRadius.h"

#include <cmath>

#include "base/ArxArc.h"
#include "base/ArxCurve.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "db/arc.h"
#include "db/curve.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/vertex2d.h"
#include "roads/model/RoadPassPoint.h"

namespace {

// The straight span a fillet is built on, and what of it moves to the tangent point.
struct WorkingSegment {
  // When true, q0 and q1 are the line's own ends, and k, n and moving keep their defaults.
  bool line = false;
  AcGePoint3d q0, q1;
  AcGePoint3d nearest;  // the curve's point nearest to the given point
  int k = 0;            // polylines: the segment number (1 for the first)
  int n = 0;            // polylines: the vertex count
  int moving = -1;      // polylines: the vertex that takes the tangent point
  AcGePoint3d kept;     // the end that stays
};

bool ReadWorkingSegment(AcDbObjectId id, const AcGePoint3d& point, WorkingSegment& seg) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk || curve->getClosestPointTo(point, seg.nearest, false) != Acad::eOk)
    return false;
  if (auto* line = AcDbLine::cast(curve.object())) {
    seg.line = true;
    seg.q0 = line->startPoint();
    seg.q1 = line->endPoint();
    return true;
  }
  // The flag is taken while the curve is still open; the vertices are then read through the id
  // after the close.
  const bool closed = curve->isClosed();
  curve.close();
  AcArray<AcGePoint3d> vertices;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(id, vertices, bulges)) return false;
  int where = 0;
  if (!LocateOnVertices(vertices, bulges, closed, seg.nearest, where) || where <= 0) return false;
  seg.n = vertices.length();
  seg.k = where;
  // Span k runs from vertex k - 1 to vertex k. Span 4 of a closed polyline with 4 vertices runs
  // from vertex 3 back to vertex 0.
  seg.q0 = vertices[where - 1];
  seg.q1 = vertices[where == seg.n ? 0 : where];
  return true;
}

// The end of a segment that stays, by the side of the corner the curve's nearest point lies on.
bool KeepsStartBySide(const AcGePoint3d& corner, const WorkingSegment& seg, double epsilon) {
  // Different directions mean the corner lies between the ends, so the end on the nearest point's
  // side stays. With the corner at (0,0), q0 (-5,0), q1 (10,0) and nearest (4,0), the start lies
  // at angle pi and the nearest point at 0, so q1 is kept. Equal directions mean the corner lies
  // beyond the span, and the farther end stays.
  const double a0 = PlaneAngle(corner, seg.q0), a1 = PlaneAngle(corner, seg.q1);
  if (std::fabs(a0 - a1) >= epsilon) return std::fabs(a0 - PlaneAngle(corner, seg.nearest)) < 1e-5;
  return seg.q0.distanceTo(corner) > seg.q1.distanceTo(corner);
}

void ChooseKeptEnd(WorkingSegment& seg, bool keepStart) {
  seg.kept = keepStart ? seg.q0 : seg.q1;
  if (seg.line) return;
  // Turns the 1-based span number into vertex indices: span 2 of 5 moves vertex 2 when the start
  // is kept and vertex 1 otherwise.
  const int end = seg.k == seg.n ? 0 : seg.k;
  seg.moving = keepStart ? end : seg.k - 1;
}

// The pointer closes the entity again on return, so this only tests access and leaves the object
// free for the real write.
bool CanWrite(AcDbObjectId id) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
  return entity.openStatus() == Acad::eOk;
}

void MoveToTangent(AcDbObjectId id, const WorkingSegment& seg, const AcGePoint3d& tangent) {
  if (seg.line) {
    AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) return;
    // The tangent point becomes the line's start whichever end was kept, so a line that kept its
    // start comes out reversed.
    line->setStartPoint(tangent);
    line->setEndPoint(seg.kept);
    return;
  }
  ArxPolyline::Arx_SetAllPLPoint(id, seg.moving, tangent);
}

// The points of the corner: a polyline's vertices, an arc's ends.
bool ReadCornerEnds(AcDbObjectId corner, AcArray<AcGePoint3d>& points) {
  AcArray<double> bulges;
  if (ArxJudgeClass::Arx_JudgeIsPolyline(corner)) return ArxPolyline::Arx_TakeAllPLinePtArr(corner, points, bulges);
  return ArxArc::Arx_TransArcToPolyline(corner, points, bulges) != 0;
}

// The first line, arc or polyline other than the corner through the point.
AcDbObjectId NeighbourAt(AcDbObjectId corner, const AcGePoint3d& point) {
  AcArray<AcDbObjectId> through;
  SelectEntitiesThroughPoint(point, through);
  for (int i = 0; i < through.length(); ++i) {
    if (through[i] == corner) continue;
    if (ArxJudgeClass::Arx_JudgeIsPolyline(through[i]) || ArxJudgeClass::Arx_JudgeIsAcDbArc(through[i]) ||
        ArxJudgeClass::Arx_JudgeIsAcDbLine(through[i]))
      return through[i];
  }
  return AcDbObjectId();
}

// The corner takes the new arc: a polyline its first two vertices and bulges, an arc entity its circle.
void ReshapeCorner(AcDbObjectId corner, const Fillet& fillet) {
  if (ArxJudgeClass::Arx_JudgeIsPolyline(corner)) {
    ArxPolyline::Arx_SetAllPLPoint(corner, 0, fillet.t1);
    ArxPolyline::Arx_SetAllPLPoint(corner, 1, fillet.t2);
    ArxPolyline::Arx_SetAllPLBugle(corner, 0, fillet.bulge);
    ArxPolyline::Arx_SetAllPLBugle(corner, 1, 0.0);
    return;
  }
  AcDbObjectPointer<AcDbArc> arc(corner, AcDb::kForWrite);
  // A nearly flat bulge has no usable centre, so the arc entity keeps its old shape.
  if (arc.openStatus() != Acad::eOk || std::fabs(fillet.bulge) <= 1e-6) return;
  const AcGePoint3d centre = ArcCentre(fillet.t1, fillet.t2, fillet.bulge);
  // An arc entity runs counter-clockwise from its start angle to its end angle. A positive bulge
  // already runs that way from t1 to t2; a negative one needs the ends exchanged.
  const AcGePoint3d& from = fillet.bulge > 0 ? fillet.t1 : fillet.t2;
  const AcGePoint3d& to = fillet.bulge > 0 ? fillet.t2 : fillet.t1;
  arc->setCenter(centre);
  arc->setRadius(centre.distanceTo(fillet.t1));
  arc->setStartAngle(PlaneAngle(centre, from));
  arc->setEndAngle(PlaneAngle(centre, to));
}

}  // namespace

int IsCornerAtSegmentEnd(int n, AcGePoint3d corner, int k, AcGePoint3d segmentStart, AcGePoint3d segmentEnd) {
  if (n == 0) return 0;
  // Two vertices, or the closing span of a closed polyline: the end nearer the corner moves.
  if (n == 2 || k == n) return corner.distanceTo(segmentEnd) < corner.distanceTo(segmentStart) ? 1 : 0;
  if (k == 1) return 0;
  // Inner spans are judged by position alone, without the distances: with n = 6, span 4 gives 3 <=
  // 3 and answers 1, while span 5 gives 4 and answers 0.
  return k - 1 <= n / 2 ? 1 : 0;
}

std::optional<Fillet> FilletRoadEdges(AcDbObjectId first, AcGePoint3d firstPoint, AcDbObjectId second,
                                      AcGePoint3d secondPoint, double radius) {
  auto fillets = [](AcDbObjectId id) {
    return ArxJudgeClass::Arx_JudgeIsAcDbLine(id) || ArxJudgeClass::Arx_JudgeIsAcDbPolyline(id) ||
           ArxJudgeClass::Arx_JudgeIsAcDb2dPolyline(id);
  };
  if (!fillets(first) || !fillets(second)) return std::nullopt;
  WorkingSegment a, b;
  if (!ReadWorkingSegment(first, ArxTransClass::Arx_UcsToWcsPoint(firstPoint), a) ||
      !ReadWorkingSegment(second, ArxTransClass::Arx_UcsToWcsPoint(secondPoint), b))
    return std::nullopt;
  const std::optional<AcGePoint3d> corner = LineIntersection(a.q0, a.q1, b.q0, b.q1);
  if (!corner) return std::nullopt;
  if (!a.line && !b.line) {
    // An answer of 1 puts the corner at the span's end vertex, so the start is the end that stays.
    ChooseKeptEnd(a, IsCornerAtSegmentEnd(a.n, *corner, a.k, a.q0, a.q1) == 1);
    ChooseKeptEnd(b, IsCornerAtSegmentEnd(b.n, *corner, b.k, b.q0, b.q1) == 1);
  } else {
    ChooseKeptEnd(a, KeepsStartBySide(*corner, a, a.line && b.line ? 1e-8 : 1e-7));
    ChooseKeptEnd(b, KeepsStartBySide(*corner, b, 1e-7));
  }
  const std::optional<Fillet> fillet = FilletCorner(*corner, a.kept, b.kept, radius);
  // Both curves are tested before either is moved; otherwise a locked second curve would leave the
  // first one already cut.
  if (!fillet || !CanWrite(first) || !CanWrite(second)) return std::nullopt;
  MoveToTangent(first, a, fillet->t1);
  MoveToTangent(second, b, fillet->t2);
  return fillet;
}

bool ModifyCornerRadius(AcDbObjectId corner, double radius) {
  AcArray<AcGePoint3d> points;
  if (!ReadCornerEnds(corner, points) || points.length() < 2) return false;
  const AcDbObjectId first = NeighbourAt(corner, points[0]);
  const AcDbObjectId second = NeighbourAt(corner, points[1]);
  AcGePoint3d firstMid, secondMid;
  if (!ArxCurve::Arx_GetCurveMidPoint(first, firstMid) || !ArxCurve::Arx_GetCurveMidPoint(second, secondMid))
    return false;
  const std::optional<Fillet> fillet =
      FilletRoadEdges(first, ArxTransClass::Arx_WcsToUcsPoint(firstMid), second,
                      ArxTransClass::Arx_WcsToUcsPoint(secondMid), radius);
  if (fillet) ReshapeCorner(corner, *fillet);
  // True also covers a radius that did not fit, in which case the corner and its neighbours stay
  // as they were.
  return true;
}
