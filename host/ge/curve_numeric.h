#pragma once
// Numerical building blocks shared by 2D and 3D curves: sampling by chordal
// deviation, closest point, arc length. They see a curve only through
// evalPoint, firstDeriv and secondDeriv, so every curve kind can use them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "ge/arrays.h"
#include "ge/interval.h"

namespace AcGeNumeric {

// How many times one integration splits a piece in two at most; a smooth
// integrand meets its tolerance after a few.
inline constexpr int kMaxIntegrationSplits = 1024;

// Adaptive Gauss–Legendre quadrature of f over [a, b]: f is evaluated at
// most 10 × (2 × kMaxIntegrationSplits + 1) + 5 times, whatever it is.
double integrate(const std::function<double(double)>& f, double a, double b, double absTol);

// Calls f(t) for each parameter splitting [a, b], in order from a to b: the
// breaks inside it (span ends of the curve, where it may turn sharply) and
// `perSpan` equal steps within each span.
template <class F>
void eachSpanParam(const std::vector<double>& breaks, double a, double b, int perSpan, F&& f) {
  f(a);
  double start = a;
  const auto span = [&](double end) {
    for (int k = 1; k <= perSpan; ++k) f(k == perSpan ? end : start + (end - start) * k / perSpan);
    start = end;
  };
  for (double t : breaks)
    if (t > a && t < b) span(t);
  span(b);
}

// Those parameters as a list.
std::vector<double> spanGrid(const std::vector<double>& breaks, double a, double b, int perSpan);

template <class Pt>
double distanceToChord(const Pt& p, const Pt& a, const Pt& b) {
  auto ab = b - a;
  double len2 = ab.lengthSqrd();
  if (len2 == 0.0) return p.distanceTo(a);
  double t = std::clamp((p - a).dotProduct(ab) / len2, 0.0, 1.0);
  return p.distanceTo(a + ab * t);
}

template <class Curve, class Pt>
void refineSamples(const Curve& c, double t0, const Pt& p0, double t1, const Pt& p1, double eps, int depth,
                   std::vector<double>& params, std::vector<Pt>& points) {
  double tm = 0.5 * (t0 + t1);
  Pt pm = c.evalPoint(tm);
  if (depth < 24 && distanceToChord(pm, p0, p1) > eps) {
    refineSamples(c, t0, p0, tm, pm, eps, depth + 1, params, points);
    refineSamples(c, tm, pm, t1, p1, eps, depth + 1, params, points);
    return;
  }
  params.push_back(t1);
  points.push_back(p1);
}

// Points along the curve over the grid's range whose chords stay within eps
// of the curve; the first and last grid parameters are always included.
template <class Curve, class Pt>
void sampleByDeviation(const Curve& c, const std::vector<double>& grid, double eps, std::vector<double>& params,
                       std::vector<Pt>& points) {
  params.clear();
  points.clear();
  if (grid.empty()) return;
  Pt prev = c.evalPoint(grid.front());
  params.push_back(grid.front());
  points.push_back(prev);
  for (size_t i = 1; i < grid.size(); ++i) {
    Pt next = c.evalPoint(grid[i]);
    refineSamples(c, grid[i - 1], prev, grid[i], next, eps, 0, params, points);
    prev = next;
  }
}

// Root of g(t) = (C(t) − p)·C'(t) in [lo, hi] where g changes sign, by Newton
// steps kept inside the bracket (bisection when a step leaves it).
template <class Curve, class Pt>
double footParam(const Curve& c, const Pt& p, double lo, double hi) {
  auto g = [&](double t) { return (c.evalPoint(t) - p).dotProduct(c.firstDeriv(t)); };
  double glo = g(lo);
  double t = 0.5 * (lo + hi);
  for (int iter = 0; iter < 100; ++iter) {
    auto d1 = c.firstDeriv(t);
    double gt = (c.evalPoint(t) - p).dotProduct(d1);
    if (gt == 0.0) return t;
    if ((gt < 0.0) == (glo < 0.0)) lo = t; else hi = t;
    double dg = d1.dotProduct(d1) + (c.evalPoint(t) - p).dotProduct(c.secondDeriv(t));
    double tn = dg > 0.0 ? t - gt / dg : 0.5 * (lo + hi);
    if (!(tn > lo && tn < hi)) tn = 0.5 * (lo + hi);
    if (std::fabs(tn - t) <= 1e-15 * (1.0 + std::fabs(t))) return tn;
    t = tn;
  }
  return t;
}

// The parameter of the curve point nearest p, searched over the grid's range.
template <class Curve, class Pt>
double closestParam(const Curve& c, const Pt& p, const std::vector<double>& grid) {
  size_t n = grid.size();
  std::vector<double> d(n);
  for (size_t i = 0; i < n; ++i) d[i] = (c.evalPoint(grid[i]) - p).lengthSqrd();
  double bestT = grid[0], bestD = d[0];
  auto consider = [&](double t) {
    double dt = (c.evalPoint(t) - p).lengthSqrd();
    if (dt < bestD) {
      bestD = dt;
      bestT = t;
    }
  };
  for (size_t i = 0; i < n; ++i) {
    bool localMin = (i == 0 || d[i] <= d[i - 1]) && (i + 1 == n || d[i] <= d[i + 1]);
    if (!localMin) continue;
    consider(grid[i]);
    double lo = grid[i == 0 ? 0 : i - 1], hi = grid[i + 1 == n ? n - 1 : i + 1];
    auto g = [&](double t) { return (c.evalPoint(t) - p).dotProduct(c.firstDeriv(t)); };
    // Each side of the sample may hold the foot of the perpendicular.
    if (i > 0 && g(lo) < 0.0 && g(grid[i]) > 0.0) consider(footParam(c, p, lo, grid[i]));
    if (i + 1 < n && g(grid[i]) < 0.0 && g(hi) > 0.0) consider(footParam(c, p, grid[i], hi));
  }
  return bestT;
}

// How large a curve is over [a, b] and how far it stands from the origin:
// the farthest of its points at the span grid's parameters (four a span)
// from the first, and how far the first and the last lie from the origin.
// Walked without a list, as it is worked out for every pair of curves met.
template <class Curve>
double sizeAndPlace(const Curve& c, double a, double b) {
  const auto start = c.evalPoint(a);
  double reach = 0.0;
  eachSpanParam(c.breakParams(), a, b, 4, [&](double t) { reach = std::fmax(reach, c.evalPoint(t).distanceTo(start)); });
  return reach + start.asVector().length() + c.evalPoint(b).asVector().length();
}

// How finely, as a share of a curve's size and place (see sizeAndPlace),
// what is worked out from its coordinates can be known: its points, and its
// derivatives, sums of its points times derivatives of its basis, round to
// the last bits of its coordinates, so that a curve far from the origin has
// points and speeds as coarse as its coordinates there, and one of no length
// speeds of a few of those bits instead of none. Halves of a length asked to
// agree more closely than that never do, and would split until the
// integration's bound of work is spent; points of two curves asked to lie
// closer than that miss each other where the curves cross.
inline constexpr double kCoordinateRounding = 16 * std::numeric_limits<double>::epsilon();

// How coarsely the rounding of a curve's coordinates lets its points be
// known: kCoordinateRounding of its size and place over its interval, or,
// past an end it does not have (a ray's, a line's), over a unit of its
// parameter from the end it has (or from 0).
template <class Curve>
double coordinateRounding(const Curve& c) {
  const AcGeInterval r = c.interval();
  const double from = r.isBoundedBelow() ? r.lowerBound() : r.isBoundedAbove() ? r.upperBound() - 1.0 : 0.0;
  const double to = r.isBoundedAbove() ? r.upperBound() : from + 1.0;
  return kCoordinateRounding * sizeAndPlace(c, from, to);
}

// The caller's tolerance with a point tolerance no finer than `rounding`
// (see coordinateRounding): points that lie apart by no more than the
// rounding of the coordinates they were worked out from are one, wherever
// they stand.
inline AcGeTol roundedTolerance(const AcGeTol& tol, double rounding) {
  return AcGeTol(std::fmax(tol.equalPoint(), rounding), tol.equalVector());
}

// The tolerance two curves are met within: the caller's, or the rounding of
// both curves' coordinates where that is coarser, so that curves that cross
// at the origin are found to cross wherever a drawing places them.
template <class Curve>
AcGeTol meetingTolerance(const Curve& a, const Curve& b, const AcGeTol& tol) {
  return roundedTolerance(tol, coordinateRounding(a) + coordinateRounding(b));
}

// Arc length between two parameters (either order), span by span: within the
// caller's tolerance, or as close as the rounding of the curve's coordinates
// lets its speed be known, whichever is coarser.
template <class Curve>
double lengthBetween(const Curve& c, double from, double to, double tol) {
  const double a = std::fmin(from, to), b = std::fmax(from, to);
  std::vector<double> grid = spanGrid(c.breakParams(), a, b, 4);
  const double pieceTol = std::fmax(tol * 1e-2, kCoordinateRounding * sizeAndPlace(c, a, b));
  double total = 0.0;
  for (size_t i = 1; i < grid.size(); ++i)
    total += integrate([&c](double t) { return c.firstDeriv(t).length(); }, grid[i - 1], grid[i], pieceTol);
  return total;
}

// The parameter at a signed distance along the curve from a datum: Newton
// steps on s(t) − len (s' = |C'|), bracketed by the interval.
template <class Curve>
double paramAtLength(const Curve& c, double datum, double len, double tol) {
  AcGeInterval r = c.interval();
  double lo = len >= 0.0 ? datum : r.lowerBound();
  double hi = len >= 0.0 ? r.upperBound() : datum;
  double t = datum;
  for (int iter = 0; iter < 60; ++iter) {
    double s = (t >= datum ? 1.0 : -1.0) * c.length(datum, t, tol) - len;
    if (std::fabs(s) <= tol) return t;
    if (s > 0.0) hi = t; else lo = t;
    double speed = c.firstDeriv(t).length();
    double tn = speed > 0.0 ? t - s / speed : 0.5 * (lo + hi);
    if (!(tn > lo && tn < hi)) tn = 0.5 * (lo + hi);
    if (!std::isfinite(tn)) return t;
    t = tn;
  }
  return t;
}

// The chordal deviation within which samples bound the curve over [a, b]: a
// millionth of the curve's reach (how far its coarse samples lie from its
// start) and of how far its ends lie from the origin. It follows the curve,
// so that a curve reaching far from ends near the origin is not refined
// sample by sample across the whole reach.
template <class Curve>
double boundingDeviation(const Curve& c, double a, double b) {
  return 1e-6 * (1.0 + sizeAndPlace(c, a, b));
}

// Sample points by chordal deviation from `from` to `to` (either order),
// into the host's arrays.
template <class Curve, class Pt>
void samplePoints(const Curve& c, double from, double to, double eps, AcArray<Pt>& points, AcGeDoubleArray& params) {
  points.removeAll();
  params.removeAll();
  std::vector<double> ts;
  std::vector<Pt> ps;
  sampleByDeviation(c, spanGrid(c.breakParams(), std::fmin(from, to), std::fmax(from, to), 4), eps, ts, ps);
  if (from > to) {
    std::reverse(ts.begin(), ts.end());
    std::reverse(ps.begin(), ps.end());
  }
  for (size_t i = 0; i < ts.size(); ++i) {
    params.append(ts[i]);
    points.append(ps[i]);
  }
}

}  // namespace AcGeNumeric
