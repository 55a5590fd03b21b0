#include "db/quick_bounds.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "db/circle.h"
#include "db/hatch.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/spline.h"
#include "ge/circarc2d.h"
#include "ge/ellipArc2d.h"
#include "ge/lineseg2d.h"
#include "ge/nurbCurve2d.h"

namespace {

// Rounding in the extents' arithmetic stays well inside this share.
constexpr double kRounding = 1e-9;

// A box in the plane of an entity (its OCS at its elevation), in world
// coordinates; false for a plane without a normal.
bool planeBox(const AcGeExtents2d& flat, double elevation, const AcGeVector3d& normal, AcDbExtents& box) {
  if (!flat.isValid() || normal.isZeroLength()) return false;
  box.set({flat.minPoint().x, flat.minPoint().y, elevation}, {flat.maxPoint().x, flat.maxPoint().y, elevation});
  if (!normal.isEqualTo(AcGeVector3d::kZAxis)) box.transformBy(AcGeMatrix3d::planeToWorld(normal));
  return true;
}

// A segment of an outline. An arc of a bulge b over a chord of length c
// lies within its sagitta |b| c / 2 of the chord when it is at most half its
// circle (|b| <= 1), and past that, within twice the sagitta of the chord's
// box; |dx| + |dy| stands for the chord's length, which it never falls short of.
void addSegment(AcGeExtents2d& flat, const AcGePoint2d& from, const AcGePoint2d& to, double bulge) {
  const double sagitta = 0.5 * std::fabs(bulge) * (std::fabs(to.x - from.x) + std::fabs(to.y - from.y));
  const double by = std::fabs(bulge) <= 1.0 ? sagitta : 2.0 * sagitta;
  flat.addPoint(AcGePoint2d(std::min(from.x, to.x) - by, std::min(from.y, to.y) - by));
  flat.addPoint(AcGePoint2d(std::max(from.x, to.x) + by, std::max(from.y, to.y) + by));
}

// An edge's curve lies inside the box of its whole circle or ellipse, and a
// spline inside the box of its control points (while no weight is below zero).
bool addEdge(AcGeExtents2d& flat, const AcGeCurve2d& edge, int type) {
  switch (type) {
    case AcDbHatch::kLine: {
      const auto& line = static_cast<const AcGeLineSeg2d&>(edge);
      flat.addPoint(line.startPoint()).addPoint(line.endPoint());
      return true;
    }
    case AcDbHatch::kCirArc: {
      const auto& arc = static_cast<const AcGeCircArc2d&>(edge);
      const AcGeVector2d r(arc.radius(), arc.radius());
      flat.addPoint(arc.center() - r).addPoint(arc.center() + r);
      return true;
    }
    case AcDbHatch::kEllArc: {
      const auto& arc = static_cast<const AcGeEllipArc2d&>(edge);
      const AcGeVector2d r(arc.majorRadius(), arc.majorRadius());
      flat.addPoint(arc.center() - r).addPoint(arc.center() + r);
      return true;
    }
    default: {
      const auto& spline = static_cast<const AcGeNurbCurve2d&>(edge);
      for (int k = 0; k < spline.numControlPoints(); ++k) {
        if (!(spline.weightAt(k) > 0.0)) return false;
        flat.addPoint(spline.controlPointAt(k));
      }
      return true;
    }
  }
}

bool hatchBounds(const AcDbHatch& hatch, AcDbExtents& box) {
  AcGeExtents2d flat;
  for (int loop = 0; loop < hatch.numLoops(); ++loop) {
    Adesk::Int32 type = 0;
    if (hatch.loopTypeAt(loop) & AcDbHatch::kPolyline) {
      AcGePoint2dArray points;
      AcGeDoubleArray bulges;
      hatch.getLoopAt(loop, type, points, bulges);
      const int n = points.length();
      for (int k = 0; k < n; ++k)
        addSegment(flat, points[k], points[(k + 1) % n], k < bulges.length() ? bulges[k] : 0.0);
      continue;
    }
    AcGeVoidPointerArray edges;
    AcGeIntArray types;
    hatch.getLoopAt(loop, type, edges, types);
    bool bounded = true;
    for (int k = 0; k < edges.length(); ++k) {
      std::unique_ptr<AcGeCurve2d> edge(static_cast<AcGeCurve2d*>(edges[k]));
      bounded = bounded && addEdge(flat, *edge, types[k]);
    }
    if (!bounded) return false;
  }
  return planeBox(flat, hatch.elevation(), hatch.normal(), box);
}

// Every segment, the closing one too (an open polyline's box may come out
// larger than it needs).
bool polylineBounds(const AcDbPolyline& pline, AcDbExtents& box) {
  const std::vector<AcGePolyVertex2d>& vertices = pline.vertices2d();
  if (vertices.size() < 2) return false;
  AcGeExtents2d flat;
  for (size_t k = 0; k < vertices.size(); ++k)
    addSegment(flat, vertices[k].point, vertices[(k + 1) % vertices.size()].point, vertices[k].bulge);
  return planeBox(flat, pline.elevation(), pline.normal(), box);
}

bool splineBounds(const AcDbSpline& spline, AcDbExtents& box) {
  const AcGeNurbCurve3d& curve = spline.geNurbs();
  if (curve.numControlPoints() == 0) return false;
  AcDbExtents points;
  for (int k = 0; k < curve.numControlPoints(); ++k) {
    if (!(curve.weightAt(k) > 0.0)) return false;
    points.addPoint(curve.controlPointAt(k));
  }
  box = points;
  return true;
}

// Along each world axis a circle reaches its radius times the sine of the
// axis's angle to its normal.
bool circleBounds(const AcDbCircle& circle, AcDbExtents& box) {
  const AcGeVector3d n = circle.normal();
  const double length = n.length();
  if (!(length > 0.0)) return false;
  const double r = circle.radius();
  auto reach = [&](double along) { return r * std::sqrt(std::max(0.0, 1.0 - (along / length) * (along / length))); };
  const AcGeVector3d by(reach(n.x), reach(n.y), reach(n.z));
  box.set(circle.center() - by, circle.center() + by);
  return true;
}

}  // namespace

void acdbWidenBox(AcDbExtents& box, double share) {
  if (box.isEmpty()) return;
  const AcGePoint3d& lo = box.minPoint();
  const AcGePoint3d& hi = box.maxPoint();
  const double reach = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x), std::fabs(hi.y),
                                 std::fabs(hi.z)});
  const double by = share * (1.0 + reach + lo.distanceTo(hi));
  box.set(lo - AcGeVector3d(by, by, by), hi + AcGeVector3d(by, by, by));
}

bool acdbQuickBounds(const AcDbEntity& entity, AcDbExtents& box) {
  AcDbExtents found;
  bool known = false;
  if (entity.isA() == AcDbLine::desc()) {
    const auto& line = static_cast<const AcDbLine&>(entity);
    found.addPoint(line.startPoint());
    found.addPoint(line.endPoint());
    known = true;
  } else if (entity.isA() == AcDbCircle::desc()) {
    known = circleBounds(static_cast<const AcDbCircle&>(entity), found);
  } else if (entity.isA() == AcDbPolyline::desc()) {
    known = polylineBounds(static_cast<const AcDbPolyline&>(entity), found);
  } else if (entity.isA() == AcDbHatch::desc()) {
    known = hatchBounds(static_cast<const AcDbHatch&>(entity), found);
  } else if (entity.isA() == AcDbSpline::desc()) {
    known = splineBounds(static_cast<const AcDbSpline&>(entity), found);
  }
  if (!known || found.isEmpty()) return false;
  acdbWidenBox(found, kRounding);
  box = found;
  return true;
}
