#pragma once
// What the path operations share about vertex and bulge lists.
#include <cmath>

#include "ge/point2d.h"
#include "ge/point3d.h"
#include "rx/array.h"

namespace ArxPath {

// Bulges below this in absolute value are straight segments.
constexpr double kStraight = 1e-6;

inline bool isStraight(double bulge) { return std::fabs(bulge) < kStraight; }

// The bulge of segment i; a list too short for it counts as straight there.
inline double bulgeAt(const AcArray<double>& bulges, int i) { return i < bulges.length() ? bulges[i] : 0.0; }

// Leaves out the path's segments of no length (a vertex on the next one in the XY plane, within the global
// tolerance), as a repeated vertex of a drawing received or digitised makes them: the vertex that starts one goes
// with its bulge, so that the segment after it keeps its own. A closed path's last vertex goes too when it lies
// on the first, its closing segment having no length. The bulge list comes back one a vertex.
inline void dropEmptySegments(AcArray<AcGePoint3d>& pts, AcArray<double>& bulges, bool closed) {
  AcArray<AcGePoint3d> keptPts;
  AcArray<double> keptBulges;
  const int n = pts.length();
  for (int i = 0; i < n; ++i) {
    const bool last = i + 1 == n;
    const AcGePoint3d& next = last ? pts.first() : pts[i + 1];
    const bool empty = (!last || (closed && i > 0)) &&
                       AcGePoint2d(pts[i].x, pts[i].y).isEqualTo(AcGePoint2d(next.x, next.y));
    if (empty) continue;
    keptPts.append(pts[i]);
    keptBulges.append(bulgeAt(bulges, i));
  }
  pts = keptPts;
  bulges = keptBulges;
}

}  // namespace ArxPath
