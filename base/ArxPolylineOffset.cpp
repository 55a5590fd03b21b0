// The offset of a polyline path: every segment moved to one side, then each trimmed or extended to meet
// its nearest remaining neighbours; segments that vanish or turn round are left out.
#include <cmath>
#include <memory>
#include <vector>

#include "base/ArxPolyline.h"
#include "base/PathLists.h"
#include "base/turns.h"
#include "ge/angle.h"

namespace {

void deleteAll(AcArray<AcGeCurve2d*>& segs) {
  for (AcGeCurve2d*& seg : segs) {
    delete seg;
    seg = nullptr;
  }
}

// Whether trimming turned an offset arc round. Its sense of turning survives any trim, so the order of its
// trimmed ends tells: each is placed along the untrimmed arc, an end beyond the arc counted to the nearer
// of its two ends (the rest of the circle split evenly between them); the end must not come before the
// start.
bool arcTurnedRound(const AcGeCurve2d* untrimmed, const AcGePoint3d& start, const AcGePoint3d& end) {
  if (!untrimmed || untrimmed->type() != AcGe::kCircArc2d) return false;
  const auto* arc = static_cast<const AcGeCircArc2d*>(untrimmed);
  const double beyond = arc->sweep() + (AcGe::kTwoPi - arc->sweep()) / 2;
  auto along = [&](const AcGePoint3d& p) {
    const double angle = arc->angleParam(AcGePoint2d(p.x, p.y)) - arc->startAng();
    return angle > beyond ? angle - AcGe::kTwoPi : angle;
  };
  return along(end) < along(start);
}

// The ends of offset segment `index` trimmed or extended to its nearest remaining neighbours; a closed path's
// are found round its ends, its last segment being its first one's neighbour. False for a segment left out.
bool trimmedEnds(const AcArray<AcGeCurve2d*>& segs, int index, bool closed, AcGePoint3d& start, AcGePoint3d& end) {
  const int n = segs.length();
  if (index < 0 || index >= n || !segs[index]) return false;
  const AcGeCurve2d* seg = segs[index];
  auto nearest = [&](int step) -> const AcGeCurve2d* {
    for (int k = 1; k < n; ++k) {
      const int i = index + step * k;
      if (!closed && (i < 0 || i >= n)) return nullptr;
      if (const AcGeCurve2d* other = segs[(i + n) % n]) return other;
    }
    return nullptr;
  };
  const AcGeCurve2d* prev = nearest(-1);
  const AcGeCurve2d* next = nearest(1);
  AcGePoint3d ownStart, ownEnd;
  ArxPolyline::Arx_getSegVertex(seg, ownStart, ownEnd);
  if (!prev || !ArxPolyline::Arx_intersectSeg(prev, seg, start)) start = ownStart;
  if (!next || !ArxPolyline::Arx_intersectSeg(seg, next, end)) end = ownEnd;
  return true;
}

// The segments of the path moved to the side and trimmed to meet, into `segs` (null for the segments left
// out), with the vertices and bulges they give: a closed path's vertices are the segments' starts, an open
// path's its first start and every segment's end.
// A segment that its trimmed ends turn round is left out (an arc keeps its sense of turning, so for arcs the
// order of the ends tells), and its neighbours must then meet each other: the segment before it was already
// trimmed against it. So the trimming starts again without the segments found turned round, until none is.
void offsetSegments(const AcArray<AcGePoint3d>& pts, const AcArray<double>& bulges, int side, double distance,
                    bool closed, AcArray<AcGeCurve2d*>& segs, AcArray<AcGePoint3d>& outPts,
                    AcArray<double>& outBulges) {
  std::vector<bool> dropped(pts.length() > 1 ? pts.length() - 1 : 0, false);
  for (bool again = true; again;) {
    again = false;
    deleteAll(segs);
    segs.removeAll();
    outPts.removeAll();
    outBulges.removeAll();
    for (int j = 0; j + 1 < pts.length(); ++j) {
      const bool left = dropped[static_cast<size_t>(j)];
      segs.append(left ? nullptr
                       : ArxPolyline::Arx_offsetSeg(pts[j], pts[j + 1], ArxPath::bulgeAt(bulges, j), side, distance));
    }
    for (int j = 0; j < segs.length(); ++j) {
      AcGePoint3d a, b;
      if (!trimmedEnds(segs, j, closed, a, b)) continue;
      const std::unique_ptr<AcGeCurve2d> untrimmed(segs[j]->copy());
      ArxPolyline::Arx_dragSeg(segs[j], &a, nullptr);
      ArxPolyline::Arx_dragSeg(segs[j], nullptr, &b);
      if (!ArxPolyline::Arx_isSameDirection(segs[j], pts[j], pts[j + 1], ArxPath::bulgeAt(bulges, j)) ||
          arcTurnedRound(untrimmed.get(), a, b)) {
        delete segs[j];
        segs[j] = nullptr;
        dropped[static_cast<size_t>(j)] = true;
        again = true;
        continue;
      }
      if (closed || outPts.isEmpty()) outPts.append(a);
      if (!closed) outPts.append(b);
      outBulges.append(ArxPolyline::Arx_getBulge(segs[j]));
    }
  }
}

}  // namespace

AcGeCurve2d* ArxPolyline::Arx_offsetSeg(AcGePoint3d start, AcGePoint3d end, double bulge, int side,
                                        double distance) {
  if (ArxPath::isStraight(bulge)) {
    const AcGePoint2d s(start.x, start.y), e(end.x, end.y);
    const AcGeVector2d u = (e - s).normal();
    AcGeVector2d n = u;
    n.rotateBy(ArxTurn::kQuarter);
    const AcGePoint2d newStart = s + n * (side * distance);
    return new AcGeLineSeg2d(newStart, newStart + u * s.distanceTo(e));
  }
  std::unique_ptr<AcGeCurve2d> seg(Arx_CreateSeg(start, end, bulge));
  auto* arc = static_cast<AcGeCircArc2d*>(seg.get());
  // The arc moves towards its centre when the side is the centre's side.
  const int towards = bulge > 0 ? -side : side;
  const double radius = arc->radius() + towards * distance;
  if (radius <= 0) return nullptr;
  arc->setRadius(radius);
  return seg.release();
}

int ArxPolyline::Arx_getNewSegPoint(AcArray<AcGeCurve2d*> segs, int index, AcGePoint3d& start, AcGePoint3d& end) {
  return trimmedEnds(segs, index, false, start, end) ? 1 : 0;
}

int ArxPolyline::Arx_doLastPoint(AcArray<AcGeCurve2d*> segs, double distance, AcGePoint3d lastVertex,
                                 AcGePoint3d& point) {
  const AcGeCurve2d* last = nullptr;
  for (int i = segs.length() - 1; i >= 0 && !last; --i) last = segs[i];
  if (!last) return 0;
  const AcGeCircArc2d circle(AcGePoint2d(lastVertex.x, lastVertex.y), distance);
  if (!Arx_intersectSeg(&circle, last, point)) {
    AcGePoint3d ownStart;
    Arx_getSegVertex(last, ownStart, point);
  }
  return 1;
}

int ArxPolyline::Arx_offsetPline(AcArray<AcGePoint3d> pts, AcArray<double> bulges, AcGePoint3d sidePoint,
                                 double distance, AcArray<AcGePoint3d>& outPts, AcArray<double>& outBulges) {
  outPts.removeAll();
  outBulges.removeAll();
  ArxPath::dropEmptySegments(pts, bulges, false);
  const int side = Arx_getOffsetDir(sidePoint, pts, bulges);
  if (side == 0) return 0;
  AcArray<AcGeCurve2d*> segs;
  offsetSegments(pts, bulges, side, distance, false, segs, outPts, outBulges);
  outBulges.append(0.0);
  AcGePoint3d last;
  const int result = Arx_doLastPoint(segs, distance, pts.last(), last);
  deleteAll(segs);
  if (!result) {
    outPts.removeAll();
    outBulges.removeAll();
    return 0;
  }
  outPts.last() = last;
  return 1;
}

int ArxPolyline::Arx_offsetClosedPline(AcArray<AcGePoint3d> pts, AcArray<double> bulges, int side, double distance,
                                       AcArray<AcGePoint3d>& outPts, AcArray<double>& outBulges) {
  outPts.removeAll();
  outBulges.removeAll();
  ArxPath::dropEmptySegments(pts, bulges, true);
  if (side == 0 || pts.length() < 2) return 0;
  // The closing segment runs back to the first vertex.
  while (bulges.length() < pts.length()) bulges.append(0.0);
  bulges.setLogicalLength(pts.length());
  const AcGePoint3d first = pts.first();
  pts.append(first);
  AcArray<AcGeCurve2d*> segs;
  offsetSegments(pts, bulges, side, distance, true, segs, outPts, outBulges);
  deleteAll(segs);
  if (outPts.length() >= 2) return 1;
  outPts.removeAll();
  outBulges.removeAll();
  return 0;
}

int ArxPolyline::Arx_offsetPline(AcDbObjectId id, AcGePoint3d sidePoint, double distance, AcDbObjectId& newId) {
  newId = AcDbObjectId();
  AcArray<AcGePoint3d> pts, outPts;
  AcArray<double> bulges, outBulges;
  if (!Arx_TakeAllPLinePtArr(id, pts, bulges)) return 0;
  if (!Arx_offsetPline(pts, bulges, sidePoint, distance, outPts, outBulges)) return 0;
  newId = Arx_CreatePolyine(outPts, outBulges);
  return newId.isNull() ? 0 : 1;
}
