// A piece's cast shadow: every edge between two lit vertices sweeps a
// quadrilateral along the shadow vector; an edge between a lit and a hidden
// vertex sweeps one cut where its moved copy crosses the neighbouring edge.
#include <cmath>

#include "analysisline/AcDbPLOMLine.h"
#include "analysisline/band_math.h"
#include "db/world_draw.h"

using namespace plomline;

namespace {

// Neighbouring edges share a vertex, so a crossing there is found twice. Keeping points that are
// equal within tolerance once makes the count below a count of places, which the odd-or-even test
// depends on.
void AddDistinct(std::vector<AcGePoint2d>& points, const AcGePoint2d& point) {
  for (const AcGePoint2d& known : points)
    if (known.isEqualTo(point)) return;
  points.push_back(point);
}

}  // namespace

// Tests each pair of consecutive points and adds no closing edge, so an outline must repeat its
// first point at the end to count as closed. Fewer than two points give no crossings.
std::vector<AcGePoint2d> AcDbPLOMLine::segmentCrossings(const AcGePoint2d& s, const AcGePoint2d& t,
                                                        const Outline& outline) {
  std::vector<AcGePoint2d> points;
  for (size_t k = 0; k + 1 < outline.size(); ++k) {
    AcGePoint2d point;
    if (SegmentCrossing(s, t, outline[k], outline[k + 1], point)) AddDistinct(points, point);
  }
  return points;
}

// A ray straight down from the point, as a segment reaching below the
// outline: inside when it meets the outline an odd number of times.
int AcDbPLOMLine::isInsideOutline(const AcGePoint2d& q, const Outline& outline) {
  double lowest = q.y;
  for (const AcGePoint2d& p : outline) lowest = std::min(lowest, p.y);
  // The end lies at least 1 below both the outline and the point. For (1.5, 0.5) in a square from
  // (0, 0) to (2, 2) it is y = -1.5, and the segment meets the bottom edge once: inside.
  const AcGePoint2d below(q.x, lowest - 1.0 - std::fabs(q.y - lowest));
  return segmentCrossings(q, below, outline).size() % 2 == 1 ? 1 : 0;
}

int AcDbPLOMLine::segmentMeetsOutline(const AcGePoint2d& s, const AcGePoint2d& t, const Outline& outline) {
  return segmentCrossings(s, t, outline).empty() ? 0 : 1;
}

std::vector<AcDbPLOMLine::Outline> AcDbPLOMLine::shadowPolygons(const Outline& p, const AcGeVector2d& v) {
  std::vector<Outline> polygons;
  const int n = static_cast<int>(p.size());
  // The first point is repeated at the end, so a triangle already has four entries. For the same
  // reason the neighbours further down wrap to 1 and n - 2, which steps over the duplicate.
  if (n < 4) return polygons;
  // A vertex is lit when its way along v touches the outline at no place but itself and ends
  // outside. With v = (-0.5, 0.5), corner (2, 0) of that square lands on (1.5, 0.5), inside, so it
  // is hidden.
  const auto lit = [&](int j) {
    return segmentCrossings(p[j], p[j] + v, p).size() < 2 && isInsideOutline(p[j] + v, p) == 0;
  };
  const auto keepSized = [&](const Outline& polygon) {
    if (polygon.size() >= 3 && polygon.size() <= 8) polygons.push_back(polygon);
  };
  // Holds the consecutive lit vertices not yet swept. After a sweep it restarts at the current
  // vertex, which the next edge shares.
  Outline run;
  for (int j = 0; j < n; ++j) {
    AcGePoint2d x;
    if (lit(j)) {
      run.push_back(p[j]);
      if (run.size() == 2) {
        // A moved edge that meets the piece is not swept here; the run then grows until a hidden
        // vertex ends it.
        if (!segmentMeetsOutline(run[0] + v, run[1] + v, p)) {
          polygons.push_back({run[0], run[1], run[1] + v, run[0] + v});
          run = {p[j]};
        }
      } else if (run.size() == 1 && j > 0) {
        const AcGePoint2d& before = p[j == 1 ? n - 2 : j - 2];
        if (SegmentCrossing(p[j - 1] + v, p[j] + v, p[j - 1], before, x)) {
          polygons.push_back({p[j], p[j - 1], x, p[j] + v});
          run = {p[j]};
        }
      }
      continue;
    }
    if (!run.empty()) {
      const AcGePoint2d& after = p[j == n - 1 ? 1 : j + 1];
      if (j > 0 && SegmentCrossing(p[j - 1] + v, p[j] + v, p[j], after, x)) {
        // Copied, because the push_back calls below may reallocate the run and leave a reference
        // to its first element dangling.
        const AcGePoint2d first = run[0];
        run.push_back(p[j]);
        run.push_back(x);
        run.push_back(first + v);
        keepSized(run);
      }
    } else if (lit(j == n - 1 ? 0 : j + 1)) {
      const AcGePoint2d& y = p[j == n - 1 ? 1 : j + 1];
      const AcGePoint2d& before = p[j == 0 ? n - 2 : j - 1];
      if (SegmentCrossing(p[j] + v, y + v, p[j], before, x)) keepSized({p[j], y, y + v, x});
    }
    run.clear();
  }
  return polygons;
}

void AcDbPLOMLine::drawPieceShadow(AcGiWorldDraw* wd, Outline outline) const {
  // Degrees become radians with the band's own half turn. A direction of 145 and a length of 0.8
  // give a shift of about (-0.655, 0.459).
  const AcGeVector2d shift = Direction(shadowDirection_ * kHalfTurn / 180.0) * shadowLength_;
  for (const Outline& polygon : shadowPolygons(outline, shift)) {
    wd->subEntityTraits().setFillType(kAcGiFillAlways);
    wd->subEntityTraits().setTrueColor(shadowColor_);
    wd->subEntityTraits().setLineWeight(AcDb::kLnWt000);
    std::vector<AcGePoint3d> points;
    for (const AcGePoint2d& point : polygon) points.push_back(Lift(point));
    wd->geometry().polygon(static_cast<Adesk::UInt32>(points.size()), points.data());
  }
}
