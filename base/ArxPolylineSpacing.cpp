// Points at equal steps along a polyline path, from its start or from its end, the length walked past
// the last point carried from one segment into the next.
#include <cmath>
#include <functional>

#include "base/ArxPolyline.h"
#include "base/PathLists.h"
#include "base/turns.h"
#include "ed/piece_count.h"

namespace {

// The spacing takes only bulges below this for straight, as the polyline itself draws them.
constexpr double kStraight = 1e-10;

// Walks a segment of the length from one end: calls place(p) at the positions step − carry, then every
// step further while within the length, and leaves the carry as the length walked past the last point.
void walk(double length, double step, double& carry, const std::function<void(double)>& place) {
  if (!(step > 0)) return;
  const double slack = AcGeContext::gTol.equalPoint();
  double p = step - carry;
  if (p > length + slack) {
    carry += length;
    return;
  }
  double last = p;
  for (; p <= length + slack; p += step) {
    place(p);
    last = p;
  }
  carry = length - last;
}

AcGePoint3d ground(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0); }

void lineFrom(const AcGePoint2d& from, const AcGePoint2d& to, double step, double& carry,
              AcArray<AcGePoint3d>& pts) {
  pts.removeAll();
  const AcGeLineSeg2d seg(from, to);
  const double length = seg.length();
  if (length <= 0) {
    carry += length;
    return;
  }
  const AcGeVector2d u = (to - from) / length;
  walk(length, step, carry, [&](double p) { pts.append(ground(seg.closestPointTo(from + u * p))); });
}

// Turning by `sense` per unit of length from the end point `from` about the arc's centre.
void arcFrom(const AcGeCircArc2d& arc, const AcGePoint2d& from, double sense, double step, double& carry,
             AcArray<AcGePoint3d>& pts) {
  pts.removeAll();
  double sweep = arc.sweep();
  if (sweep < 0) sweep += ArxTurn::kFull;
  const double radius = arc.radius();
  const AcGeVector2d spoke = from - arc.center();
  walk(sweep * radius, step, carry, [&](double p) {
    AcGeVector2d v = spoke;
    v.rotateBy(sense * p / radius);
    pts.append(ground(arc.center() + v));
  });
}

// The length of the path, its arcs measured along the arc.
double pathLength(const AcArray<AcGePoint3d>& pts, const AcArray<double>& bulges) {
  double length = 0;
  for (int j = 0; j + 1 < pts.length(); ++j) {
    const AcGePoint2d a(pts[j].x, pts[j].y), b(pts[j + 1].x, pts[j + 1].y);
    const double bulge = ArxPath::bulgeAt(bulges, j);
    if (std::fabs(bulge) < kStraight || a.isEqualTo(b)) {
      length += a.distanceTo(b);
      continue;
    }
    const AcGeCircArc2d arc(a, b, bulge);
    double sweep = arc.sweep();
    if (sweep < 0) sweep += ArxTurn::kFull;
    length += sweep * arc.radius();
  }
  return length;
}

// The segments of the path in the order given, each walked by its own kind's operation; no points when they
// would be more than a drawing holds.
void walkPath(const AcArray<AcGePoint3d>& pts, const AcArray<double>& bulges, double step, bool fromEnd,
              AcArray<AcGePoint3d>& outPts) {
  outPts.removeAll();
  if (!(step > 0) || !korvelPieceCount(pathLength(pts, bulges) / step)) return;
  double carry = 0;
  const int segments = pts.length() - 1;
  for (int k = 0; k < segments; ++k) {
    const int j = fromEnd ? segments - 1 - k : k;
    const AcGePoint2d a(pts[j].x, pts[j].y), b(pts[j + 1].x, pts[j + 1].y);
    const double bulge = ArxPath::bulgeAt(bulges, j);
    AcArray<AcGePoint3d> placed;
    if (std::fabs(bulge) < kStraight || a.isEqualTo(b)) {
      const AcGeLineSeg2d seg(a, b);
      fromEnd ? ArxPolyline::Arx_getPartPtLineSegFromEnd(seg, step, carry, placed)
              : ArxPolyline::Arx_getPartPtLineSeg(seg, step, carry, placed);
    } else {
      const AcGeCircArc2d arc(a, b, bulge);
      fromEnd ? ArxPolyline::Arx_getPartPtArcSegFromEnd(arc, step, carry, placed)
              : ArxPolyline::Arx_getPartPtArcSeg(arc, step, carry, placed);
    }
    outPts.append(placed);
  }
}

}  // namespace

void ArxPolyline::Arx_getPartPtLineSeg(AcGeLineSeg2d seg, double step, double& carry, AcArray<AcGePoint3d>& pts) {
  lineFrom(seg.startPoint(), seg.endPoint(), step, carry, pts);
}

void ArxPolyline::Arx_getPartPtLineSegFromEnd(AcGeLineSeg2d seg, double step, double& carry,
                                              AcArray<AcGePoint3d>& pts) {
  lineFrom(seg.endPoint(), seg.startPoint(), step, carry, pts);
}

void ArxPolyline::Arx_getPartPtArcSeg(AcGeCircArc2d arc, double step, double& carry, AcArray<AcGePoint3d>& pts) {
  arcFrom(arc, arc.startPoint(), arc.isClockWise() ? -1 : 1, step, carry, pts);
}

void ArxPolyline::Arx_getPartPtArcSegFromEnd(AcGeCircArc2d arc, double step, double& carry,
                                             AcArray<AcGePoint3d>& pts) {
  arcFrom(arc, arc.endPoint(), arc.isClockWise() ? 1 : -1, step, carry, pts);
}

int ArxPolyline::Arx_TakePartPoint(AcArray<AcGePoint3d> pts, AcArray<double> bulges, double step,
                                   AcArray<AcGePoint3d>& outPts) {
  walkPath(pts, bulges, step, false, outPts);
  return 1;
}

int ArxPolyline::Arx_TakePartPointFromEnd(AcArray<AcGePoint3d> pts, AcArray<double> bulges, double step,
                                          AcArray<AcGePoint3d>& outPts) {
  walkPath(pts, bulges, step, true, outPts);
  return 1;
}
