/*
 * Plans piers along a wall and the cut a gate makes in it. Both planners first ask
 * LocateOnFencePath which segment a point lies in; its positive results count segments from 1,
 * while the arrays count from 0. The gate cut then shares arcs out through PartBulge, so the
 * remaining pieces keep their curves. PlanGatePosts works from the two post points alone.
 */
#include "buildings/fence_geometry.h"

#include <cmath>

#include "base/ArxPolyline.h"
#include "ge/curve2d.h"

namespace {

AcGeVector3d Flat(AcGeVector3d v) { return AcGeVector3d(v.x, v.y, 0.0); }

// The unit vector of `v` in the XY plane turned a quarter to the left (+1) or right (-1); zero for a zero v.
AcGeVector3d Across(AcGeVector3d v, int turn) {
  v = Flat(v);
  if (v.length() < 1e-12) return AcGeVector3d(0, 0, 0);
  v.normalize();
  return AcGeVector3d(-turn * v.y, turn * v.x, 0.0);
}

// The bulge of the part from x to y of the arc from a to b with the given bulge (x and y on it, in its
// direction).
double PartBulge(AcGePoint3d a, AcGePoint3d b, double bulge, AcGePoint3d x, AcGePoint3d y) {
  if (std::fabs(bulge) < 1e-9) return 0.0;
  const double chord = Flat(b - a).length();
  if (chord < 1e-12) return bulge;
  const AcGePoint3d mid(0.5 * (a.x + b.x), 0.5 * (a.y + b.y), 0.0);
  // A bulge is the tangent of a quarter of the sweep, which puts the centre this far left of the
  // chord's middle: chord 4 and bulge 0.5 give 1.5. A negative bulge moves it to the right.
  const AcGePoint3d centre = mid + Across(b - a, 1) * (chord * (1 - bulge * bulge) / (4 * bulge));
  // The difference of two atan2 angles can be off by a full turn, so the loops below bring it to
  // the sign of the bulge.
  double sweep = std::atan2(y.y - centre.y, y.x - centre.x) - std::atan2(x.y - centre.y, x.x - centre.x);
  if (bulge > 0)
    while (sweep < 0) sweep += 2 * M_PI;
  else
    while (sweep > 0) sweep -= 2 * M_PI;
  return std::tan(sweep / 4);
}

int Next(const FencePath& path, int k) { return (k + 1) % path.points.length(); }

// The bulge of the part from x to y of segment k.
double SegmentPartBulge(const FencePath& path, int k, AcGePoint3d x, AcGePoint3d y) {
  return PartBulge(path.points[k], path.points[Next(path, k)], path.bulges[k], x, y);
}

void Add(FencePath& piece, AcGePoint3d point, double bulge) {
  piece.points.append(point);
  piece.bulges.append(bulge);
}

}  // namespace

int LocateOnFencePath(const FencePath& path, AcGePoint3d point) {
  const int n = path.points.length();
  AcArray<AcGeCurve2d*> segs;
  for (int k = 0; k + 1 < n; ++k) segs.append(ArxPolyline::Arx_CreateSeg(path.points[k], path.points[k + 1], path.bulges[k]));
  // Only a closed path of three or more vertices gets the segment back to its start.
  if (path.closed && n > 2) segs.append(ArxPolyline::Arx_CreateSeg(path.points[n - 1], path.points[0], path.bulges[n - 1]));
  int where = 0;
  const int on = ArxPolyline::Arx_JudgeptOn2dPline(segs, AcGePoint2d(point.x, point.y), where);
  // The curves exist only for this query and are owned here.
  for (AcGeCurve2d* seg : segs) delete seg;
  return on ? where : 0;
}

std::vector<FenceSegment> PlanFencePiers(const FencePath& wall, const AcArray<AcGePoint3d>& pierPoints, double length) {
  std::vector<FenceSegment> piers;
  const int n = wall.points.length();
  const int segments = wall.closed ? n : n - 1;
  for (int i = 0; i < pierPoints.length(); ++i) {
    const AcGePoint3d p = pierPoints[i];
    const int where = LocateOnFencePath(wall, p);
    AcGePoint3d a = p, b = p;
    if (where >= 1 && where <= segments) {
      a = wall.points[where - 1];
      // The remainder wraps the closing segment: with 4 vertices, position 4 runs from vertex 3 to
      // vertex 0.
      b = wall.points[where % n];
    } else if (i + 1 < pierPoints.length()) {
      // The next pier point gives the direction, and the last pier uses the previous one instead,
      // so the points must come in the wall's order for the piers to stand on its right.
      b = pierPoints[i + 1];
    } else if (i > 0) {
      a = pierPoints[i - 1];
    }
    const AcGeVector3d out = Across(b - a, -1);
    // Across returns a unit or a zero vector, so 0.5 tells them apart. A skipped pier leaves the
    // result shorter than `pierPoints`; do not match them by index.
    if (out.length() < 0.5) continue;  // a lone pier on a vertex has no direction
    piers.emplace_back(AcGePoint3d(p.x, p.y, 0.0), AcGePoint3d(p.x, p.y, 0.0) + out * length);
  }
  return piers;
}

bool PlanFenceGate(const FencePath& wall, AcGePoint3d a, AcGePoint3d b, FenceGateCut& cut) {
  const int n = wall.points.length();
  const int segments = wall.closed ? n : n - 1;
  const int whereA = LocateOnFencePath(wall, a), whereB = LocateOnFencePath(wall, b);
  // A refusal leaves `cut` as it was.
  if (whereA < 1 || whereA > segments || whereB < 1 || whereB > segments) return false;
  int sl = whereA - 1, sr = whereB - 1;
  const AcGePoint3d segStart = wall.points[sl];
  // From here on `a` comes first in the wall's direction. Within one segment the point nearer its
  // start is first.
  if (sr < sl || (sr == sl && segStart.distanceTo(b) < segStart.distanceTo(a))) {
    std::swap(a, b);
    std::swap(sl, sr);
  }
  cut = FenceGateCut();
  cut.left = a;
  cut.right = b;
  if (wall.closed) {
    FencePath piece;
    // The piece runs from b round to a. With 4 vertices and both posts in segment 1 it visits b,
    // 2, 3, 0, 1, a; counting j past n carries it over the closing segment.
    Add(piece, b, SegmentPartBulge(wall, sr, b, wall.points[Next(wall, sr)]));
    for (int j = sr + 1; j < sl + n; ++j) Add(piece, wall.points[j % n], wall.bulges[j % n]);
    Add(piece, wall.points[sl], SegmentPartBulge(wall, sl, wall.points[sl], a));
    Add(piece, a, 0.0);
    cut.pieces.push_back(piece);
  } else {
    FencePath first;
    // An open wall leaves two pieces: with 4 vertices and posts in segments 0 and 1, these are 0,
    // a and b, 2, 3. Each piece's last vertex starts no segment and gets bulge 0.
    for (int k = 0; k < sl; ++k) Add(first, wall.points[k], wall.bulges[k]);
    Add(first, wall.points[sl], SegmentPartBulge(wall, sl, wall.points[sl], a));
    Add(first, a, 0.0);
    FencePath second;
    Add(second, b, SegmentPartBulge(wall, sr, b, wall.points[sr + 1]));
    for (int k = sr + 1; k < n; ++k) Add(second, wall.points[k], k + 1 < n ? wall.bulges[k] : 0.0);
    cut.pieces.push_back(first);
    cut.pieces.push_back(second);
  }
  // The opening is split at each vertex inside the gate: posts in segments 0 and 2 give a-1, 1-2
  // and 2-b. Arcs are represented by their chords.
  if (sl == sr) {
    cut.openings.emplace_back(a, b);
  } else {
    cut.openings.emplace_back(a, wall.points[Next(wall, sl)]);
    for (int k = sl + 1; k < sr; ++k) cut.openings.emplace_back(wall.points[k], wall.points[Next(wall, k)]);
    cut.openings.emplace_back(wall.points[sr], b);
  }
  return true;
}

std::pair<FenceSegment, FenceSegment> PlanGatePosts(AcGePoint3d left, AcGePoint3d right, double length) {
  auto post = [&](AcGePoint3d at, AcGeVector3d along) {
    const AcGePoint3d base(at.x, at.y, 0.0);
    return FenceSegment(base + Across(along, 1) * (length / 2), base + Across(along, -1) * (length / 2));
  };
  // The directions are opposite, so the first ends of the two posts lie on opposite sides of the
  // gate line.
  return {post(left, right - left), post(right, left - right)};
}
