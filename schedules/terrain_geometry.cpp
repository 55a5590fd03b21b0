/*
 * Tests points against triangles in plan and finds heights on them. ElevationInTriangle solves the
 * plane equation where it can; otherwise it draws a line from each corner through the point, lets
 * MeetEdge and EdgeHeight fix the far end, and averages what InterpolateOnLine gives. Flat drops Z
 * first, so the heights travel beside the points as separate numbers.
 */
#include "schedules/terrain_geometry.h"

#include <cmath>
#include <optional>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

AcGePoint3d Flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

double PlanAngle(const AcGePoint3d& from, const AcGePoint3d& to) { return std::atan2(to.y - from.y, to.x - from.x); }

// The smaller angle between two atan2 directions: 170° and −170° differ by 340°, which becomes
// 20°.
double Turn(double a, double b) {
  const double d = std::fabs(a - b);
  return d > kPi ? kTwoPi - d : d;
}

// The line through p and `from`, extended, meeting the edge a–b (not extended), in plan.
std::optional<AcGePoint3d> MeetEdge(const AcGePoint3d& p, const AcGePoint3d& from, const AcGePoint3d& a,
                                    const AcGePoint3d& b) {
  const double dx = from.x - p.x, dy = from.y - p.y, ex = b.x - a.x, ey = b.y - a.y;
  const double den = dx * ey - dy * ex;
  if (std::fabs(den) <= 1e-12) return std::nullopt;
  // u runs from 0 at a to 1 at b; the small slack keeps a hit on an end from being lost to
  // rounding.
  const double u = ((a.x - p.x) * dy - (a.y - p.y) * dx) / den;
  if (u < -1e-10 || u > 1 + 1e-10) return std::nullopt;
  return AcGePoint3d(a.x + ex * u, a.y + ey * u, 0);
}

// The height at m on the edge a–b.
double EdgeHeight(const AcGePoint3d& a, double za, const AcGePoint3d& b, double zb, const AcGePoint3d& m) {
  if (m.isEqualTo(a)) return za;
  if (m.isEqualTo(b)) return zb;
  return za + (zb - za) * a.distanceTo(m) / a.distanceTo(b);
}

}  // namespace

bool IsPointInTriangle(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  const AcGePoint3d q = Flat(p), fa = Flat(a), fb = Flat(b), fc = Flat(c);
  // At a corner the direction to it is undefined; the corner belongs to the triangle.
  if (q.isEqualTo(fa) || q.isEqualTo(fb) || q.isEqualTo(fc)) return true;
  const double alpha = PlanAngle(q, fa), beta = PlanAngle(q, fb), gamma = PlanAngle(q, fc);
  // From outside, the largest of the three angles equals the sum of the other two, so the total
  // stays below 2π.
  return std::fabs(Turn(alpha, beta) + Turn(beta, gamma) + Turn(gamma, alpha) - kTwoPi) < 1e-5;
}

double InterpolateOnLine(const AcGePoint3d& s, double zs, const AcGePoint3d& t, double zt, const AcGePoint3d& p) {
  // With s at 0 (height 10) and t at 4 (height 20), p at 1 gives 12.5 and p at −1 gives 20 − 10 ×
  // 5 / 4 = 7.5.
  const double ps = p.distanceTo(s), pt = p.distanceTo(t), st = s.distanceTo(t);
  const bool same = s.isEqualTo(t);
  // s between p and t: measured from t; otherwise from s.
  if (ps + st == pt) return same ? zt : zt + (zs - zt) * pt / st;
  return same ? zs : zs + (zt - zs) * ps / st;
}

double ElevationInTriangle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, const AcGePoint3d& p) {
  const AcGeVector3d normal = (b - a).crossProduct(c - a);
  // A vertical plane has normal.z near 0, which the division cannot take; the limit grows with the
  // normal's length, so large triangles are judged alike.
  if (std::fabs(normal.z) > 1e-12 * std::max(1.0, normal.length()))
    return a.z - (normal.x * (p.x - a.x) + normal.y * (p.y - a.y)) / normal.z;
  const AcGePoint3d q = Flat(p), fa = Flat(a), fb = Flat(b), fc = Flat(c);
  if (q.isEqualTo(fa)) return a.z;
  if (q.isEqualTo(fb)) return b.z;
  if (q.isEqualTo(fc)) return c.z;
  double sum = 0;
  int estimates = 0;
  const struct {
    const AcGePoint3d& corner;
    double zCorner;
    const AcGePoint3d& from;
    double zFrom;
    const AcGePoint3d& to;
    double zTo;
  } lines[] = {{fc, c.z, fa, a.z, fb, b.z}, {fb, b.z, fa, a.z, fc, c.z}, {fa, a.z, fb, b.z, fc, c.z}};
  for (const auto& line : lines) {
    const auto m = MeetEdge(q, line.corner, line.from, line.to);
    if (!m) continue;
    sum += InterpolateOnLine(line.corner, line.zCorner, *m, EdgeHeight(line.from, line.zFrom, line.to, line.zTo, *m), q);
    ++estimates;
  }
  return estimates ? sum / estimates : 0;
}
