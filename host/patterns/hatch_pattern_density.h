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
// is an upper bound for the lines over the boundary inside them; the
// boundary's edges can cut each line into several pieces, and a picture of
// the hatch counts the strokes it would draw in them (gi/hatch_picture.cpp).
// The solid fill draws no pieces and always passes.
//
// Where the hatch stands counts too: its lines are found by counting line
// spacings from the origin point the pattern is laid from, and its dashes by
// counting dash periods along each line. A family refused also when the
// extents lie more than kHatchStepsOutLimit of its spacings or periods from
// that origin point (the dashes' count taking in how far each line's start
// moves along it, line by line) or from the drawing's origin: counted in
// doubles that far out, a step no longer moves on to the next, and a step
// finer than coordinates that large can hold draws nothing a picture can show
// (ANSI31's 3.175 at 1E+17 from the origin, where coordinates go in 16s).
#include "ge/point2d.h"
#include "patterns/hatch_pattern_file.h"

namespace gi {

inline constexpr double kHatchPieceLimit = 1000000.0;
inline constexpr double kHatchStepsOutLimit = 1e12;

// The number of pieces as above; +infinity for a family that never ends or
// lies too many steps out. `origin` is the hatch's origin point.
double hatchPieceEstimate(const HatchPattern& pattern, double scale, double angle, const AcGePoint2d& origin,
                          const AcGePoint2d& extentsMin, const AcGePoint2d& extentsMax);

// angle in radians, as a hatch stores it; scale must be positive.
bool isHatchTooDense(const HatchPattern& pattern, double scale, double angle, const AcGePoint2d& origin,
                     const AcGePoint2d& extentsMin, const AcGePoint2d& extentsMax);

}  // namespace gi
