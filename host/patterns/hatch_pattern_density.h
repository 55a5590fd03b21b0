#pragma once
// Whether a hatch pattern at a scale is too dense for an area.
//
// The rule: lay the pattern, rotated by the hatch angle and scaled, over the
// rectangle of the boundary's extents and count the pieces it would draw there.
// Each family contributes (lines crossing the rectangle) x (pieces per line):
// lines = the rectangle's width across the family's lines / the scaled line
// spacing, rounded up, plus one; pieces per line = 1 for a continuous family,
// else (the rectangle's length along the lines / the scaled dash period,
// rounded up, plus one) x (dashes and dots in one period). A fill whose count
// exceeds kHatchPieceLimit is refused, as is a family whose scaled spacing or
// dash period is zero (it would draw without end). The count over the extents
// is an upper bound for the boundary inside them, so a fill that passes is
// never larger than the limit. The solid fill draws no pieces and always passes.
#include "ge/point2d.h"
#include "patterns/hatch_pattern_file.h"

namespace gi {

inline constexpr double kHatchPieceLimit = 1000000.0;

// The number of pieces as above; +infinity for a family that never ends.
double hatchPieceEstimate(const HatchPattern& pattern, double scale, double angle, const AcGePoint2d& extentsMin,
                          const AcGePoint2d& extentsMax);

// angle in radians, as a hatch stores it; scale must be positive.
bool isHatchTooDense(const HatchPattern& pattern, double scale, double angle, const AcGePoint2d& extentsMin,
                     const AcGePoint2d& extentsMax);

}  // namespace gi
