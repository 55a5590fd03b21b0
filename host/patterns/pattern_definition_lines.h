#pragma once
// The lines of a hatch pattern as a hatch lays them: each family turned by
// the hatch angle, scaled, and laid from the hatch's origin point. These are
// what a drawing file stores as the hatch's pattern definition lines.
#include <vector>

#include "ge/point2d.h"
#include "ge/vector2d.h"
#include "patterns/hatch_pattern_file.h"

namespace gi {

struct PatternDefinitionLine {
  double angle = 0.0;          // radians, from the x axis
  AcGePoint2d base;            // a point the first line passes through
  AcGeVector2d offset;         // from one line to the next
  std::vector<double> dashes;  // scaled; empty: a continuous line
};

// angle in radians and scale as a hatch stores them.
std::vector<PatternDefinitionLine> patternDefinitionLines(const HatchPattern& pattern, double scale, double angle,
                                                          const AcGePoint2d& origin);

// The pattern whose lines, laid at scale 1 and angle 0 from the origin, are
// `lines`: the inverse of patternDefinitionLines for lines a hatch holds.
HatchPattern patternOfLines(const std::vector<PatternDefinitionLine>& lines);

// The origin point that lays the pattern's first family through base: the
// inverse of patternDefinitionLines for its first line.
AcGePoint2d patternOriginFromBase(const HatchPattern& pattern, double scale, double angle, const AcGePoint2d& base);

}  // namespace gi
