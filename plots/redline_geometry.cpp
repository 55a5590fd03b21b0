/*
 * Plans a set-back on vertex and bulge lists without opening an entity. PlanEdgeSetBack finds the
 * edge under the point, shifts its line inward, takes the two places where that line crosses the
 * outline as the new edge ends, and refits the neighbouring arcs. RemoveCutOffVertices then lists
 * the vertices that the new edge leaves behind. The caller writes the moved vertices first and
 * carries out the removals after, in the order listed; ApplyRemovals does the same in memory.
 */
#include "plots/redline_geometry.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "base/ArxPolyline.h"
#include "ge/bulge.h"
#include "ge/circarc2d.h"
#include "ge/intersect2d.h"
#include "ge/line2d.h"
#include "ge/lineseg2d.h"
#include "ge/ray2d.h"

namespace {

// Crossings closer than this are one point: a line through a vertex meets both segments there.
constexpr double kSamePoint = 1e-8;
constexpr double kQuarterTurn = 1.5707963;

AcGePoint2d Flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }
AcGePoint3d Lift(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// A missing bulge counts as a straight segment.
double BulgeAt(const AcArray<double>& bulges, int i) { return i < bulges.length() ? bulges[i] : 0.0; }

// The outline's segments in order, the closing one last when the outline is closed.
std::vector<std::unique_ptr<AcGeCurve2d>> Segments(const OutlinePath& path) {
  std::vector<std::unique_ptr<AcGeCurve2d>> segs;
  const int n = path.points.length();
  const int count = path.closed ? n : n - 1;
  for (int k = 0; k < count && n > 1; ++k)
    segs.emplace_back(ArxPolyline::Arx_CreateSeg(path.points[k], path.points[(k + 1) % n], BulgeAt(path.bulges, k)));
  return segs;
}

void AppendOnce(AcArray<AcGePoint2d>& points, const AcGePoint2d& p) {
  for (int i = 0; i < points.length(); ++i)
    if (points[i].distanceTo(p) < kSamePoint) return;
  points.append(p);
}

// Counts distinct points, so a ray through a shared vertex counts it once although both segments
// report it.
int RayCrossings(const std::vector<std::unique_ptr<AcGeCurve2d>>& segs, const AcGePoint2d& from,
                 const AcGeVector2d& direction) {
  const AcGeRay2d ray(from, direction);
  AcArray<AcGePoint2d> found;
  for (const auto& seg : segs) {
    AcGePoint2dArray hits;
    AcGeIntersect::curves(ray, false, *seg, false, hits);
    for (int i = 0; i < hits.length(); ++i) AppendOnce(found, hits[i]);
  }
  return found.length();
}

bool SamePoint(const AcGePoint3d& a, const AcGePoint3d& b) { return a.isEqualTo(b); }

}  // namespace

// Fits the bulge to the part of the old arc between the fixed start and the new end: the arc's
// height over the new chord divided by half that chord. A bulge 1 arc from (0,0) to (2,0), cut at
// (1,-1), has height 0.2929 over a half chord of 0.7071, giving 0.4142, the bulge of a quarter
// circle.
double RecomputeArcBulge(AcGePoint3d start, AcGePoint3d oldEnd, double bulge, AcGePoint3d newEnd) {
  const AcGePoint2d s = Flat(start), e2 = Flat(newEnd);
  const AcGePoint2d m(0.5 * (s.x + e2.x), 0.5 * (s.y + e2.y));
  const double half = m.distanceTo(e2);
  // A chord of no length would divide by zero, and a straight segment stays straight.
  if (half < kSamePoint || std::fabs(bulge) < AcGeBulge::kStraight) return 0.0;
  const AcGeCircArc2d arc(s, Flat(oldEnd), bulge);
  const AcGeVector2d chord = e2 - s;
  const AcGeLine2d bisector(m, chord.perpVector());
  AcGePoint2dArray hits;
  AcGeIntersect::curves(bisector, true, arc, false, hits);
  // The arc runs to the right of its chord for a positive bulge, to the left for a negative one; the other
  // crossing of the bisector belongs to the rest of the circle.
  for (int i = 0; i < hits.length(); ++i) {
    const double side = chord.x * (hits[i].y - s.y) - chord.y * (hits[i].x - s.x);
    if ((bulge > 0.0 && side > 0.0) || (bulge < 0.0 && side < 0.0)) continue;
    const double magnitude = m.distanceTo(hits[i]) / half;
    return bulge < 0.0 ? -magnitude : magnitude;
  }
  // No crossing on the arc's own side makes the segment straight.
  return 0.0;
}

// Returns the index of the segment's end vertex, or n for the segment from the last vertex back to
// the first. The distances to both ends must add up to the chord, so arcs are not followed. In a
// 10 by 10 square from (0,0), the point (10,4) gives 4 + 6 = 10 on the second side and returns 2.
int FindSegmentThroughPoint(AcGePoint3d point, const AcArray<AcGePoint3d>& points) {
  const int n = points.length();
  for (int k = 0; k < n; ++k) {
    const AcGePoint3d& a = points[k];
    const AcGePoint3d& b = points[(k + 1) % n];
    if (SamePoint(point, a) || SamePoint(point, b)) continue;
    if (std::fabs(a.distanceTo(point) + point.distanceTo(b) - a.distanceTo(b)) < 1e-6) return k + 1;
  }
  return -1;
}

// Expects both points to be vertices of the path already. Where such a vertex also lies inside
// another segment, the vertices between the two places are cut off.
void RemoveCutOffVertices(AcGePoint3d p0, AcGePoint3d p1, OutlinePath& path, AcArray<int>& removals) {
  for (const AcGePoint3d& p : {p0, p1}) {
    int i = -1;
    for (int k = 0; k < path.points.length() && i < 0; ++k)
      if (SamePoint(path.points[k], p)) i = k;
    const int j = FindSegmentThroughPoint(p, path.points);
    if (j == -1 || i == j) continue;
    // The index stays fixed while later vertices move down into it: i = 1 and j = 4 remove
    // vertices 2 and 3 as {2, 2}, and i = 5 and j = 3 remove 3 and 4 as {3, 3}.
    const int at = i > j ? j : i + 1;
    const int times = i > j ? i - j : j - 1 - i;
    for (int t = 0; t < times && at < path.points.length(); ++t) {
      path.points.removeAt(at);
      if (at < path.bulges.length()) path.bulges.removeAt(at);
      removals.append(at);
    }
  }
}

bool PointInOutline(const OutlinePath& path, AcGePoint3d point) {
  const auto segs = Segments(path);
  // An odd number of crossings means inside. A ray grazing a vertex can spoil the count, so a
  // second ray in nearly the opposite direction is tried, and one odd result is enough.
  if (RayCrossings(segs, Flat(point), AcGeVector2d(-1.05, -1.1)) % 2 == 1) return true;
  return RayCrossings(segs, Flat(point), AcGeVector2d(1.12, 1.11)) % 2 == 1;
}

AcArray<AcGePoint3d> CrossingsOfLine(const OutlinePath& path, AcGePoint3d a, AcGePoint3d b) {
  AcArray<AcGePoint3d> result;
  // Two points equal in plan define no line.
  if (Flat(a).isEqualTo(Flat(b))) return result;
  const AcGeLine2d line(Flat(a), Flat(b));
  AcArray<AcGePoint2d> found;
  for (const auto& seg : Segments(path)) {
    AcGePoint2dArray hits;
    AcGeIntersect::curves(line, true, *seg, false, hits);
    for (int i = 0; i < hits.length(); ++i) AppendOnce(found, hits[i]);
  }
  const AcGeVector2d along = Flat(b) - Flat(a);
  // Hits were gathered segment by segment; sorting by projection puts them in order from a towards
  // b, including those before a or beyond b.
  std::vector<AcGePoint2d> sorted(found.begin(), found.end());
  std::stable_sort(sorted.begin(), sorted.end(), [&](const AcGePoint2d& p, const AcGePoint2d& q) {
    return (p - Flat(a)).dotProduct(along) < (q - Flat(a)).dotProduct(along);
  });
  for (const AcGePoint2d& p : sorted) result.append(Lift(p));
  return result;
}

// Leaves the plan untouched unless it returns kChanged. For the closed square (0,0), (10,0),
// (10,10), (0,10) with point (5,0) and distance 2, the edge from vertex 0 to 1 moves to (0,2) and
// (10,2), and nothing is removed.
SetBackStatus PlanEdgeSetBack(const OutlinePath& path, AcGePoint3d point, double distance, EdgeSetBack& plan) {
  const AcArray<AcGePoint3d>& v = path.points;
  const int n = v.length();
  if (n < 3) return SetBackStatus::kUnchanged;
  AcArray<double> b = path.bulges;
  while (b.length() < n) b.append(0.0);

  // Where the point lies: w = k + 1 inside segment k, 0 or less at a vertex.
  int w = 0;
  {
    const auto segs = Segments(path);
    // Borrowed pointers; the segments stay owned by segs, which must outlive the call below.
    AcArray<AcGeCurve2d*> raw;
    for (const auto& seg : segs) raw.append(seg.get());
    if (!ArxPolyline::Arx_JudgeptOn2dPline(raw, Flat(point), w)) return SetBackStatus::kUnchanged;
  }
  if (w <= 0 || w > n) return SetBackStatus::kUnchanged;
  // The edge runs from vertex s to vertex w, except that w == n is the closing edge, which ends at
  // vertex 0: with 4 vertices, w = 4 means vertex 3 to vertex 0.
  const int s = w - 1;
  const AcGePoint3d a(v[s].x, v[s].y, 0.0);
  const AcGePoint3d bEnd = w == n ? AcGePoint3d(v[0].x, v[0].y, 0.0) : AcGePoint3d(v[w].x, v[w].y, 0.0);

  AcGeVector3d u = bEnd - a;
  u.z = 0.0;
  if (u.length() < kSamePoint) return SetBackStatus::kUnchanged;
  u.normalize();
  AcGeVector3d left = u, right = u;
  left.rotateBy(kQuarterTurn, AcGeVector3d::kZAxis);
  right.rotateBy(-kQuarterTurn, AcGeVector3d::kZAxis);
  const AcGePoint3d flatPoint(point.x, point.y, 0.0);
  // Probes a fifth of the distance to the left of the edge; if that spot is outside, the right
  // side is used without a probe of its own.
  const bool leftInside = PointInOutline(path, flatPoint + left * (distance / 5.0));
  const AcGeVector3d offset = (leftInside ? left : right) * distance;

  const AcGePoint3d a1 = a + offset, b1 = bEnd + offset;
  const AcArray<AcGePoint3d> crossings = CrossingsOfLine(path, a1, b1);
  // A concave outline can be crossed four times, and then no single pair is the new edge.
  if (crossings.length() != 2) return SetBackStatus::kCannotProcess;
  const AcGePoint3d x0 = crossings[0], x1 = crossings[1];
  // Pairs each crossing with the end it replaces, so the edge keeps its direction.
  const bool x0Nearer = a1.distanceTo(x1) > a1.distanceTo(x0);
  const AcGePoint3d a2 = x0Nearer ? x0 : x1;
  const AcGePoint3d b2 = x0Nearer ? x1 : x0;

  // Some outlines repeat the first vertex as the last; both copies must move together or the
  // outline would come apart there.
  const bool repeated = SamePoint(v[0], v[n - 1]);
  plan.moved.points = v;
  plan.moved.bulges = b;
  plan.moved.closed = path.closed;
  plan.removals.setLogicalLength(0);
  AcArray<AcGePoint3d>& mv = plan.moved.points;
  if (s == 0 && repeated) mv[n - 1] = a2;
  mv[s] = a2;
  if (w < n) {
    if (w == n - 1 && repeated) mv[0] = b2;
    mv[w] = b2;
  } else {
    mv[0] = b2;
  }

  // The arc before the edge ends at A2 now.
  AcArray<double>& mb = plan.moved.bulges;
  // With a repeated vertex the last segment has no length, so the arc before vertex 0 starts at n
  // - 2: index 3 of 5 vertices.
  if (s == 0 && repeated) {
    if (std::fabs(b[n - 2]) > 1e-5) mb[n - 2] = RecomputeArcBulge(v[n - 2], v[n - 1], b[n - 2], a2);
  } else if (s == 0) {
    if (std::fabs(b[n - 1]) > 1e-5) mb[n - 1] = RecomputeArcBulge(v[n - 1], v[0], b[n - 1], a2);
  } else if (std::fabs(b[s - 1]) > 1e-5) {
    mb[s - 1] = RecomputeArcBulge(v[s - 1], v[s], b[s - 1], a2);
  }
  // The segment after it starts at B2: the same rule walked backwards.
  if (w < n) {
    // RecomputeArcBulge keeps the start fixed and moves the end, so the arc is entered from its
    // far end. Reversed travel flips the bulge's sign, and the outer minus flips it back.
    const AcGePoint3d far = w == n - 1 ? v[0] : v[w + 1];
    mb[w] = -RecomputeArcBulge(far, v[w], -b[w], b2);
  } else {
    mb[0] = -RecomputeArcBulge(v[1], v[0], -b[0], b2);
  }

  // Removals are worked out on a copy, since plan.moved must keep the original vertex count for
  // writing by index.
  OutlinePath working = plan.moved;
  RemoveCutOffVertices(x0, x1, working, plan.removals);
  return SetBackStatus::kChanged;
}

// Gives the outline as it stands after the removals, skipping an index beyond the remaining
// vertices.
OutlinePath ApplyRemovals(const EdgeSetBack& plan) {
  OutlinePath result = plan.moved;
  for (int i = 0; i < plan.removals.length(); ++i) {
    const int at = plan.removals[i];
    if (at >= result.points.length()) continue;
    result.points.removeAt(at);
    if (at < result.bulges.length()) result.bulges.removeAt(at);
  }
  return result;
}
