#include "ge/intersect3d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ge/circarc3d.h"
#include "ge/compositeCurve3d.h"
#include "ge/curve_numeric.h"
#include "ge/ellipArc3d.h"
#include "ge/intersect2d.h"
#include "ge/line2d.h"
#include "ge/line3d.h"
#include "ge/lineseg3d.h"
#include "ge/plane.h"

namespace AcGeIntersect {
namespace {

using Hits = std::vector<AcGeCurveHit3d>;

const AcGeLinearEnt3d* asLinear(const AcGeCurve3d& c) {
  return c.isKindOf(AcGe::kLinearEnt3d) ? static_cast<const AcGeLinearEnt3d*>(&c) : nullptr;
}

bool linearInRange(const AcGeLinearEnt3d& l, bool extend, double t, const AcGeTol& tol) { return extend || l.containsParam(t, tol); }

void inPlane(const AcGeCurve3d& a, bool ea, const AcGeCurve3d& b, bool eb, const AcGePlane& plane, const AcGeTol& tol, Hits& out);

void lineLine(const AcGeLinearEnt3d& a, bool ea, const AcGeLinearEnt3d& b, bool eb, const AcGeTol& tol, Hits& out) {
  double t, s;
  if (!a.closestParams(b, t, s, tol)) {
    // Collinear lines meet where they overlap or touch, as in the plane.
    AcGePlane plane;
    if (a.isColinearTo(b, tol) && a.isPlanar(plane, tol)) inPlane(a, ea, b, eb, plane, tol, out);
    return;
  }
  AcGePoint3d p = a.evalPoint(t);
  if (!p.isEqualTo(b.evalPoint(s), tol)) return;
  if (linearInRange(a, ea, t, tol) && linearInRange(b, eb, s, tol)) out.push_back({p, t, s});
}

bool holdsLine(const AcGePlane& plane, const AcGeLinearEnt3d& l, const AcGeTol& tol) {
  return plane.isOn(l.pointOnLine(), tol) && plane.isOn(l.pointOnLine() + l.direction(), tol);
}

void inPlane(const AcGeCurve3d& a, bool ea, const AcGeCurve3d& b, bool eb, const AcGePlane& plane, const AcGeTol& tol, Hits& out) {
  std::unique_ptr<AcGeCurve2d> a2(a.toCurve2d(plane)), b2(b.toCurve2d(plane));
  AcGeCurveHit2dArray hits;
  curves(*a2, ea, *b2, eb, hits, tol);
  for (int i = 0; i < hits.length(); ++i) out.push_back({plane.evalPoint(hits[i].point), hits[i].paramA, hits[i].paramB});
}

// A line through the plane of a planar curve: the pierce point, if the curve holds it.
void pierce(const AcGeLinearEnt3d& l, bool el, const AcGeCurve3d& c, bool ec, const AcGePlane& plane, bool lineFirst, const AcGeTol& tol,
            Hits& out) {
  AcGePoint3d p;
  if (!plane.intersectWith(l.carrier(), p, tol)) return;
  double t = l.projectedParam(p);
  if (!linearInRange(l, el, t, tol)) return;
  std::unique_ptr<AcGeCurve2d> c2(c.toCurve2d(plane));
  double s;
  if (!onCurve(*c2, ec, plane.paramOf(p), s, tol)) return;
  out.push_back(lineFirst ? AcGeCurveHit3d{p, t, s} : AcGeCurveHit3d{p, s, t});
}

// Two planar curves in crossing planes meet on the planes' common line.
void acrossPlanes(const AcGeCurve3d& a, bool ea, const AcGePlane& pa, const AcGeCurve3d& b, bool eb, const AcGePlane& pb, const AcGeTol& tol,
                  Hits& out) {
  AcGeLine3d common;
  if (!pa.intersectWith(pb, common, tol)) return;
  std::unique_ptr<AcGeCurve2d> a2(a.toCurve2d(pa)), b2(b.toCurve2d(pb));
  AcGeLine2d inA(pa.paramOf(common.pointOnLine()), pa.paramOf(common.firstDeriv(0.0)));
  AcGeCurveHit2dArray onA;
  curves(*a2, ea, inA, true, onA, tol);
  for (int i = 0; i < onA.length(); ++i) {
    AcGePoint3d p = pa.evalPoint(onA[i].point);
    double s;
    if (onCurve(*b2, eb, pb.paramOf(p), s, tol)) out.push_back({p, onA[i].paramA, s});
  }
}

// A bounded stand-in for an extended curve, over the region where the other
// curve lies: a segment of the line across it, or the full arc or ellipse.
std::unique_ptr<AcGeCurve3d> standIn(const AcGeCurve3d& c, bool extend, const AcGeExtents3d& region) {
  if (!extend) return nullptr;
  if (auto l = asLinear(c)) {
    double lo = INFINITY, hi = -INFINITY;
    const AcGePoint3d& mn = region.minPoint();
    const AcGePoint3d& mx = region.maxPoint();
    for (int corner = 0; corner < 8; ++corner) {
      double t = l->projectedParam(AcGePoint3d((corner & 1) ? mx.x : mn.x, (corner & 2) ? mx.y : mn.y, (corner & 4) ? mx.z : mn.z));
      lo = std::min(lo, t);
      hi = std::max(hi, t);
    }
    return std::make_unique<AcGeLineSeg3d>(l->evalPoint(lo - 1.0), l->evalPoint(hi + 1.0));
  }
  if (c.type() == AcGe::kCircArc3d) {
    auto full = std::make_unique<AcGeCircArc3d>(static_cast<const AcGeCircArc3d&>(c));
    full->setAngles(full->startAng(), full->startAng() + AcGe::kTwoPi);
    return full;
  }
  if (c.type() == AcGe::kEllipArc3d) {
    auto full = std::make_unique<AcGeEllipArc3d>(static_cast<const AcGeEllipArc3d&>(c));
    full->setAngles(full->startAng(), full->startAng() + AcGe::kTwoPi);
    return full;
  }
  return nullptr;
}

double segmentGap(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& q0, const AcGePoint3d& q1, double& u, double& w) {
  AcGeLineSeg3d a(p0, p1), b(q0, q1);
  if (!a.closestParams(b, u, w)) {
    u = 0.0;
    w = b.paramOf(p0);
  }
  u = std::clamp(u, 0.0, 1.0);
  w = std::clamp(w, 0.0, 1.0);
  return a.evalPoint(u).distanceTo(b.evalPoint(w));
}

void numerical(const AcGeCurve3d& a0, bool ea, const AcGeCurve3d& b0, bool eb, const AcGeTol& tol, Hits& out) {
  auto sa = standIn(a0, ea, b0.boundBlock());
  auto sb = standIn(b0, eb, a0.boundBlock());
  const AcGeCurve3d& a = sa ? *sa : a0;
  const AcGeCurve3d& b = sb ? *sb : b0;
  AcGeInterval ra = a.interval(), rb = b.interval();
  if (!ra.isBounded() || !rb.isBounded()) return;
  AcGeExtents3d box = a.boundBlock();
  box.addExt(b.boundBlock());
  double eps = 1e-4 * (box.minPoint().distanceTo(box.maxPoint()) + 1e-9);
  AcGePoint3dArray pa, pb;
  AcGeDoubleArray ta, tb;
  a.getSamplePoints(ra.lowerBound(), ra.upperBound(), eps, pa, ta);
  b.getSamplePoints(rb.lowerBound(), rb.upperBound(), eps, pb, tb);
  for (int i = 0; i + 1 < pa.length(); ++i)
    for (int j = 0; j + 1 < pb.length(); ++j) {
      double u, w;
      if (segmentGap(pa[i], pa[i + 1], pb[j], pb[j + 1], u, w) > 2.0 * eps) continue;
      double s = ta[i] + u * (ta[i + 1] - ta[i]), t = tb[j] + w * (tb[j + 1] - tb[j]);
      // Gauss–Newton on |A(s) − B(t)|².
      for (int iter = 0; iter < 50; ++iter) {
        AcGeVector3d f = a.evalPoint(s) - b.evalPoint(t), da = a.firstDeriv(s), db = b.firstDeriv(t);
        double m11 = da.dotProduct(da), m12 = -da.dotProduct(db), m22 = db.dotProduct(db);
        double r1 = -da.dotProduct(f), r2 = db.dotProduct(f);
        double det = m11 * m22 - m12 * m12;
        if (det == 0.0) break;
        double ds = (r1 * m22 - m12 * r2) / det, dt = (m11 * r2 - m12 * r1) / det;
        s = std::clamp(s + ds, ra.lowerBound(), ra.upperBound());
        t = std::clamp(t + dt, rb.lowerBound(), rb.upperBound());
        if (std::fabs(ds) + std::fabs(dt) < 1e-15) break;
      }
      AcGePoint3d p = a.evalPoint(s);
      if (p.distanceTo(b.evalPoint(t)) > tol.equalPoint() * 10.0 + 1e-9 * (1.0 + p.asVector().length())) continue;
      // Parameters on an extended line's stand-in are read on the line itself.
      double pA = asLinear(a0) && sa ? asLinear(a0)->projectedParam(p) : s;
      double pB = asLinear(b0) && sb ? asLinear(b0)->projectedParam(p) : t;
      out.push_back({p, pA, pB});
    }
}

// A space curve seen in a plane's coordinates, point by point.
class ProjectedCurve : public AcGeCurve2d {
 public:
  ProjectedCurve(const AcGeCurve3d& c, const AcGePlane& plane) : c_(c), plane_(plane) {}
  AcGe::EntityId type() const override { return AcGe::kCurve2d; }
  AcGeCurve2d* copy() const override { return new ProjectedCurve(*this); }
  void getInterval(AcGeInterval& range) const override { c_.getInterval(range); }
  AcGePoint2d evalPoint(double t) const override { return plane_.paramOf(c_.evalPoint(t)); }
  AcGeVector2d firstDeriv(double t) const override { return plane_.paramOf(c_.firstDeriv(t)); }
  AcGeVector2d secondDeriv(double t) const override { return plane_.paramOf(c_.secondDeriv(t)); }
  std::vector<double> breakParams() const override { return c_.breakParams(); }

 private:
  const AcGeCurve3d& c_;
  AcGePlane plane_;
};

std::unique_ptr<AcGeCurve2d> projectionOf(const AcGeCurve3d& c, const AcGePlane& plane, const AcGeTol& tol) {
  AcGePlane own;
  bool flat = asLinear(c) || c.type() == AcGe::kNurbCurve3d || (c.isPlanar(own, tol) && own.isParallelTo(plane, tol));
  if (flat) return std::unique_ptr<AcGeCurve2d>(c.toCurve2d(plane));
  return std::make_unique<ProjectedCurve>(c, plane);
}

void dispatch(const AcGeCurve3d& a, bool ea, const AcGeCurve3d& b, bool eb, const AcGeTol& tol, Hits& out);

// A composite curve meets the other curve piece by piece.
void compositeWith(const AcGeCompositeCurve3d& c, const AcGeCurve3d& other, bool eo, bool compositeFirst, const AcGeTol& tol, Hits& out) {
  for (int i = 0; i < c.numCurves(); ++i) {
    Hits part;
    if (compositeFirst) dispatch(*c.curveAt(i), false, other, eo, tol, part);
    else dispatch(other, eo, *c.curveAt(i), false, tol, part);
    for (AcGeCurveHit3d h : part) {
      double& p = compositeFirst ? h.paramA : h.paramB;
      p = c.globalParam(i, p);
      out.push_back(h);
    }
  }
}

void dispatch(const AcGeCurve3d& a, bool ea, const AcGeCurve3d& b, bool eb, const AcGeTol& tol, Hits& out) {
  if (a.type() == AcGe::kCompositeCrv3d) return compositeWith(static_cast<const AcGeCompositeCurve3d&>(a), b, eb, true, tol, out);
  if (b.type() == AcGe::kCompositeCrv3d) return compositeWith(static_cast<const AcGeCompositeCurve3d&>(b), a, ea, false, tol, out);
  auto la = asLinear(a), lb = asLinear(b);
  if (la && lb) return lineLine(*la, ea, *lb, eb, tol, out);
  AcGePlane pa, pb;
  bool planarA = !la && a.isPlanar(pa, tol), planarB = !lb && b.isPlanar(pb, tol);
  if (la && planarB) return holdsLine(pb, *la, tol) ? inPlane(a, ea, b, eb, pb, tol, out) : pierce(*la, ea, b, eb, pb, true, tol, out);
  if (lb && planarA) return holdsLine(pa, *lb, tol) ? inPlane(a, ea, b, eb, pa, tol, out) : pierce(*lb, eb, a, ea, pa, false, tol, out);
  if (planarA && planarB) {
    if (pa.isCoplanarTo(pb, tol)) return inPlane(a, ea, b, eb, pa, tol, out);
    if (pa.isParallelTo(pb, tol)) return;
    return acrossPlanes(a, ea, pa, b, eb, pb, tol, out);
  }
  numerical(a, ea, b, eb, tol, out);
}

}  // namespace

int curves(const AcGeCurve3d& a, bool extendA, const AcGeCurve3d& b, bool extendB, AcGeCurveHit3dArray& hits, const AcGeTol& tol) {
  return curvesWithin(a, extendA, b, extendB, hits, AcGeNumeric::meetingTolerance(a, b, tol));
}

int curvesWithin(const AcGeCurve3d& a, bool extendA, const AcGeCurve3d& b, bool extendB, AcGeCurveHit3dArray& hits,
                 const AcGeTol& tol) {
  hits.removeAll();
  Hits raw;
  dispatch(a, extendA, b, extendB, tol, raw);
  std::stable_sort(raw.begin(), raw.end(), [](const AcGeCurveHit3d& x, const AcGeCurveHit3d& y) {
    return x.paramA != y.paramA ? x.paramA < y.paramA : x.paramB < y.paramB;
  });
  for (const AcGeCurveHit3d& h : raw) {
    bool seen = false;
    for (int i = 0; i < hits.length() && !seen; ++i) seen = hits[i].point.isEqualTo(h.point, tol);
    if (!seen) hits.append(h);
  }
  return hits.length();
}

int curves(const AcGeCurve3d& a, bool extendA, const AcGeCurve3d& b, bool extendB, AcGePoint3dArray& points, const AcGeTol& tol) {
  AcGeCurveHit3dArray hits;
  curves(a, extendA, b, extendB, hits, tol);
  points.removeAll();
  for (int i = 0; i < hits.length(); ++i) points.append(hits[i].point);
  return points.length();
}

int projected(const AcGeCurve3d& a, bool extendA, const AcGeCurve3d& b, bool extendB, const AcGePlane& plane, AcGeCurveHit3dArray& hits,
              const AcGeTol& tol) {
  hits.removeAll();
  const AcGeTol near = AcGeNumeric::meetingTolerance(a, b, tol);
  std::unique_ptr<AcGeCurve2d> a2 = projectionOf(a, plane, near), b2 = projectionOf(b, plane, near);
  // A line along the normal is seen as a point.
  for (const AcGeCurve2d* c : {a2.get(), b2.get()})
    if (c->isKindOf(AcGe::kLinearEnt2d) && c->firstDeriv(0.0).isZeroLength(near)) return 0;
  AcGeCurveHit2dArray flat;
  curves(*a2, extendA, *b2, extendB, flat, near);
  for (int i = 0; i < flat.length(); ++i) hits.append({a.evalPoint(flat[i].paramA), flat[i].paramA, flat[i].paramB});
  return hits.length();
}

}  // namespace AcGeIntersect
