// Polyline paths taken apart into plane line segments and arcs: making, reading and moving segments, the
// side of a path a point lies on, and where neighbouring segments meet.
#include <cmath>
#include <memory>

#include "base/ArxPolyline.h"
#include "base/PathLists.h"
#include "base/PolylineKinds.h"
#include "base/turns.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "ge/angle.h"
#include "ge/bulge.h"
#include "ge/line2d.h"

namespace {

AcGePoint2d flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }
AcGePoint3d ground(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0); }

const AcGeLineSeg2d* asLine(const AcGeCurve2d* seg) {
  return seg && seg->type() == AcGe::kLineSeg2d ? static_cast<const AcGeLineSeg2d*>(seg) : nullptr;
}
const AcGeCircArc2d* asArc(const AcGeCurve2d* seg) {
  return seg && seg->type() == AcGe::kCircArc2d ? static_cast<const AcGeCircArc2d*>(seg) : nullptr;
}

// An arc whose ends coincide within tolerance counts as a full circle.
bool isFullCircle(const AcGeCircArc2d& arc) { return arc.startPoint().isEqualTo(arc.endPoint()); }

// Of one or two points, the first, or the second when it lies strictly nearer the reference.
AcGePoint3d nearer(int count, const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& reference) {
  // The second point is looked at only when the count says there are two.
  if (count > 1 && p2.distanceTo(reference) < p1.distanceTo(reference)) return ground(p2);
  return ground(p1);
}

// The vertices of a 2D polyline as world points with their bulges in the sense of those points
// (PolylineKinds.h), each vertex opened for read in turn; false when one cannot be opened (the vertices
// before it are read).
bool readVertices(const AcDb2dPolyline& polyline, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  // Once a vertex fails to open, the flag makes the callback ignore those after it, so both lists
  // stay an unbroken run from the first vertex and equally long.
  bool whole = true;
  PolylineKinds::forEachVertex<AcDb2dVertex>(polyline, AcDb::kForRead, [&](const AcDb2dVertex* vertex) {
    if (!vertex) whole = false;
    if (!whole) return;
    points.append(PolylineKinds::planeToWorld(polyline.normal(), vertex->position()));
    bulges.append(PolylineKinds::bulgeSeenFromAbove(polyline.normal(), vertex->bulge()));
  });
  return whole;
}

}  // namespace

AcGeCurve2d* ArxPolyline::Arx_CreateSeg(AcGePoint3d start, AcGePoint3d end, double bulge) {
  if (ArxPath::isStraight(bulge)) return new AcGeLineSeg2d(flat(start), flat(end));
  return new AcGeCircArc2d(flat(start), flat(end), bulge);
}

int ArxPolyline::Arx_change2dPlineToSegs(AcDb2dPolyline* polyline, AcArray<AcGeCurve2d*>& segs) {
  // Empties the list without deleting the segments it pointed to, so the caller must have freed
  // them.
  segs.removeAll();
  if (!polyline) return 0;
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  const bool whole = readVertices(*polyline, points, bulges);
  // Bulge i - 1 belongs to the segment that ends at vertex i.
  for (int i = 1; i < points.length(); ++i) segs.append(Arx_CreateSeg(points[i - 1], points[i], bulges[i - 1]));
  // Checked before the closing segment is made: after a failed vertex the last point read is not
  // the polyline's last, and closing from it would give a false segment.
  if (!whole) return 0;
  if (polyline->isClosed() && points.length() > 1)
    segs.append(Arx_CreateSeg(points.last(), points.first(), bulges.last()));
  return 1;
}

int ArxPolyline::Arx_change2dPlineToSegs(AcDbObjectId id, AcArray<AcGeCurve2d*>& segs) {
  segs.removeAll();
  // Opened for write because a lightweight polyline is replaced in the drawing below.
  AcDbEntityPointer entity(id, AcDb::kForWrite);
  if (!entity) return 0;
  if (auto* old = AcDb2dPolyline::cast(entity.object())) return Arx_change2dPlineToSegs(old, segs);
  auto* light = AcDbPolyline::cast(entity.object());
  if (!light) return 0;
  AcDb2dPolyline* converted = nullptr;
  if (light->convertTo(converted, true) != Acad::eOk || !converted) return 0;
  const int result = Arx_change2dPlineToSegs(converted, segs);
  // The converted polyline is closed whatever the reading answered.
  converted->close();
  return result;
}

void ArxPolyline::Arx_getSegVertex(const AcGeCurve2d* seg, AcGePoint3d& start, AcGePoint3d& end) {
  if (const AcGeLineSeg2d* line = asLine(seg)) {
    start = ground(line->startPoint());
    end = ground(line->endPoint());
  } else if (const AcGeCircArc2d* arc = asArc(seg)) {
    start = ground(arc->startPoint());
    end = ground(arc->endPoint());
  }
}

// The sweep gives the size and the sense of turning the sign: a clockwise quarter circle gives
// -tan(22.5°), about -0.414.
double ArxPolyline::Arx_getBulge(const AcGeCurve2d* seg) {
  const AcGeCircArc2d* arc = asArc(seg);
  if (!arc) return 0;
  const double bulge = AcGeBulge::fromSweep(arc->sweep());
  return arc->isClockWise() ? -bulge : bulge;
}

// Reads both ends, replaces those given and rebuilds the segment from the two. Curves other than
// line segments and arcs are left as they are.
void ArxPolyline::Arx_dragSeg(AcGeCurve2d* seg, AcGePoint3d* newStart, AcGePoint3d* newEnd) {
  AcGePoint3d start, end;
  Arx_getSegVertex(seg, start, end);
  if (newStart) start = *newStart;
  if (newEnd) end = *newEnd;
  if (seg && seg->type() == AcGe::kLineSeg2d) {
    static_cast<AcGeLineSeg2d*>(seg)->set(flat(start), flat(end));
    return;
  }
  if (!asArc(seg)) return;
  auto* arc = static_cast<AcGeCircArc2d*>(seg);
  // Read before the arc is set anew, as the sign of the new bulge depends on it.
  const bool clockwise = arc->isClockWise();
  const double startAngle = AcGeAngle::of(arc->center(), flat(start));
  const double endAngle = AcGeAngle::of(arc->center(), flat(end));
  double sweep = clockwise ? startAngle - endAngle : endAngle - startAngle;
  // Brings the sweep into the arc's own sense across the zero angle: counter-clockwise from 350°
  // to 20° gives -330°, which becomes 30°.
  if (sweep < 0) sweep += ArxTurn::kFull;
  const double bulge = AcGeBulge::fromSweep(sweep);
  // The arc is rebuilt from its chord and bulge. Centre and radius stay the same when both ends
  // lie on the old circle; an end off it moves them.
  arc->set(flat(start), flat(end), clockwise ? -bulge : bulge);
}

// The result points into the caller's list and is not a copy, so it must not be deleted
// separately.
AcGeCurve2d* ArxPolyline::Arx_findNearSeg(AcGePoint3d point, const AcArray<AcGeCurve2d*>& segs) {
  AcGeCurve2d* best = nullptr;
  double bestDistance = 0;
  for (AcGeCurve2d* seg : segs) {
    if (!seg) continue;
    const double distance = seg->distanceTo(flat(point));
    if (!best || distance < bestDistance) {
      best = seg;
      bestDistance = distance;
    }
  }
  return best;
}

AcGeCurve2d* ArxPolyline::Arx_findNearSeg(AcGePoint3d point, const AcArray<AcGePoint3d>& pts,
                                          const AcArray<double>& bulges) {
  // Owns the nearest segment so far; a nearer one replaces and frees it. The caller takes over the
  // last one.
  std::unique_ptr<AcGeCurve2d> best;
  double bestDistance = 0;
  for (int i = 0; i + 1 < pts.length(); ++i) {
    std::unique_ptr<AcGeCurve2d> seg(Arx_CreateSeg(pts[i], pts[i + 1], ArxPath::bulgeAt(bulges, i)));
    const double distance = seg->distanceTo(flat(point));
    if (!best || distance < bestDistance) {
      best = std::move(seg);
      bestDistance = distance;
    }
  }
  return best.release();
}

// Turns the angle from the segment's direction to the point, seen from the start, into a side. For
// a segment from (0,0) to (10,0), the point (3,2) lies at about 34° and gives 1, and (3,-2) at
// about 326° gives -1. A point on the segment's extension gives 0.
int ArxPolyline::Arx_getOffsetDir(AcGePoint3d point, AcGeLineSeg2d* seg) {
  if (!seg) return 0;
  double d = AcGeAngle::of(seg->startPoint(), flat(point)) - AcGeAngle::of(seg->startPoint(), seg->endPoint());
  if (d < 0) d += ArxTurn::kFull;
  if (d > 0 && d < ArxTurn::kHalf) return 1;
  if (d > ArxTurn::kHalf && d < ArxTurn::kFull) return -1;
  return 0;
}

int ArxPolyline::Arx_getOffsetDir(AcGePoint3d point, AcGeCircArc2d* arc) {
  if (!arc) return 0;
  const AcGePoint2d p = flat(point);
  const double q = arc->center().distanceTo(p);
  const double r = arc->radius();
  if (std::fabs(q - r) <= AcGeContext::gTol.equalPoint()) return 0;
  if (q < r) return -1;
  // Must come before the sweep test: equal start and end angles leave an empty sweep, and every
  // outside point would give -1.
  if (isFullCircle(*arc)) return 1;
  double as = AcGeAngle::of(arc->center(), arc->startPoint());
  double ae = AcGeAngle::of(arc->center(), arc->endPoint());
  double ap = AcGeAngle::of(arc->center(), p);
  // Clockwise, the angles fall from start to end, so start and point are lifted by a full turn
  // when they are below the end. From 10° to 300° the start becomes 370°, and a point at 350° is
  // within the sweep.
  if (arc->isClockWise()) {
    if (ae > as) as += ArxTurn::kFull;
    if (ae > ap) ap += ArxTurn::kFull;
    return as > ap ? 1 : -1;
  }
  // Counter-clockwise, the end and the point are lifted above the start instead.
  if (as > ae) ae += ArxTurn::kFull;
  if (as > ap) ap += ArxTurn::kFull;
  return ae > ap ? 1 : -1;
}

// The nearest segment alone decides the side. A point inside a counter-clockwise arc gets -1 from
// the arc test and 1, left, here; inside a clockwise arc the -1 stands for right.
int ArxPolyline::Arx_getOffsetDir(AcGePoint3d point, AcArray<AcGePoint3d> pts, AcArray<double> bulges) {
  std::unique_ptr<AcGeCurve2d> seg(Arx_findNearSeg(point, pts, bulges));
  if (!seg) return 0;
  int side = 0;
  if (seg->type() == AcGe::kLineSeg2d) side = Arx_getOffsetDir(point, static_cast<AcGeLineSeg2d*>(seg.get()));
  if (seg->type() == AcGe::kCircArc2d) side = Arx_getOffsetDir(point, static_cast<AcGeCircArc2d*>(seg.get()));
  // Inside a counter-clockwise arc is the left of the path.
  return Arx_getBulge(seg.get()) > 0 ? -side : side;
}

int ArxPolyline::Arx_isSameDirection(const AcGeCurve2d* seg, AcGePoint3d p1, AcGePoint3d p2, double bulge) {
  if (ArxPath::isStraight(bulge)) {
    const AcGeLineSeg2d* line = asLine(seg);
    if (!line) return 0;
    // Compares unit directions, so a parallel shift or a new length passes, while a line whose
    // ends have crossed runs the opposite way and gives 0.
    return line->direction().isEqualTo((flat(p2) - flat(p1)).normal()) ? 1 : 0;
  }
  const AcGeCircArc2d* arc = asArc(seg);
  if (!arc) return 0;
  // Only the sense of turning is compared. Arx_dragSeg keeps that sense, so this does not show
  // that an arc's trimmed ends have changed order.
  return arc->isClockWise() == AcGeCircArc2d(flat(p1), flat(p2), bulge).isClockWise() ? 1 : 0;
}

int ArxPolyline::Arx_lineIntersectLine(AcGeLineSeg2d* first, AcGeLineSeg2d* second, AcGePoint3d& point) {
  if (!first || !second || first->isParallelTo(*second)) return 0;
  AcGePoint2d meet;
  // The carriers are unbounded, so the meeting point may lie beyond both segments: (0,0)-(4,0) and
  // (6,2)-(6,5) meet at (6,0).
  if (!first->carrier().intersectWith(second->carrier(), meet)) return 0;
  point = ground(meet);
  return 1;
}

int ArxPolyline::Arx_arcIntersectLine(AcGeCircArc2d* arc, bool lineFirst, AcGeLineSeg2d* line, AcGePoint3d& point) {
  if (!arc || !line) return 0;
  // A full circle in place of the arc, so that a meeting point beyond the arc's ends counts too.
  const AcGeCircArc2d circle(arc->center(), arc->radius());
  int count = 0;
  AcGePoint2d p1, p2;
  if (!circle.intersectWith(line->carrier(), count, p1, p2) || count == 0) return 0;
  AcGePoint2d reference;
  // The reference is the arc's end at the shared vertex: its start when the line comes first, else
  // its end. On a full circle those ends mark no vertex, so the line's own end is used.
  if (isFullCircle(*arc)) {
    reference = lineFirst ? line->startPoint() : line->endPoint();
  } else {
    reference = lineFirst ? arc->startPoint() : arc->endPoint();
  }
  point = nearer(count, p1, p2, reference);
  return 1;
}

bool ArxPolyline::Arx_arcIntersectArc(AcGeCircArc2d* first, AcGeCircArc2d* second, AcGePoint3d& point) {
  // Circles about one centre have no single meeting point, so they are turned away before the
  // intersection.
  if (!first || !second || first->center().isEqualTo(second->center())) return false;
  const AcGeCircArc2d a(first->center(), first->radius()), b(second->center(), second->radius());
  int count = 0;
  AcGePoint2d p1, p2;
  if (!a.intersectWith(b, count, p1, p2) || count == 0) return false;
  // The first arc's end is the vertex it shares with the second, so the order of the arguments
  // matters.
  point = nearer(count, p1, p2, first->endPoint());
  return true;
}

int ArxPolyline::Arx_intersectSeg(const AcGeCurve2d* before, const AcGeCurve2d* after, AcGePoint3d& point) {
  // The operands are only read; the operations take them as the geometry library hands them out.
  auto* arcBefore = const_cast<AcGeCircArc2d*>(asArc(before));
  auto* arcAfter = const_cast<AcGeCircArc2d*>(asArc(after));
  auto* lineBefore = const_cast<AcGeLineSeg2d*>(asLine(before));
  auto* lineAfter = const_cast<AcGeLineSeg2d*>(asLine(after));
  // The pair of types picks the operation. When it answers 0, `point` is left unwritten, so
  // callers can fall back on a segment's own end.
  if (arcBefore && arcAfter) return Arx_arcIntersectArc(arcBefore, arcAfter, point) ? 1 : 0;
  if (arcBefore && lineAfter) return Arx_arcIntersectLine(arcBefore, false, lineAfter, point);
  // The arc is passed first here although the line comes first on the path; the flag carries the
  // order.
  if (lineBefore && arcAfter) return Arx_arcIntersectLine(arcAfter, true, lineBefore, point);
  if (lineBefore && lineAfter) return Arx_lineIntersectLine(lineBefore, lineAfter, point);
  return 0;
}
