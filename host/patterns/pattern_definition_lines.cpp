/*
 * Converts between a pattern's families, in degrees and unscaled, and the lines a hatch lays, in
 * radians and scaled. Both the forward step and patternOriginFromBase take a family's shift from
 * familyShift, so the origin found from a base point leads back to that base.
 */
#include "patterns/pattern_definition_lines.h"

#include <cmath>
#include <utility>

namespace gi {
namespace {

AcGeVector2d familyShift(const PatternFamily& family, double scale, double angle) {
  return AcGeVector2d(family.origin.x * scale, family.origin.y * scale).rotateBy(angle);
}

}  // namespace

std::vector<PatternDefinitionLine> patternDefinitionLines(const HatchPattern& pattern, double scale, double angle,
                                                          const AcGePoint2d& origin) {
  std::vector<PatternDefinitionLine> lines;
  for (const PatternFamily& family : pattern.families) {
    PatternDefinitionLine line;
    line.angle = family.angle * AcGe::kPi / 180.0 + angle;
    const AcGeVector2d along(std::cos(line.angle), std::sin(line.angle));
    line.base = origin + familyShift(family, scale, angle);
    // The family's offset is measured along and across its own line: angle 90, offset (.25, .25),
    // scale 1 and hatch angle 0 give about (-.25, .25).
    line.offset = along * (family.offset.x * scale) + along.perpVector() * (family.offset.y * scale);
    for (double d : family.dashes) line.dashes.push_back(d * scale);
    lines.push_back(std::move(line));
  }
  return lines;
}

HatchPattern patternOfLines(const std::vector<PatternDefinitionLine>& lines) {
  HatchPattern pattern;
  for (const PatternDefinitionLine& line : lines) {
    PatternFamily family;
    family.angle = line.angle * 180.0 / AcGe::kPi;
    family.origin = line.base;
    const AcGeVector2d along(std::cos(line.angle), std::sin(line.angle));
    // Dot products with the two perpendicular unit vectors undo that turn.
    family.offset = AcGeVector2d(line.offset.dotProduct(along), line.offset.dotProduct(along.perpVector()));
    family.dashes = line.dashes;
    pattern.families.push_back(std::move(family));
  }
  return pattern;
}

AcGePoint2d patternOriginFromBase(const HatchPattern& pattern, double scale, double angle, const AcGePoint2d& base) {
  // Without families there is no shift to take back.
  if (pattern.families.empty()) return base;
  return base - familyShift(pattern.families.front(), scale, angle);
}

}  // namespace gi
