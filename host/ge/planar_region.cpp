#include "ge/planar_region.h"

#include <algorithm>
#include <cmath>

#include "ge/bulge.h"
#include "ge/curve_numeric.h"
#include "ge/planar_arrangement.h"

namespace {

// The box of the loops' vertices.
AcGeExtents2d boxOf(const std::vector<AcGeRegionLoop>& a, const std::vector<AcGeRegionLoop>& b) {
  AcGeExtents2d box;
  for (const std::vector<AcGeRegionLoop>* loops : {&a, &b})
    for (const AcGeRegionLoop& loop : *loops)
      for (const AcGePoint2d& p : loop.vertices) box.addPoint(p);
  return box;
}

// The box's larger side, at least 1.
double sizeOf(const AcGeExtents2d& box) {
  const AcGeVector2d span = box.isValid() ? box.maxPoint() - box.minPoint() : AcGeVector2d();
  return std::max({1.0, span.x, span.y});
}

void appendLoops(const std::vector<AcGeRegionLoop>& loops, int operand, std::vector<AcGePlanar::Piece>& pieces) {
  const size_t first = pieces.size();
  for (const AcGeRegionLoop& loop : loops) AcGePlanar::appendPolylinePieces(loop.vertices, loop.bulges, true, -1, pieces);
  for (size_t k = first; k < pieces.size(); ++k) pieces[k].operand = operand;
}

bool keeps(AcGePlanarRegion::BoolOperType operation, bool inA, bool inB) {
  switch (operation) {
    case AcGePlanarRegion::kBoolUnite:
      return inA || inB;
    case AcGePlanarRegion::kBoolIntersect:
      return inA && inB;
    case AcGePlanarRegion::kBoolSubtract:
      return inA && !inB;
  }
  return false;
}

}  // namespace

double AcGeRegionLoop::area() const { return AcGeBulge::area(vertices, bulges, true); }

AcGeRegionLoop AcGeRegionLoop::reversed() const {
  AcGeRegionLoop loop;
  const int n = vertices.length();
  for (int k = 0; k < n; ++k) {
    loop.vertices.append(vertices[(n - k) % n]);
    const int segment = (2 * n - k - 1) % n;
    loop.bulges.append(segment < bulges.length() ? -bulges[segment] : 0.0);
  }
  return loop;
}

AcGePlanarRegion::AcGePlanarRegion(const AcGeRegionLoop& outline) {
  AcGeRegionLoop loop = outline;
  while (loop.bulges.length() < loop.vertices.length()) loop.bulges.append(0.0);
  // The area is worked out about the first vertex, as exactly far from the
  // origin as near it: what is no area follows the loop's size alone.
  AcGeExtents2d box;
  for (const AcGePoint2d& p : loop.vertices) box.addPoint(p);
  const double size = sizeOf(box);
  const double area = loop.area();
  if (std::fabs(area) <= 1e-18 * size * size) return;
  loops_.push_back(area > 0 ? loop : loop.reversed());
}

AcGePlanarRegion AcGePlanarRegion::fromLoops(std::vector<AcGeRegionLoop> loops) {
  AcGePlanarRegion region;
  region.loops_ = std::move(loops);
  return region;
}

double AcGePlanarRegion::area() const {
  double sum = 0;
  for (const AcGeRegionLoop& loop : loops_) sum += loop.area();
  return sum;
}

bool AcGePlanarRegion::contains(const AcGePoint2d& point) const {
  int winding = 0;
  for (const AcGeRegionLoop& loop : loops_) winding += AcGePlanar::rayCount(loop.vertices, loop.bulges, point).winding;
  return winding != 0;
}

AcGePlanarRegion AcGePlanarRegion::combined(const AcGePlanarRegion& other, BoolOperType operation) const {
  if (isEmpty() || other.isEmpty()) {
    const bool keepThis = operation != kBoolIntersect && !isEmpty();
    const bool keepOther = operation == kBoolUnite && !other.isEmpty();
    return keepThis ? *this : keepOther ? other : AcGePlanarRegion();
  }
  // A billionth of the operands' size, or the rounding of their coordinates
  // where that is coarser, so that they combine wherever they stand as they
  // do at the origin.
  const AcGeExtents2d box = boxOf(loops_, other.loops_);
  const double size = sizeOf(box);
  const double tol = AcGeNumeric::roundedTolerance(AcGeTol(1e-9 * size, AcGeContext::gTol.equalVector()),
                                                   AcGePlanar::coordinateRounding(box)).equalPoint();
  std::vector<AcGePlanar::Piece> pieces;
  appendLoops(loops_, 0, pieces);
  appendLoops(other.loops_, 1, pieces);
  const AcGePlanar::Arrangement arrangement(pieces, tol);
  std::vector<bool> kept(arrangement.faceCount());
  for (size_t f = 0; f < kept.size(); ++f) {
    const AcGePlanar::Arrangement::Winding w = arrangement.winding(f);
    kept[f] = keeps(operation, w[0] != 0, w[1] != 0);
  }
  AcGePlanarRegion result;
  for (AcGePlanar::Loop& loop : arrangement.boundary(kept)) {
    if (loop.vertices.length() < 2 || std::fabs(loop.area) <= tol * size) continue;
    result.loops_.push_back({std::move(loop.vertices), std::move(loop.bulges)});
  }
  return result;
}
