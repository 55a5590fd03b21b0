/*
 * Computes road corners, intersections and point tests in the XY plane, without touching the
 * drawing or keeping any state. Most results rest on the cross product, whose sign tells the side
 * and whose size tells how far two directions are from parallel. FilletCorner joins several of the
 * helpers: it offsets both lines, intersects them for the centre and drops that centre back onto
 * the lines. The two outline tests share ArcCentre, one to break arcs into chords and the other to
 * measure angles along them.
 */
#include "roads/model/RoadGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/turns.h"
#include "ge/tolerance.h"

namespace {

constexpr double kTiny = 1e-12;

double Cross(const AcGeVector3d& u, const AcGeVector3d& v) { return u.x * v.y - u.y * v.x; }

AcGePoint3d Flat(double x, double y) { return AcGePoint3d(x, y, 0.0); }

// The points of the span from a to b with the bulge, a included and b left out; arcs in steps of at most 1/64
// of a full turn.
void AppendSpan(const AcGePoint3d& a, const AcGePoint3d& b, double bulge, AcArray<AcGePoint3d>& out) {
  out.append(a);
  // Straight spans and spans without length stop here, before ArcCentre would divide by the chord
  // or by the sine of the sweep.
  if (std::fabs(bulge) <= 1e-6 || a.distanceTo(b) < kTiny) return;
  const double sweep = 4.0 * std::atan(bulge);
  const AcGePoint3d centre = ArcCentre(a, b, bulge);
  const double radius = centre.distanceTo(a);
  const double start = std::atan2(a.y - centre.y, a.x - centre.x);
  // A half circle (bulge 1) gives 32 steps, so 31 points follow a. The minimum of 2 keeps at least
  // one point on the arc itself, and a negative sweep makes the loop run clockwise.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (2.0 * std::numbers::pi / 64.0))));
  for (int i = 1; i < steps; ++i) {
    const double angle = start + sweep * i / steps;
    out.append(Flat(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)));
  }
}

}  // namespace

AcGePoint3d ArcCentre(const AcGePoint3d& a, const AcGePoint3d& b, double bulge) {
  const double chord = std::hypot(b.x - a.x, b.y - a.y);
  const double sweep = 4.0 * std::atan(bulge);
  // Half the sweep and half the chord form a right triangle with the radius, so a and b must
  // differ. From (1, 0) to (0, 1) with bulge 0.4142 the sweep is a quarter turn, the radius 1 and
  // the centre (0, 0).
  const double radius = chord / (2.0 * std::sin(std::fabs(sweep) / 2.0));
  // Left of a → b for a counter-clockwise arc, right for a clockwise one; the distance from the chord's middle
  // turns negative beyond a half turn, where the centre passes to the other side.
  const double toCentre = radius * std::cos(std::fabs(sweep) / 2.0) * (sweep > 0 ? 1.0 : -1.0);
  const AcGePoint3d mid = Midpoint(a, b);
  return Flat(mid.x - (b.y - a.y) / chord * toCentre, mid.y + (b.x - a.x) / chord * toCentre);
}

AcGeVector3d TurnInPlane(const AcGeVector3d& v, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return AcGeVector3d(v.x * c - v.y * s, v.x * s + v.y * c, v.z);
}

double PlaneAngle(const AcGePoint3d& from, const AcGePoint3d& to) {
  double angle = std::atan2(to.y - from.y, to.x - from.x);
  if (angle < 0) angle += 2.0 * std::numbers::pi;
  return angle;
}

int TurnsLeft(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  return Cross(b - a, c - a) > 0 ? 1 : 0;
}

std::optional<AcGePoint3d> LineIntersection(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1,
                                            const AcGePoint3d& b2) {
  const AcGeVector3d u = a2 - a1, v = b2 - b1;
  const double d = Cross(u, v);
  // The cross product grows with both lengths, so the limit grows with them too and long lines are
  // judged by their angle. The floor of 1 also catches lines of no length.
  if (std::fabs(d) <= kTiny * std::max(1.0, u.length() * v.length())) return std::nullopt;
  const double t = Cross(b1 - a1, v) / d;
  return Flat(a1.x + u.x * t, a1.y + u.y * t);
}

std::optional<AcGePoint3d> SegmentIntersection(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1,
                                               const AcGePoint3d& b2) {
  const AcGeVector3d u = a2 - a1, v = b2 - b1;
  const double d = Cross(u, v);
  if (std::fabs(d) <= kTiny * std::max(1.0, u.length() * v.length())) return std::nullopt;
  const double t = Cross(b1 - a1, v) / d;
  // t and s are the fractions along a1a2 and b1b2 at which the two lines meet; both have to lie
  // between 0 and 1.
  const double s = Cross(b1 - a1, u) / d;
  // Lets segments that just touch at an end count as meeting despite rounding.
  constexpr double kSlack = 1e-10;
  if (t < -kSlack || t > 1 + kSlack || s < -kSlack || s > 1 + kSlack) return std::nullopt;
  return Flat(a1.x + u.x * t, a1.y + u.y * t);
}

bool LineMeetsSegment(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2) {
  const AcGeVector3d u = a2 - a1;
  // Each product tells on which side of the line an end of the segment lies; opposite signs or a
  // zero mean the line is met.
  const double s1 = Cross(u, b1 - a1), s2 = Cross(u, b2 - a1);
  return (s1 <= 0 && s2 >= 0) || (s1 >= 0 && s2 <= 0);
}

AcGePoint3d ClosestOnSegment(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
  const AcGeVector3d u = b - a;
  const double len2 = u.x * u.x + u.y * u.y;
  if (len2 < kTiny) return Flat(a.x, a.y);
  // The clamp sends a foot beyond either end back to that end.
  const double t = std::clamp(((p.x - a.x) * u.x + (p.y - a.y) * u.y) / len2, 0.0, 1.0);
  return Flat(a.x + u.x * t, a.y + u.y * t);
}

std::optional<Fillet> FilletCorner(const AcGePoint3d& corner, const AcGePoint3d& farA, const AcGePoint3d& farB,
                                   double radius) {
  // Written as a negation so that a NaN radius is refused as well.
  if (!(radius > 0)) return std::nullopt;
  // Each line moved by the radius toward the other one.
  auto offsetToward = [&](const AcGePoint3d& far, const AcGePoint3d& otherFar, AcGePoint3d& p1, AcGePoint3d& p2) {
    // Both sides of the line are tried, and the first whose offset reaches the other segment is
    // kept. For the corner (0, 0) with ends (10, 0) and (0, 10) and radius 2, this gives the lines
    // y = 2 and x = 2, and the centre (2, 2).
    for (double turn : {ArxTurn::kQuarter, -ArxTurn::kQuarter}) {
      const AcGeVector3d v = TurnInPlane(AcGeVector3d(radius, 0, 0), PlaneAngle(corner, far) + turn);
      p1 = Flat(corner.x + v.x, corner.y + v.y);
      p2 = Flat(far.x + v.x, far.y + v.y);
      if (LineMeetsSegment(p1, p2, corner, otherFar)) return;
    }
  };
  AcGePoint3d pa1, pa2, pb1, pb2;
  offsetToward(farA, farB, pa1, pa2);
  offsetToward(farB, farA, pb1, pb2);
  const std::optional<AcGePoint3d> centre = SegmentIntersection(pa1, pa2, pb1, pb2);
  if (!centre) return std::nullopt;
  Fillet fillet;
  fillet.t1 = ClosestOnSegment(corner, farA, *centre);
  fillet.t2 = ClosestOnSegment(corner, farB, *centre);
  const double halfChord = fillet.t1.distanceTo(fillet.t2) / 2.0;
  if (halfChord < kTiny) return std::nullopt;
  const AcGePoint3d mid = Midpoint(fillet.t1, fillet.t2);
  // The height of the arc over half its chord is the bulge. In the example t1 is (2, 0) and t2 is
  // (0, 2), so it is (2 - 1.4142) / 1.4142 = 0.4142, made negative below because the corner turns
  // right.
  fillet.bulge = (centre->distanceTo(fillet.t1) - centre->distanceTo(mid)) / halfChord;
  if (!TurnsLeft(farA, fillet.t1, farB)) fillet.bulge = -fillet.bulge;
  return fillet;
}

void ChamferCorner(const AcGePoint3d& corner, const AcGePoint3d& farA, const AcGePoint3d& farB, double distance,
                   AcGePoint3d& p1, AcGePoint3d& p2) {
  const AcGeVector3d va = TurnInPlane(AcGeVector3d(distance, 0, 0), PlaneAngle(corner, farA));
  const AcGeVector3d vb = TurnInPlane(AcGeVector3d(distance, 0, 0), PlaneAngle(corner, farB));
  // The distance is not limited by the length of the segment, so a large one puts the point beyond
  // the far end.
  p1 = Flat(corner.x + va.x, corner.y + va.y);
  p2 = Flat(corner.x + vb.x, corner.y + vb.y);
}

void FindNearestEndPair(AcGePoint3d a0, AcGePoint3d a1, AcGePoint3d b0, AcGePoint3d b1, AcGePoint3d& nearA,
                        AcGePoint3d& nearB) {
  const double d[4] = {a0.distanceTo(b0), a0.distanceTo(b1), a1.distanceTo(b0), a1.distanceTo(b1)};
  auto smallest = [&](int k) {
    for (int i = 0; i < 4; ++i)
      if (i != k && !(d[k] < d[i])) return false;
    return true;
  };
  if (smallest(0)) nearA = a0, nearB = b0;
  else if (smallest(1)) nearA = a0, nearB = b1;
  else if (smallest(2)) nearA = a1, nearB = b0;
  else nearA = a1, nearB = b1;
}

bool PointInBulgedOutline(const AcArray<AcGePoint3d>& vertices, const AcArray<double>& bulges,
                          const AcGePoint3d& point) {
  AcArray<AcGePoint3d> ring;
  const int n = vertices.length();
  // The index wraps to close the outline, and a span without an entry in bulges is taken as
  // straight.
  for (int i = 0; i < n; ++i)
    AppendSpan(vertices[i], vertices[(i + 1) % n], i < bulges.length() ? bulges[i] : 0.0, ring);
  bool inside = false;
  for (int i = 0, j = ring.length() - 1; i < ring.length(); j = i++) {
    const AcGePoint3d& a = ring[i];
    const AcGePoint3d& b = ring[j];
    // Counts the crossings of a ray to the right of the point. The unequal comparison counts a
    // shared vertex once and leaves out horizontal chords, so the division never has a zero below
    // it.
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

bool LocateOnVertices(const AcArray<AcGePoint3d>& vertices, const AcArray<double>& bulges, bool closed,
                      const AcGePoint3d& point, int& where) {
  const double tolerance = AcGeContext::gTol.equalPoint();
  const int n = vertices.length();
  const int spans = closed ? n : n - 1;
  const AcGePoint3d p = Flat(point.x, point.y);
  for (int k = 0; k < spans; ++k) {
    const AcGePoint3d a = Flat(vertices[k].x, vertices[k].y);
    const AcGePoint3d b = Flat(vertices[(k + 1) % n].x, vertices[(k + 1) % n].y);
    const double bulge = k < bulges.length() ? bulges[k] : 0.0;
    bool on = false;
    if (std::fabs(bulge) <= 1e-6 || a.distanceTo(b) < kTiny) {
      on = ClosestOnSegment(a, b, p).distanceTo(p) <= tolerance;
    } else {
      const AcGePoint3d o = ArcCentre(a, b, bulge);
      const double sense = bulge > 0 ? 1.0 : -1.0;
      auto turnFromA = [&](const AcGePoint3d& q) {
        // The angle travelled from a in the arc's own direction, brought up to 0 or more, so that
        // it can be compared with the angle at b.
        double t = sense * (std::atan2(q.y - o.y, q.x - o.x) - std::atan2(a.y - o.y, a.x - o.x));
        while (t < 0) t += 2 * std::numbers::pi;
        return t;
      };
      // The point has to be at the radius and within the sweep. One just short of a has an angle
      // near a full turn, so closeness to a is accepted separately.
      on = std::fabs(o.distanceTo(p) - o.distanceTo(a)) <= tolerance &&
           (turnFromA(p) <= turnFromA(b) + 1e-12 || p.distanceTo(a) <= tolerance);
    }
    if (!on) continue;
    // Ends are tested before the inside. Vertex 2 is met as the end of span 1 and gives -2, while
    // a point inside span 0 gives 1, which keeps it apart from vertex 0.
    if (p.distanceTo(a) <= tolerance)
      where = -k;
    else if (p.distanceTo(b) <= tolerance)
      where = -(k + 1);
    else
      where = k + 1;
    return true;
  }
  return false;
}
