#include "ed/selection_shape.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "db/arc.h"
#include "db/circle.h"
#include "db/curve.h"
#include "db/ellipse.h"
#include "db/gecurve_entity.h"
#include "db/hatch.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/spline.h"
#include "ed/hatch_pick.h"
#include "ge/bulge.h"

namespace korvel {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;
// Chords per full turn of an arc, circle or ellipse: their deviation from
// the curve stays below 1e-4 of its radius.
constexpr int kChordsPerTurn = 512;
// Chords per control point of a spline, per span of a 2D polyline.
constexpr int kChordsPerSplinePoint = 32;
constexpr int kChordsPerPolylineSpan = 32;
// Chords of a curve of another kind (a ray, a custom curve).
constexpr int kChordsOtherCurve = 256;

AcGePoint2d flat(const AcGePoint3d& p) { return {p.x, p.y}; }

int chordsForSweep(double sweep) {
  return std::max(4, static_cast<int>(std::ceil(std::fabs(sweep) / kTwoPi * kChordsPerTurn)));
}

// The points of a curve by its parameter. A polyline is evaluated on its
// path of segments built once, not once for every point as the curve
// protocol builds it, so that sampling it costs its points, not its points
// times its vertices.
class ParamPoints {
 public:
  explicit ParamPoints(const AcDbCurve& curve) : curve_(curve) {
    if (AcDbPolyline::cast(&curve) || AcDb2dPolyline::cast(&curve))
      path_ = static_cast<const AcDbGeCurveEntity&>(curve).geCurve();
  }
  bool at(double param, AcGePoint3d& point) const {
    if (!path_) return curve_.getPointAtParam(param, point) == Acad::eOk;
    const AcGeInterval range = path_->interval();
    point = path_->evalPoint(std::clamp(param, range.lowerBound(), range.upperBound()));
    return true;
  }

 private:
  const AcDbCurve& curve_;
  std::unique_ptr<AcGeCurve3d> path_;
};

// The curve from param `from` to `to` in `chords` equal parameter steps,
// the first point left out (the chain already ends there).
void appendSamples(const ParamPoints& curve, double from, double to, int chords, std::vector<AcGePoint2d>& chain) {
  for (int i = 1; i <= chords; ++i) {
    AcGePoint3d p;
    if (curve.at(from + (to - from) * i / chords, p)) chain.push_back(flat(p));
  }
}

std::vector<AcGePoint2d> curveChain(const AcDbCurve& curve) {
  double from = 0.0, to = 0.0;
  AcGePoint3d start;
  if (curve.getStartParam(from) != Acad::eOk || curve.getEndParam(to) != Acad::eOk ||
      !std::isfinite(from) || !std::isfinite(to) || curve.getPointAtParam(from, start) != Acad::eOk)
    return {};
  std::vector<AcGePoint2d> chain{flat(start)};
  const ParamPoints points(curve);
  if (AcDbLine::cast(&curve) || AcDb3dPolyline::cast(&curve)) {
    appendSamples(points, from, to, std::max(1, static_cast<int>(std::lround(to - from))), chain);
  } else if (const AcDbPolyline* pline = AcDbPolyline::cast(&curve)) {
    for (int span = 0; from + span < to - 0.5; ++span) {
      double bulge = 0.0;
      pline->getBulgeAt(static_cast<unsigned int>(span), bulge);
      appendSamples(points, from + span, from + span + 1,
                    AcGeBulge::isStraight(bulge) ? 1 : chordsForSweep(AcGeBulge::sweep(bulge)), chain);
    }
  } else if (AcDb2dPolyline::cast(&curve)) {
    const int spans = std::max(1, static_cast<int>(std::ceil(to - from - 1e-9)));
    appendSamples(points, from, to, spans * kChordsPerPolylineSpan, chain);
  } else if (const AcDbSpline* spline = AcDbSpline::cast(&curve)) {
    appendSamples(points, from, to, std::max(256, spline->numControlPoints() * kChordsPerSplinePoint), chain);
  } else if (AcDbArc::cast(&curve) || AcDbCircle::cast(&curve) || AcDbEllipse::cast(&curve)) {
    // Their parameter is an angle.
    appendSamples(points, from, to, chordsForSweep(to - from), chain);
  } else {
    appendSamples(points, from, to, kChordsOtherCurve, chain);
  }
  return chain;
}

std::vector<std::vector<AcGePoint2d>> hatchChains(const AcDbHatch& hatch) {
  const bool flatHatch = hatch.normal().isEqualTo(AcGeVector3d::kZAxis);
  const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(hatch.normal());
  auto world = [&](const AcGePoint2d& p) {
    if (flatHatch) return p;
    AcGePoint3d q(p.x, p.y, hatch.elevation());
    return flat(q.transformBy(toWorld));
  };
  std::vector<std::vector<AcGePoint2d>> chains;
  for (const auto& pieces : hatchLoopPieces(hatch, 1e-4)) {
    if (pieces.empty()) continue;
    std::vector<AcGePoint2d>& chain = chains.emplace_back();
    chain.push_back(world(pieces.front().start));
    for (const AcGeBoundary::Piece& piece : pieces) {
      if (AcGeBulge::isStraight(piece.bulge) || piece.start.isEqualTo(piece.end)) {
        chain.push_back(world(piece.end));
        continue;
      }
      const AcGePoint2d c = AcGeBulge::center(piece.start, piece.end, piece.bulge);
      const double sweep = AcGeBulge::sweep(piece.bulge);
      const AcGeVector2d r = piece.start - c;
      const int chords = chordsForSweep(sweep);
      for (int i = 1; i <= chords; ++i) {
        const double a = sweep * i / chords;
        chain.push_back(world(c + AcGeVector2d(r.x * std::cos(a) - r.y * std::sin(a), r.x * std::sin(a) + r.y * std::cos(a))));
      }
    }
    if (!chain.back().isEqualTo(chain.front())) chain.push_back(chain.front());
  }
  return chains;
}

double cross(const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether two segments share a point, their ends and overlaps included.
bool segmentsMeet(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, const AcGePoint2d& d) {
  if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
      std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
    return false;
  const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  return ((d1 <= 0 && d2 >= 0) || (d1 >= 0 && d2 <= 0)) && ((d3 <= 0 && d4 >= 0) || (d3 >= 0 && d4 <= 0));
}

// Even-odd rule over the closed polygon (the last point joins the first).
bool insidePolygon(const AcGePoint2d& p, const std::vector<AcGePoint2d>& poly) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      inside = !inside;
  return inside;
}

// Even-odd rule over the shape's closed chains.
bool insideFill(const SelectionShape& shape, const AcGePoint2d& p) {
  int crossings = 0;
  for (const auto& chain : shape.chains)
    if (chain.size() > 2 && insidePolygon(p, chain)) ++crossings;
  return crossings % 2 == 1;
}

// Whether a piece of the shape meets one of the given segments: those of the
// polygon (closed) or of the fence (open).
bool chainsMeetSegments(const SelectionShape& shape, const std::vector<AcGePoint2d>& points, bool closed) {
  const size_t edges = closed ? points.size() : points.size() - 1;
  for (const auto& chain : shape.chains)
    for (size_t i = 0; i + 1 < chain.size(); ++i)
      for (size_t k = 0; k < edges; ++k)
        if (segmentsMeet(chain[i], chain[i + 1], points[k], points[(k + 1) % points.size()])) return true;
  return false;
}

}  // namespace

SelectionShape rectangleShape(double x0, double y0, double x1, double y1) {
  SelectionShape shape;
  shape.chains = {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}};
  shape.filled = true;
  return shape;
}

SelectionShape selectionShape(const AcDbEntity& entity, const AcDbExtents& extents) {
  SelectionShape shape;
  if (const AcDbCurve* curve = AcDbCurve::cast(&entity)) {
    if (std::vector<AcGePoint2d> chain = curveChain(*curve); !chain.empty()) {
      shape.chains.push_back(std::move(chain));
      return shape;
    }
  } else if (const AcDbHatch* hatch = AcDbHatch::cast(&entity)) {
    shape.chains = hatchChains(*hatch);
    shape.filled = hatch->isSolidFill();
    if (!shape.chains.empty()) return shape;
  }
  const AcGePoint3d& lo = extents.minPoint();
  const AcGePoint3d& hi = extents.maxPoint();
  return rectangleShape(lo.x, lo.y, hi.x, hi.y);
}

bool shapeMeetsArea(const SelectionShape& shape, const std::vector<AcGePoint2d>& polygon) {
  if (polygon.size() < 3) return false;
  for (const auto& chain : shape.chains)
    if (!chain.empty() && insidePolygon(chain.front(), polygon)) return true;
  if (chainsMeetSegments(shape, polygon, true)) return true;
  return shape.filled && insideFill(shape, polygon.front());
}

bool shapeInsideArea(const SelectionShape& shape, const std::vector<AcGePoint2d>& polygon) {
  if (polygon.size() < 3 || shape.chains.empty()) return false;
  for (const auto& chain : shape.chains)
    if (chain.empty() || !insidePolygon(chain.front(), polygon)) return false;
  return !chainsMeetSegments(shape, polygon, true);
}

bool shapeMeetsFence(const SelectionShape& shape, const std::vector<AcGePoint2d>& fence) {
  if (fence.size() < 2) return false;
  if (chainsMeetSegments(shape, fence, false)) return true;
  return shape.filled && insideFill(shape, fence.front());
}

}  // namespace korvel
