#include "ge/boundary_region.h"

#include <cmath>

namespace AcGeBoundary {

std::optional<Region> regionAround(const std::vector<Piece>& pieces, const AcGePoint2d& point, double tol) {
  const AcGePlanar::Arrangement arrangement(pieces, tol);
  const int face = arrangement.faceAt(point);
  if (face < 0 || arrangement.area(static_cast<size_t>(face)) <= tol * tol) return std::nullopt;
  Region region;
  region.outer = arrangement.loop(static_cast<size_t>(face), false);
  // The islands: the outsides of the parts that lie in the face itself.
  for (size_t f = 0; f < arrangement.faceCount(); ++f)
    if (arrangement.isOuter(f) && arrangement.enclosingFace(f) == face && arrangement.area(f) < -tol * tol)
      region.islands.push_back(arrangement.loop(f, true));
  return region;
}

std::vector<Loop> outlines(const std::vector<Piece>& pieces, double tol) {
  const AcGePlanar::Arrangement arrangement(pieces, tol);
  std::vector<Loop> loops;
  for (size_t f = 0; f < arrangement.faceCount(); ++f)
    if (arrangement.isOuter(f) && arrangement.area(f) < -tol * tol) loops.push_back(arrangement.loop(f, true));
  return loops;
}

int nestingDepth(const std::vector<Loop>& loops, size_t i) {
  int depth = 0;
  for (size_t j = 0; j < loops.size(); ++j)
    if (j != i && !loops[i].vertices.isEmpty() && std::abs(loops[j].area) > std::abs(loops[i].area) &&
        contains(loops[j], loops[i].vertices[0]))
      ++depth;
  return depth;
}

double nestedArea(const std::vector<Loop>& loops) {
  double total = 0.0;
  for (size_t i = 0; i < loops.size(); ++i)
    total += (nestingDepth(loops, i) % 2 == 0 ? 1.0 : -1.0) * std::abs(loops[i].area);
  return total;
}

}  // namespace AcGeBoundary
