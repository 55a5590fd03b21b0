#include "patterns/hatch_pattern_density.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace gi {
namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// `reach`: how far the extents lie, at most, from the hatch's origin point or
// from the drawing's origin.
double familyPieces(const PatternFamily& family, double scale, double angle, double width, double height,
                    double reach) {
  const double direction = family.angle * std::numbers::pi / 180.0 + angle;
  const double along = width * std::fabs(std::cos(direction)) + height * std::fabs(std::sin(direction));
  const double across = width * std::fabs(std::sin(direction)) + height * std::fabs(std::cos(direction));
  const double spacing = std::fabs(family.offset.y) * scale;
  if (!(spacing > 0.0)) return kInfinite;
  // The family's own lines pass through its origin, shifted from the hatch's.
  const double out = reach + std::hypot(family.origin.x, family.origin.y) * scale;
  const double linesOut = out / spacing;
  if (!(linesOut <= kHatchStepsOutLimit)) return kInfinite;
  const double lines = std::ceil(across / spacing) + 1.0;
  if (family.dashes.empty()) return lines;
  double period = 0.0;
  double drawn = 0.0;
  for (double dash : family.dashes) {
    period += std::fabs(dash);
    if (dash >= 0.0) drawn += 1.0;
  }
  period *= scale;
  if (!(period > 0.0)) return kInfinite;
  const double periodsOut = (out + linesOut * std::fabs(family.offset.x) * scale) / period;
  if (!(periodsOut <= kHatchStepsOutLimit)) return kInfinite;
  return lines * (std::ceil(along / period) + 1.0) * drawn;
}

double farthestCorner(const AcGePoint2d& from, const AcGePoint2d& extentsMin, const AcGePoint2d& extentsMax) {
  const double x = std::fmax(std::fabs(extentsMin.x - from.x), std::fabs(extentsMax.x - from.x));
  const double y = std::fmax(std::fabs(extentsMin.y - from.y), std::fabs(extentsMax.y - from.y));
  return std::hypot(x, y);
}

}  // namespace

double hatchPieceEstimate(const HatchPattern& pattern, double scale, double angle, const AcGePoint2d& origin,
                          const AcGePoint2d& extentsMin, const AcGePoint2d& extentsMax) {
  if (sameNameNoCase(pattern.name, kSolidPatternName)) return 0.0;
  if (!(scale > 0.0)) return kInfinite;
  const double width = std::fabs(extentsMax.x - extentsMin.x);
  const double height = std::fabs(extentsMax.y - extentsMin.y);
  if (!std::isfinite(width) || !std::isfinite(height)) return kInfinite;
  // std::max keeps a NaN origin's distance, which every check then refuses.
  const double reach = std::max(farthestCorner(origin, extentsMin, extentsMax),
                                farthestCorner(AcGePoint2d::kOrigin, extentsMin, extentsMax));
  double pieces = 0.0;
  for (const PatternFamily& family : pattern.families)
    pieces += familyPieces(family, scale, angle, width, height, reach);
  return pieces;
}

bool isHatchTooDense(const HatchPattern& pattern, double scale, double angle, const AcGePoint2d& origin,
                     const AcGePoint2d& extentsMin, const AcGePoint2d& extentsMax) {
  return hatchPieceEstimate(pattern, scale, angle, origin, extentsMin, extentsMax) > kHatchPieceLimit;
}

}  // namespace gi
