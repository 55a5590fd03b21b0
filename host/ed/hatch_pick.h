#pragma once
// Where a pick meets a hatch: on one of its loops, or anywhere in its fill
// when the fill is solid. A pattern fill is not picked between its loops, so
// that a pick there reaches what lies beneath the hatch.
#include <optional>
#include <vector>

#include "db/hatch.h"
#include "ge/boundary_region.h"

namespace korvel {

// The hatch's loops as straight and circular pieces in its plane, other
// curves as chords within approxEps.
std::vector<std::vector<AcGeBoundary::Piece>> hatchLoopPieces(const AcDbHatch& hatch, double approxEps);

// The distance from the point (world) to the nearest point of the hatch's
// loops when the pick box (half side `aperture`) meets a loop; 0 when the
// point lies in a solid fill; none when the pick misses the hatch.
std::optional<double> hatchPickDistance(const AcDbHatch& hatch, const AcGePoint3d& point, double aperture);

}  // namespace korvel
