#include "ge/intersect2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ge/carrier_intersect.h"
#include "ge/circarc2d.h"
#include "ge/compositeCurve2d.h"
#include "ge/curve_numeric.h"
#include "ge/ellipArc2d.h"
#include "ge/linear_ent2d.h"

namespace AcGeIntersect {
namespace {

using Hits = std::vector<AcGeCurveHit2d>;

const AcGeLinearEnt2d* asLinear(const AcGeCurve2d& c) {
  return c.isKindOf(AcGe::kLinearEnt2d) ? static_cast<const AcGeLinearEnt2d*>(&c) : nullptr;
}
const AcGeCircArc2d* asArc(const AcGeCurve2d& c) { return c.type() == AcGe::kCircArc2d ? static_cast<const AcGeCircArc2d*>(&c) : nullptr; }
const AcGeEllipArc2d* asEllipse(const AcGeCurve2d& c) {
  return c.type() == AcGe::kEllipArc2d ? static_cast<const AcGeEllipArc2d*>(&c) : nullptr;
}
const AcGeCompositeCurve2d* asComposite(const AcGeCurve2d& c) {
  return c.type() == AcGe::kCompositeCrv2d ? static_cast<const AcGeCompositeCurve2d*>(&c) : nullptr;
}

bool hasImplicitCarrier(const AcGeCurve2d& c) { return asLinear(c) || asArc(c) || asEllipse(c); }

// Parameter of a point on the curve's carrier (no bounds applied).
double carrierParam(const AcGeCurve2d& c, const AcGePoint2d& p, const AcGeTol& tol) {
  if (auto l = asLinear(c)) return l->projectedParam(p);
  if (auto a = asArc(c)) return a->angleParam(p);
  if (auto e = asEllipse(c)) return e->angleParam(p);
  return c.paramOf(p, tol);
}

// Distance from a point to the carrier (for the ellipse, to first order).
double carrierDistance(const AcGeCurve2d& c, const AcGePoint2d& p) {
  if (auto l = asLinear(c)) {
    AcGeVector2d d = l->direction();
    return std::fabs(d.x * (p.y - l->pointOnLine().y) - d.y * (p.x - l->pointOnLine().x));
  }
  if (auto a = asArc(c)) return std::fabs(p.distanceTo(a->center()) - a->radius());
  if (auto e = asEllipse(c)) {
    AcGeVector2d u = p - e->center();
    double x = u.dotProduct(e->majorAxis()), y = u.dotProduct(e->minorAxis());
    double ga = e->majorRadius() * e->majorRadius(), gb = e->minorRadius() * e->minorRadius();
    double grad = 2.0 * std::hypot(x / ga, y / gb);
    return grad > 0.0 ? std::fabs(e->implicitValue(p)) / grad : p.distanceTo(e->center());
  }
  return c.distanceTo(p);
}

// A signed function of the point that vanishes on the carrier.
double carrierValue(const AcGeCurve2d& c, const AcGePoint2d& p) {
  if (auto l = asLinear(c)) {
    AcGeVector2d d = l->direction();
    return d.x * (p.y - l->pointOnLine().y) - d.y * (p.x - l->pointOnLine().x);
  }
  if (auto a = asArc(c)) return p.distanceTo(a->center()) - a->radius();
  return asEllipse(c)->implicitValue(p);
}

bool inRange(const AcGeCurve2d& c, bool extend, double param, const AcGeTol& tol) {
  if (extend && isExtendable(c)) return true;
  if (auto l = asLinear(c)) return l->containsParam(param, tol);
  if (auto a = asArc(c)) return a->containsParam(param, tol);
  if (auto e = asEllipse(c)) return e->containsParam(param, tol);
  return c.interval().contains(param);
}

// Angles just short of a full turn past the start are the start itself.
double snapParam(const AcGeCurve2d& c, double param, const AcGeTol& tol) {
  double start, radius;
  if (auto a = asArc(c)) {
    start = a->startAng();
    radius = a->radius();
  } else if (auto e = asEllipse(c)) {
    start = e->startAng();
    radius = e->majorRadius();
  } else {
    return param;
  }
  double slack = radius > 0.0 ? tol.equalPoint() / radius : 0.0;
  return param >= start + AcGe::kTwoPi - slack ? start : param;
}

void keep(const AcGeCurve2d& a, bool extendA, const AcGeCurve2d& b, bool extendB, const AcGePoint2d& p, double ta, double tb,
          const AcGeTol& tol, Hits& out) {
  ta = snapParam(a, ta, tol);
  tb = snapParam(b, tb, tol);
  if (inRange(a, extendA, ta, tol) && inRange(b, extendB, tb, tol)) out.push_back({p, ta, tb});
}

// Two curves on one carrier: the ends of each that the other holds (a
// closed curve has none).
void sharedCarrier(const AcGeCurve2d& a, bool ea, const AcGeCurve2d& b, bool eb, const AcGeTol& tol, Hits& out) {
  auto keepEnd = [&](const AcGePoint2d& p) { keep(a, ea, b, eb, p, carrierParam(a, p, tol), carrierParam(b, p, tol), tol, out); };
  for (int side = 0; side < 2; ++side) {
    const AcGeCurve2d& own = side == 0 ? a : b;
    if ((side == 0 ? ea : eb) || own.isClosed(tol)) continue;
    AcGePoint2d p;
    if (own.hasStartPoint(p)) keepEnd(p);
    if (own.hasEndPoint(p)) keepEnd(p);
  }
}

void lineLine(const AcGeLinearEnt2d& a, bool ea, const AcGeLinearEnt2d& b, bool eb, const AcGeTol& tol, Hits& out) {
  double t, s;
  if (AcGeCarrier::lineLine(a.pointOnLine(), a.firstDeriv(0), b.pointOnLine(), b.firstDeriv(0), t, s, tol))
    return keep(a, ea, b, eb, a.evalPoint(t), t, s, tol, out);
  if (a.isColinearTo(b, tol)) sharedCarrier(a, ea, b, eb, tol, out);
}

void lineArc(const AcGeLinearEnt2d& l, bool el, const AcGeCircArc2d& c, bool ec, const AcGeTol& tol, Hits& out) {
  double t[2];
  int n = AcGeCarrier::lineCircle(l.pointOnLine(), l.firstDeriv(0), c.center(), c.radius(), t, tol);
  for (int i = 0; i < n; ++i) {
    AcGePoint2d p = l.evalPoint(t[i]);
    keep(l, el, c, ec, p, t[i], c.angleParam(p), tol, out);
  }
}

void arcArc(const AcGeCircArc2d& a, bool ea, const AcGeCircArc2d& b, bool eb, const AcGeTol& tol, Hits& out) {
  AcGePoint2d p[2];
  int n = AcGeCarrier::circleCircle(a.center(), a.radius(), b.center(), b.radius(), p, tol);
  if (n == 0 && a.center().isEqualTo(b.center(), tol) && std::fabs(a.radius() - b.radius()) <= tol.equalPoint())
    return sharedCarrier(a, ea, b, eb, tol, out);
  for (int i = 0; i < n; ++i) keep(a, ea, b, eb, p[i], a.angleParam(p[i]), b.angleParam(p[i]), tol, out);
}

void lineEllipse(const AcGeLinearEnt2d& l, bool el, const AcGeEllipArc2d& e, bool ee, const AcGeTol& tol, Hits& out) {
  double t[2];
  int n = e.lineParams(l.pointOnLine(), l.firstDeriv(0), t, tol);
  for (int i = 0; i < n; ++i) {
    AcGePoint2d p = l.evalPoint(t[i]);
    keep(l, el, e, ee, p, t[i], e.angleParam(p), tol, out);
  }
}

// The parameter range of b to search: its full turn when extended.
void searchRange(const AcGeCurve2d& b, bool extendB, double& lo, double& hi) {
  AcGeInterval r = b.interval();
  lo = r.lowerBound();
  hi = r.upperBound();
  if (extendB && (asArc(b) || asEllipse(b))) hi = lo + AcGe::kTwoPi;
}

// Bisection of a sign change of g on [lo, hi] down to rounding.
template <class F>
double bisect(const F& g, double lo, double hi) {
  double glo = g(lo);
  for (int i = 0; i < 200 && hi - lo > 1e-15 * (1.0 + std::fabs(lo)); ++i) {
    double m = 0.5 * (lo + hi);
    double gm = g(m);
    if (gm == 0.0) return m;
    if ((gm < 0.0) == (glo < 0.0)) {
      lo = m;
      glo = gm;
    } else {
      hi = m;
    }
  }
  return 0.5 * (lo + hi);
}

// Golden-section search for the minimum of |g| on [lo, hi].
template <class F>
double minimiseAbs(const F& g, double lo, double hi) {
  const double r = 0.5 * (std::sqrt(5.0) - 1.0);
  double x1 = hi - r * (hi - lo), x2 = lo + r * (hi - lo);
  double f1 = std::fabs(g(x1)), f2 = std::fabs(g(x2));
  for (int i = 0; i < 200 && hi - lo > 1e-15 * (1.0 + std::fabs(lo)); ++i) {
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - r * (hi - lo);
      f1 = std::fabs(g(x1));
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + r * (hi - lo);
      f2 = std::fabs(g(x2));
    }
  }
  return 0.5 * (lo + hi);
}

// Roots of a's implicit form along b: sign changes, and touching points
// where the value dips to zero without changing sign.
void implicitAlong(const AcGeCurve2d& a, bool ea, const AcGeCurve2d& b, bool eb, bool swapped, const AcGeTol& tol, Hits& out) {
  double lo, hi;
  searchRange(b, eb, lo, hi);
  std::vector<double> grid = AcGeNumeric::spanGrid(b.breakParams(), lo, hi, 64);
  auto g = [&](double t) { return carrierValue(a, b.evalPoint(t)); };
  std::vector<double> v(grid.size());
  for (size_t i = 0; i < grid.size(); ++i) v[i] = g(grid[i]);
  std::vector<double> roots;
  for (size_t i = 0; i < grid.size(); ++i) {
    if (v[i] == 0.0) roots.push_back(grid[i]);
    if (i + 1 < grid.size() && v[i] != 0.0 && v[i + 1] != 0.0 && (v[i] < 0.0) != (v[i + 1] < 0.0))
      roots.push_back(bisect(g, grid[i], grid[i + 1]));
    bool dip = i > 0 && i + 1 < grid.size() && std::fabs(v[i]) <= std::fabs(v[i - 1]) && std::fabs(v[i]) <= std::fabs(v[i + 1]) &&
               (v[i - 1] < 0.0) == (v[i] < 0.0) && (v[i + 1] < 0.0) == (v[i] < 0.0);
    if (dip) {
      double t = minimiseAbs(g, grid[i - 1], grid[i + 1]);
      if (carrierDistance(a, b.evalPoint(t)) <= tol.equalPoint()) roots.push_back(t);
    }
  }
  for (double tb : roots) {
    AcGePoint2d p = b.evalPoint(tb);
    if (carrierDistance(a, p) > tol.equalPoint() * 10.0 + 1e-9 * (1.0 + p.asVector().length())) continue;
    double ta = carrierParam(a, p, tol);
    if (swapped) keep(b, eb, a, ea, p, tb, ta, tol, out);
    else keep(a, ea, b, eb, p, ta, tb, tol, out);
  }
}

// Two curves without implicit forms: crossings of fine polylines, refined by
// Newton steps on A(s) − B(t) = 0.
void parametricPair(const AcGeCurve2d& a, const AcGeCurve2d& b, const AcGeTol& tol, Hits& out) {
  AcGeInterval ra = a.interval(), rb = b.interval();
  AcGeExtents2d box = a.boundBlock();
  box.addExt(b.boundBlock());
  double size = box.isValid() ? box.minPoint().distanceTo(box.maxPoint()) : 1.0;
  double eps = 1e-4 * (size + 1e-9);
  AcGePoint2dArray pa, pb;
  AcGeDoubleArray ta, tb;
  a.getSamplePoints(ra.lowerBound(), ra.upperBound(), eps, pa, ta);
  b.getSamplePoints(rb.lowerBound(), rb.upperBound(), eps, pb, tb);
  for (int i = 0; i + 1 < pa.length(); ++i) {
    AcGeExtents2d ea(pa[i], pa[i + 1]);
    for (int j = 0; j + 1 < pb.length(); ++j) {
      if (!ea.intersects(AcGeExtents2d(pb[j], pb[j + 1]), 2.0 * eps)) continue;
      double u, w;
      if (!AcGeCarrier::lineLine(pa[i], pa[i + 1] - pa[i], pb[j], pb[j + 1] - pb[j], u, w, tol)) continue;
      if (u < -0.5 || u > 1.5 || w < -0.5 || w > 1.5) continue;
      double s = ta[i] + std::clamp(u, 0.0, 1.0) * (ta[i + 1] - ta[i]);
      double t = tb[j] + std::clamp(w, 0.0, 1.0) * (tb[j + 1] - tb[j]);
      for (int iter = 0; iter < 50; ++iter) {
        AcGeVector2d f = a.evalPoint(s) - b.evalPoint(t);
        AcGeVector2d da = a.firstDeriv(s), db = b.firstDeriv(t);
        double det = -da.x * db.y + da.y * db.x;
        if (det == 0.0) break;
        double ds = (-f.x * -db.y + db.x * -f.y) / det;
        double dt = (da.x * -f.y - da.y * -f.x) / det;
        s = std::clamp(s + ds, ra.lowerBound(), ra.upperBound());
        t = std::clamp(t + dt, rb.lowerBound(), rb.upperBound());
        if (std::fabs(ds) + std::fabs(dt) < 1e-15) break;
      }
      AcGePoint2d p = a.evalPoint(s);
      if (p.distanceTo(b.evalPoint(t)) <= tol.equalPoint() * 10.0 + 1e-9 * (1.0 + p.asVector().length())) out.push_back({p, s, t});
    }
  }
}

void dispatch(const AcGeCurve2d& a, bool ea, const AcGeCurve2d& b, bool eb, const AcGeTol& tol, Hits& out);

// A composite curve meets the other curve piece by piece.
void compositeWith(const AcGeCompositeCurve2d& c, const AcGeCurve2d& other, bool eo, bool compositeFirst, const AcGeTol& tol, Hits& out) {
  for (int i = 0; i < c.numCurves(); ++i) {
    Hits part;
    if (compositeFirst) dispatch(*c.curveAt(i), false, other, eo, tol, part);
    else dispatch(other, eo, *c.curveAt(i), false, tol, part);
    for (AcGeCurveHit2d h : part) {
      (compositeFirst ? h.paramA : h.paramB) = c.globalParam(i, compositeFirst ? h.paramA : h.paramB);
      out.push_back(h);
    }
  }
}

void dispatch(const AcGeCurve2d& a, bool ea, const AcGeCurve2d& b, bool eb, const AcGeTol& tol, Hits& out) {
  if (auto c = asComposite(a)) return compositeWith(*c, b, eb, true, tol, out);
  if (auto c = asComposite(b)) return compositeWith(*c, a, ea, false, tol, out);
  auto la = asLinear(a), lb = asLinear(b);
  auto ca = asArc(a), cb = asArc(b);
  auto xa = asEllipse(a), xb = asEllipse(b);
  if (la && lb) return lineLine(*la, ea, *lb, eb, tol, out);
  if (ca && cb) return arcArc(*ca, ea, *cb, eb, tol, out);
  if (la && cb) return lineArc(*la, ea, *cb, eb, tol, out);
  if (la && xb) return lineEllipse(*la, ea, *xb, eb, tol, out);
  if ((ca || xa) && lb) {
    Hits swapped;
    dispatch(b, eb, a, ea, tol, swapped);
    for (const AcGeCurveHit2d& h : swapped) out.push_back({h.point, h.paramB, h.paramA});
    return;
  }
  // What is left: arcs and ellipses with each other, and splines; a line's
  // extension is unbounded, so a line always takes the implicit role.
  if (hasImplicitCarrier(a)) return implicitAlong(a, ea, b, eb, false, tol, out);
  if (hasImplicitCarrier(b)) return implicitAlong(b, eb, a, ea, true, tol, out);
  parametricPair(a, b, tol, out);
}

void sortAndMerge(Hits& hits, const AcGeTol& tol) {
  std::stable_sort(hits.begin(), hits.end(), [](const AcGeCurveHit2d& x, const AcGeCurveHit2d& y) {
    return x.paramA != y.paramA ? x.paramA < y.paramA : x.paramB < y.paramB;
  });
  Hits kept;
  for (const AcGeCurveHit2d& h : hits) {
    bool seen = std::any_of(kept.begin(), kept.end(), [&](const AcGeCurveHit2d& k) { return k.point.isEqualTo(h.point, tol); });
    if (!seen) kept.push_back(h);
  }
  hits.swap(kept);
}

}  // namespace

bool isExtendable(const AcGeCurve2d& c) { return asLinear(c) || asArc(c) || asEllipse(c); }

int curves(const AcGeCurve2d& a, bool extendA, const AcGeCurve2d& b, bool extendB, AcGeCurveHit2dArray& hits, const AcGeTol& tol) {
  hits.removeAll();
  const AcGeTol near = AcGeNumeric::meetingTolerance(a, b, tol);
  Hits raw;
  dispatch(a, extendA, b, extendB, near, raw);
  sortAndMerge(raw, near);
  for (const AcGeCurveHit2d& h : raw) hits.append(h);
  return hits.length();
}

int curves(const AcGeCurve2d& a, bool extendA, const AcGeCurve2d& b, bool extendB, AcGePoint2dArray& points, const AcGeTol& tol) {
  AcGeCurveHit2dArray hits;
  curves(a, extendA, b, extendB, hits, tol);
  points.removeAll();
  for (int i = 0; i < hits.length(); ++i) points.append(hits[i].point);
  return points.length();
}

bool firstTwo(const AcGeCurve2d& a, const AcGeCurve2d& b, int& count, AcGePoint2d& p1, AcGePoint2d& p2, const AcGeTol& tol) {
  AcGePoint2dArray pts;
  count = std::min(curves(a, false, b, false, pts, tol), 2);
  if (count > 0) p1 = pts[0];
  if (count > 1) p2 = pts[1];
  return count > 0;
}

bool onCurve(const AcGeCurve2d& c, bool extend, const AcGePoint2d& point, double& param, const AcGeTol& tol) {
  const AcGeTol near = AcGeNumeric::roundedTolerance(
      tol, AcGeNumeric::coordinateRounding(c) + AcGeNumeric::kCoordinateRounding * point.asVector().length());
  if (extend && isExtendable(c)) {
    if (carrierDistance(c, point) > near.equalPoint()) return false;
    param = snapParam(c, carrierParam(c, point, near), near);
    return true;
  }
  return c.isOn(point, param, near);
}

}  // namespace AcGeIntersect
