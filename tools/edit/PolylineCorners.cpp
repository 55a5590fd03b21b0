/*
 * Cuts or rounds the corner between two picked polyline segments. Both public entry points pack
 * their values into a CornerCut and call cutCorner, which finds the segments and chooses one of
 * three cases: a shared vertex, the first and last segment of one polyline, or two polylines. Each
 * case works out two new points and a bulge in UCS coordinates, and converts the points back to
 * world coordinates before writing. Geometry is settled before any polyline is opened for writing,
 * so a radius that does not fit changes nothing.
 */
#include "tools/edit/PolylineCorners.h"

#include <cmath>
#include <optional>
#include <utility>

#include "base/ArxCalculate.h"
#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/printf.h"
#include "tools/edit/CornerGeometry.h"
#include "tools/edit/CornerPieces.h"

namespace {

// A corner is cut by a chamfer of two distances or rounded by a fillet of a radius.
struct CornerCut {
  // Selects which values count: the radius when true, the two distances when false.
  bool fillet = false;
  double distance1 = 0.0;
  double distance2 = 0.0;
  double radius = 0.0;
};

// The two new points of a corner (world points) and the bulge of the piece between them.
struct CornerPoints {
  AcGePoint3d first;
  AcGePoint3d second;
  double bulge = 0.0;
};

void reportRadiusTooLarge() { acutPrintf(L"\n圆角半径太大!"); }

bool ccw(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
  return ArxCalculate::Arx_isClockWise3Point(p1, p2, p3) != 0;
}

// Case A: the segments k1 and k2 (|k1 − k2| = 1) share a vertex, which is cut or rounded.
void cutSharedVertex(AcDbObjectId id, const PickedSegment& s1, const PickedSegment& s2, const CornerCut& cut) {
  int k1 = s1.k;
  int k2 = s2.k;
  // Tells which ends touch. When the segments were picked in vertex order, the first one's end is
  // the second one's start; otherwise the first one's start is the corner.
  const bool endMeetsStart = s1.end().isEqualTo(s2.start());
  const AcGePoint3d corner = ToUcs(endMeetsStart ? s1.end() : s1.start());
  const AcGePoint3d far1 = ToUcs(endMeetsStart ? s1.start() : s1.end());
  const AcGePoint3d far2 = ToUcs(endMeetsStart ? s2.end() : s2.start());
  CornerPoints points;
  if (cut.fillet) {
    FilletArc arc;
    if (!FilletInCorner(corner, far1, far2, cut.radius, arc)) return reportRadiusTooLarge();
    points = {arc.tangent1, arc.tangent2, FilletBulge(arc)};
  } else {
    points = {PointAlong(corner, far1, cut.distance1), PointAlong(corner, far2, cut.distance2), 0.0};
  }
  // Bound before the swap below, because the choice depends on the order in which the segments
  // were picked. The swap changes the indices and new points but not far1 and far2.
  const AcGePoint3d& farEarlier = k1 < k2 ? far1 : far2;
  const AcGePoint3d& farLater = k1 < k2 ? far2 : far1;
  // The new points must follow the vertex order. For segments 3 and 2 the shared vertex is 2, so
  // k1 becomes 2 and the point on segment 2 comes first.
  if (k1 > k2) {
    std::swap(k1, k2);
    std::swap(points.first, points.second);
  }
  // A positive bulge draws its arc counterclockwise from its vertex to the next one, so the sign
  // has to follow the direction in which the polyline passes the corner.
  if (cut.fillet && ccw(farLater, points.first, farEarlier)) points.bulge = -points.bulge;

  AcDbObjectPointer<AcDbEntity> polyline(id, AcDb::kForWrite);
  if (!polyline) return;
  double startWidth = 0.0;
  double endWidth = 0.0;
  // Read before the first change: a failure here leaves the polyline whole, and the inserted
  // vertex takes over the widths of the shared one.
  if (!GetPolylineWidths(polyline.object(), k1, startWidth, endWidth)) return;
  ArxPolyline::Arx_SetAllPLPoint(polyline.object(), k1, ToWcs(points.first));
  // A bulge belongs to the segment that starts at its vertex, so the arc is stored at k1, ahead of
  // the inserted point.
  if (cut.fillet) ArxPolyline::Arx_SetAllPLBugle(polyline.object(), k1, points.bulge);
  ArxPolyline::Arx_InsertPLVertex(polyline.object(), k1, ToWcs(points.second), startWidth, endWidth);
}

// Case B: the first segment and segment k2 (the last one) of one polyline; the polyline is closed across
// the corner where their carriers meet.
void closeAcrossCorner(AcDbObjectId id, const PolylineVertices& vertices, int k2, const CornerCut& cut) {
  // Segment k runs from vertex k - 1 to vertex k. In an open polyline of 5 vertices the last
  // segment is 4, from vertex 3 to vertex 4.
  const int n = vertices.count();
  const AcGePoint3d p0 = ToUcs(vertices.points[0]);
  const AcGePoint3d p1 = ToUcs(vertices.points[1]);
  const AcGePoint3d a = ToUcs(vertices.points[k2 - 1]);
  const AcGePoint3d b = ToUcs(vertices.points[k2 % n]);
  AcGePoint3d corner;
  // Without a crossing there is no corner to measure from, and the polyline stays as it is.
  if (!CrossingOfLines(p0, p1, a, b, corner)) return;
  CornerPoints points;
  if (cut.fillet) {
    FilletArc arc;
    if (!FilletBetweenLines(p0, p1, a, b, cut.radius, arc)) return reportRadiusTooLarge();
    points = {arc.tangent1, arc.tangent2, FilletBulge(arc)};
    // The closing piece runs from the last vertex to vertex 0, that is from second to first, so
    // the turn is tested in that order.
    if (!ccw(points.second, corner, points.first)) points.bulge = -points.bulge;
  } else {
    points = {PointAlong(corner, p1, cut.distance1), PointAlong(corner, a, cut.distance2), 0.0};
  }
  AcDbObjectPointer<AcDbEntity> polyline(id, AcDb::kForWrite);
  if (!polyline) return;
  ArxPolyline::Arx_SetAllPLPoint(polyline.object(), 0, ToWcs(points.first));
  ArxPolyline::Arx_SetAllPLPoint(polyline.object(), n - 1, ToWcs(points.second));
  // The closing segment starts at the last vertex, so its bulge is stored there. It is drawn once
  // ClosePolyline has closed the polyline.
  if (cut.fillet) ArxPolyline::Arx_SetAllPLBugle(polyline.object(), n - 1, points.bulge);
  ClosePolyline(polyline.object());
}

// The vertex of the picked segment that stays and the one that moves, for a corner with another polyline.
void keptAndMoved(AcDbObjectId id, const PickedSegment& segment, const AcGePoint3d& cornerWcs, AcGePoint3d& kept,
                  int& moved) {
  const bool startKept = IsSegmentStartKept(id, cornerWcs, segment.startIndex(), segment.k, segment.start(),
                                            segment.end()) != 0;
  kept = startKept ? segment.start() : segment.end();
  moved = startKept ? segment.endIndex() : segment.startIndex();
}

// Case C: one segment each of two polylines; both end at the new points and a new two-vertex polyline with the
// first one's properties and the widths of its moved vertex joins them.
void joinTwoPolylines(AcDbObjectId id1, const PickedSegment& s1, AcDbObjectId id2, const PickedSegment& s2,
                      const CornerCut& cut) {
  AcGePoint3d cornerWcs;
  // The carriers are crossed in world coordinates because the kept and moved vertices are chosen
  // there; the corner goes to the UCS afterwards for the cut itself.
  if (!CrossingOfLines(s1.start(), s1.end(), s2.start(), s2.end(), cornerWcs)) return;
  AcGePoint3d kept1, kept2;
  int moved1 = -1;
  int moved2 = -1;
  // The kept vertices show on which side of the crossing each segment lies, and so where the new
  // points belong.
  keptAndMoved(id1, s1, cornerWcs, kept1, moved1);
  keptAndMoved(id2, s2, cornerWcs, kept2, moved2);
  const AcGePoint3d corner = ToUcs(cornerWcs);
  const AcGePoint3d k1 = ToUcs(kept1);
  const AcGePoint3d k2 = ToUcs(kept2);
  CornerPoints points;
  if (cut.fillet) {
    FilletArc arc;
    if (!FilletInCorner(corner, k1, k2, cut.radius, arc)) return reportRadiusTooLarge();
    points = {arc.tangent1, arc.tangent2, FilletBulge(arc)};
    if (!ccw(k1, points.first, k2)) points.bulge = -points.bulge;
  } else {
    points = {PointAlong(corner, k1, cut.distance1), PointAlong(corner, k2, cut.distance2), 0.0};
  }

  AcDbObjectPointer<AcDbEntity> first(id1, AcDb::kForWrite);
  AcDbObjectPointer<AcDbEntity> second(id2, AcDb::kForWrite);
  // Both polylines must be open before either one is changed, otherwise one could be trimmed
  // without its partner.
  if (!first || !second) return;
  double startWidth = 0.0;
  double endWidth = 0.0;
  if (!GetPolylineWidths(first.object(), moved1, startWidth, endWidth)) return;
  const AcGePoint3d q1 = ToWcs(points.first);
  const AcGePoint3d q2 = ToWcs(points.second);
  ArxPolyline::Arx_SetAllPLPoint(first.object(), moved1, q1);
  auto* joint = new AcDbPolyline;
  // The first vertex carries the bulge of the joining piece. The second starts no segment in this
  // open polyline, so its bulge is 0.
  joint->addVertexAt(0, AcGePoint2d(q1.x, q1.y), points.bulge, startWidth, endWidth);
  joint->addVertexAt(1, AcGePoint2d(q2.x, q2.y), 0.0, startWidth, endWidth);
  joint->setPropertiesFrom(first.object());
  // Once added, the joint belongs to the drawing and only has to be closed; if adding fails, it is
  // still owned here and must be deleted.
  if (ArxEntity::Arx_addToModelSpace(joint) == Acad::eOk) {
    joint->close();
  } else {
    delete joint;
  }
  ArxPolyline::Arx_SetAllPLPoint(second.object(), moved2, q2);
}

void cutCorner(AcDbObjectId first, AcGePoint3d pick1, AcDbObjectId second, AcGePoint3d pick2, CornerCut cut) {
  PickedSegment s1;
  PickedSegment s2;
  if (first != second) {
    if (PickSegment(first, pick1, s1) && PickSegment(second, pick2, s2)) joinTwoPolylines(first, s1, second, s2, cut);
    return;
  }
  if (!PickSegment(first, pick1, s1) || !PickSegment(first, pick2, s2)) return;
  // This refers to the list inside s1. After the swap below it shows the list that came with s2,
  // which was read from the same polyline, so n stays valid.
  const PolylineVertices& vertices = s1.vertices;
  const int n = vertices.count();
  if (cut.fillet && n < 3) return;
  if (std::abs(s1.k - s2.k) == 1) return cutSharedVertex(first, s1, s2, cut);
  // Segments that are not adjacent can only meet across the ends, so one of them has to be segment
  // 1.
  if (s1.k != 1 && s2.k != 1) return;
  if (s2.k == 1) {
    std::swap(s1, s2);
    // The distances travel with their segments. If the last segment was picked first with 10 and
    // the first one second with 20, the first segment still gets 20.
    std::swap(cut.distance1, cut.distance2);
  }
  const bool lastSegment =
      s2.k == n - 1 || (s2.k == n - 2 && vertices.points[0].isEqualTo(vertices.points[n - 1]));
  if (lastSegment) closeAcrossCorner(first, vertices, s2.k, cut);
}

}  // namespace

void ChamferPolylines(AcDbObjectId first, AcGePoint3d pick1, double distance1, AcDbObjectId second,
                      AcGePoint3d pick2, double distance2) {
  cutCorner(first, pick1, second, pick2, CornerCut{false, distance1, distance2, 0.0});
}

void FilletPolylines(AcDbObjectId first, AcGePoint3d pick1, AcDbObjectId second, AcGePoint3d pick2, double radius) {
  cutCorner(first, pick1, second, pick2, CornerCut{true, 0.0, 0.0, radius});
}

int IsSegmentStartKept(AcDbObjectId polyline, AcGePoint3d corner, int m, int k, AcGePoint3d a, AcGePoint3d b) {
  PolylineVertices vertices;
  // The result 0 stands for an unreadable polyline as well as for a moving start vertex, so
  // callers cannot tell the two apart.
  if (!TakePolylineVertices(polyline, vertices)) return 0;
  const int n = vertices.count();
  // With a at 8 and b at 3 from the corner this is true: b moves and the start stays. At equal
  // distances it is false and the start moves.
  const bool nearerEndMoves = corner.distanceTo(a) > corner.distanceTo(b);
  // Must come before the end tests: with two vertices both ends are free, so distance alone
  // decides.
  if (n == 2) return nearerEndMoves ? 1 : 0;
  if (m == 0) return 0;
  // The closing segment of a closed polyline ends at vertex 0, so keeping its start moves vertex
  // 0.
  if (k == n) return 1;
  if (k == n - 1 && !vertices.closed) return 1;
  return nearerEndMoves ? 1 : 0;
}
