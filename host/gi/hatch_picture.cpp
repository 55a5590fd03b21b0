#include "gi/hatch_picture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "db/boundary_pieces.h"
#include "db/hatch.h"
#include "ge/circarc2d.h"
#include "ge/int_within.h"
#include "ge/matrix3d.h"
#include "patterns/hatch_pattern_density.h"
#include "patterns/hatch_pattern_file.h"
#include "patterns/pattern_definition_lines.h"
#include "gi/picture.h"
#include "win/module.h"
#include "win/paths.h"

namespace gi {
namespace {

using Ring = std::vector<AcGePoint2d>;

constexpr double kArcStep = 5.0 * AcGe::kPi / 180.0;
// A bulge's arc turns less than once: at most 360 / 5 steps.
constexpr int kMostArcSteps = 72;

// The loops as closed runs of points in world XY, arcs in steps of 5 degrees.
std::vector<Ring> hatchRings(const AcDbHatch& hatch) {
  const bool flat = hatch.normal().isEqualTo(AcGeVector3d::kZAxis);
  const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(hatch.normal());
  auto world = [&](const AcGePoint2d& p) {
    AcGePoint3d q(p.x, p.y, hatch.elevation());
    if (!flat) q.transformBy(toWorld);
    return AcGePoint2d(q.x, q.y);
  };
  std::vector<Ring> rings;
  for (const AcGeBoundary::Loop& loop : acdbHatchOutlines(hatch)) {
    const int n = loop.vertices.length();
    if (n < 2) continue;
    Ring ring;
    for (int k = 0; k < n; ++k) {
      const AcGePoint2d& from = loop.vertices[k];
      const AcGePoint2d& to = loop.vertices[(k + 1) % n];
      ring.push_back(world(from));
      const double bulge = k < loop.bulges.length() ? loop.bulges[k] : 0.0;
      if (bulge == 0.0) continue;
      AcGeCircArc2d arc(from, to, bulge, true);
      const int steps = korvel::integerWithin(std::ceil(std::fabs(arc.sweep()) / kArcStep), 2, kMostArcSteps);
      for (int s = 1; s < steps; ++s)
        ring.push_back(world(arc.evalPoint(arc.startAng() + arc.sweep() * s / steps)));
    }
    rings.push_back(std::move(ring));
  }
  return rings;
}

// The stretches of the line base + t·along inside the rings by the even-odd
// rule, as pairs of t. A vertex on the line counts on the side it lies
// towards, so crossings through vertices are counted once.
std::vector<double> insideStretches(const std::vector<Ring>& rings, const AcGePoint2d& base, const AcGeVector2d& along) {
  const AcGeVector2d across = along.perpVector();
  std::vector<double> ts;
  for (const Ring& ring : rings)
    for (size_t i = 0; i < ring.size(); ++i) {
      const AcGePoint2d& a = ring[i];
      const AcGePoint2d& b = ring[(i + 1) % ring.size()];
      const double da = (a - base).dotProduct(across), db = (b - base).dotProduct(across);
      if ((da > 0.0) == (db > 0.0)) continue;
      const AcGePoint2d at = a + (b - a) * (da / (da - db));
      ts.push_back((at - base).dotProduct(along));
    }
  std::sort(ts.begin(), ts.end());
  if (ts.size() % 2) ts.pop_back();
  return ts;
}

void addStroke(Picture& picture, const std::string& rgb, const AcGePoint2d& from, const AcGePoint2d& to) {
  PictureShape shape;
  shape.kind = PictureShape::Kind::kStroke;
  shape.rgb = rgb;
  shape.points = {from, to};
  picture.add(std::move(shape));
}

// The line family over the rings' box, cut to the rings and to its dashes.
// Lines and dashes are counted in whole steps from the first one over the
// box, so that each step moves on however large the coordinates are (the
// density check keeps the count below what a double counts exactly).
void addFamily(const PatternDefinitionLine& line, const std::vector<Ring>& rings, const std::string& rgb,
               Picture& picture) {
  const AcGeVector2d along(std::cos(line.angle), std::sin(line.angle));
  const AcGeVector2d across = along.perpVector();
  const AcGePoint2d& origin = line.base;
  const AcGeVector2d& step = line.offset;
  const double spacing = step.dotProduct(across);
  if (std::fabs(spacing) < 1e-12) return;
  double lo = INFINITY, hi = -INFINITY;
  for (const Ring& ring : rings)
    for (const AcGePoint2d& p : ring) {
      const double d = (p - origin).dotProduct(across) / spacing;
      lo = std::min(lo, d), hi = std::max(hi, d);
    }
  if (!(hi - lo < INFINITY)) return;
  const std::vector<double>& dashes = line.dashes;
  double period = 0.0;
  for (double d : dashes) period += std::fabs(d);
  const double firstLine = std::ceil(lo);
  const double lines = std::floor(hi) - firstLine + 1.0;
  for (double n = 0.0; n < lines; ++n) {
    const AcGePoint2d base = origin + step * (firstLine + n);
    const std::vector<double> ts = insideStretches(rings, base, along);
    for (size_t i = 0; i + 1 < ts.size(); i += 2) {
      const double from = ts[i], to = ts[i + 1];
      if (dashes.empty() || !(period > 0.0)) {
        addStroke(picture, rgb, base + along * from, base + along * to);
        continue;
      }
      const double firstPeriod = std::floor(from / period);
      const double periods = std::ceil(to / period) - firstPeriod;
      for (double m = 0.0; m < periods; ++m) {
        double at = (firstPeriod + m) * period;
        for (double dash : dashes) {
          const double a = std::max(at, from), b = std::min(at + std::fabs(dash), to);
          if (dash > 0.0 && b > a) addStroke(picture, rgb, base + along * a, base + along * b);
          at += std::fabs(dash);
        }
      }
    }
  }
}

}  // namespace

void addHatchToPicture(const AcDbHatch& hatch, const std::string& rgb, Picture& picture) {
  std::vector<Ring> rings = hatchRings(hatch);
  // A loop through a point that is not a number (an arc whose radius
  // overflows) bounds nothing: the hatch is left out, fill and pattern alike
  // (a pattern line's crossings with such a loop are NaNs, which no sort
  // can order).
  if (rings.empty() || !std::all_of(rings.begin(), rings.end(), allFinite)) return;
  if (hatch.isSolidFill()) {
    PictureShape fill;
    fill.kind = PictureShape::Kind::kFill;
    fill.rgb = rgb;
    fill.points = std::move(rings.front());
    fill.islands.assign(rings.begin() + 1, rings.end());
    picture.add(std::move(fill));
    return;
  }
  HatchPattern pattern;
  const std::filesystem::path install = korvelFilePath(korvelInstallFolder());
  if (findHatchPattern(hatch.patternName(), hatchPatternSearchPath(install), pattern) != Acad::eOk) {
    for (Ring& ring : rings) {
      ring.push_back(ring.front());
      PictureShape outline;
      outline.rgb = rgb;
      outline.points = std::move(ring);
      picture.add(std::move(outline));
    }
    return;
  }
  // A pattern too dense for the loops' extents, or too fine for where they
  // stand, draws nothing, as the hatch's own evaluation refuses it.
  AcGePoint2d lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
  for (const Ring& ring : rings)
    for (const AcGePoint2d& p : ring) {
      lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y));
      hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
  if (isHatchTooDense(pattern, hatch.patternScale(), hatch.patternAngle(), hatch.originPoint(), lo, hi)) return;
  for (const PatternDefinitionLine& line :
       patternDefinitionLines(pattern, hatch.patternScale(), hatch.patternAngle(), hatch.originPoint()))
    addFamily(line, rings, rgb, picture);
}

}  // namespace gi
