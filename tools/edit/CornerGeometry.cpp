/*
 * Works out corner fillets in the x-y plane from plain points, without touching any drawing
 * entity. Both fillet routines shift each piece sideways by the radius, cross the shifted lines to
 * get the centre, then drop feet from it to get the tangent points. The filled arc then feeds the
 * routines for its angles and its bulge. Crossings are handled as parameters along a line, 0 at
 * its first point and 1 at its second, so one solver serves both unbounded lines and segments. A
 * separate search finds which polyline segment holds a point.
 */
#include "tools/edit/CornerGeometry.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/ArxPolyline.h"
#include "ge/carrier_intersect.h"
#include "ge/curve2d.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

AcGePoint2d flat(const AcGePoint3d& p) { return {p.x, p.y}; }

AcGeVector2d planeVector(const AcGePoint3d& from, const AcGePoint3d& to) { return {to.x - from.x, to.y - from.y}; }

// Line parameters of the crossing of the unbounded lines a1a2 and b1b2.
bool crossingParameters(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2,
                        double& t, double& s) {
  const AcGeVector2d va = planeVector(a1, a2);
  const AcGeVector2d vb = planeVector(b1, b2);
  // A line with two equal points has no direction to cross with, so it counts as having no
  // crossing.
  if (va.length() == 0.0 || vb.length() == 0.0) return false;
  return AcGeCarrier::lineLine(flat(a1), va, flat(b1), vb, t, s);
}

// Parameters of a segment's own points, with the host's tolerance along its length.
bool withinSegment(double s, const AcGePoint3d& b1, const AcGePoint3d& b2) {
  // Dividing by the length turns a distance into a parameter: a tolerance of 0.001 on a segment 10
  // long gives a slack of 0.0001. The floor of 1e-300 keeps a segment without length from dividing
  // by zero.
  const double slack = AcGeContext::gTol.equalPoint() / std::max(planeVector(b1, b2).length(), 1e-300);
  return s >= -slack && s <= 1.0 + slack;
}

// t is not clamped, so values below 0 or above 1 give points on the extension of ab.
AcGePoint3d at(const AcGePoint3d& a, const AcGePoint3d& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0.0};
}

AcGePoint3d moved(const AcGePoint3d& p, double dx, double dy) { return {p.x + dx, p.y + dy, 0.0}; }

// The segment from..to moved by the radius across its direction (the quarter turn added or taken away):
// the side on which the moved line meets the other piece `o1o2`; the other side when it does not.
void moveToCornerSide(const AcGePoint3d& from, const AcGePoint3d& to, double radius, const AcGePoint3d& o1,
                      const AcGePoint3d& o2, AcGePoint3d& movedFrom, AcGePoint3d& movedTo) {
  const double along = PlaneAngle(from, to);
  // For a piece from (0,0) to (10,0) and radius 2, this first try lies at about y = 2 and the
  // second at about y = -2.
  double turn = along + kCornerQuarterTurn;
  movedFrom = moved(from, radius * std::cos(turn), radius * std::sin(turn));
  movedTo = moved(to, radius * std::cos(turn), radius * std::sin(turn));
  if (LineMeetsSegment(movedFrom, movedTo, o1, o2)) return;
  // The second side is taken without a test, so callers must still check that the two moved pieces
  // cross.
  turn = along - kCornerQuarterTurn;
  movedFrom = moved(from, radius * std::cos(turn), radius * std::sin(turn));
  movedTo = moved(to, radius * std::cos(turn), radius * std::sin(turn));
}

// Unlike NearestOnSegment, the foot may fall beyond a or b; a line without length gives a itself.
AcGePoint3d footOnLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
  const AcGeVector2d v = planeVector(a, b);
  const double len2 = v.x * v.x + v.y * v.y;
  if (len2 == 0.0) return {a.x, a.y, 0.0};
  const double t = (v.x * (p.x - a.x) + v.y * (p.y - a.y)) / len2;
  return at(a, b, t);
}

}  // namespace

double PlaneAngle(const AcGePoint3d& from, const AcGePoint3d& to) {
  const double angle = std::atan2(to.y - from.y, to.x - from.x);
  // atan2 answers from -π to π; a direction straight down, -π/2, becomes 3π/2.
  return angle < 0.0 ? angle + kTwoPi : angle;
}

bool CrossingOfLines(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2,
                     AcGePoint3d& point) {
  double t = 0.0;
  double s = 0.0;
  if (!crossingParameters(a1, a2, b1, b2, t, s)) return false;
  point = at(a1, a2, t);
  return true;
}

bool LineMeetsSegment(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2) {
  double t = 0.0;
  double s = 0.0;
  // Only s is limited; t is ignored because a1a2 counts as endless.
  return crossingParameters(a1, a2, b1, b2, t, s) && withinSegment(s, b1, b2);
}

AcGePoint3d NearestOnSegment(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
  const AcGeVector2d v = planeVector(a, b);
  const double len2 = v.x * v.x + v.y * v.y;
  if (len2 == 0.0) return {a.x, a.y, 0.0};
  // Clamping puts a foot that falls beyond an end on that end.
  const double t = std::clamp((v.x * (p.x - a.x) + v.y * (p.y - a.y)) / len2, 0.0, 1.0);
  return at(a, b, t);
}

AcGePoint3d KeptLineEnd(const AcGePoint3d& corner, const AcGePoint3d& start, const AcGePoint3d& end,
                        const AcGePoint3d& nearPoint, double sameRay) {
  // From corner (0,0), ends (2,0) and (10,0) both lie at angle 0, so the farther one, (10,0),
  // stays. At equal distances `end` stays.
  if (std::fabs(PlaneAngle(corner, start) - PlaneAngle(corner, end)) < sameRay)
    return corner.distanceTo(start) > corner.distanceTo(end) ? start : end;
  // Here the corner lies between the ends. With start (-5,0), end (5,0) and near point (-3,0) seen
  // from (0,0), start and near point share the angle π, so start stays.
  return std::fabs(PlaneAngle(corner, start) - PlaneAngle(corner, nearPoint)) < 1e-5 ? start : end;
}

bool IsSegmentStartKeptByPick(const AcGePoint3d& corner, const AcGePoint3d& a, const AcGePoint3d& b,
                              const AcGePoint3d& nearPoint) {
  if (std::fabs(PlaneAngle(corner, a) - PlaneAngle(corner, b)) < 1e-7)
    return corner.distanceTo(a) > corner.distanceTo(b);
  return std::fabs(PlaneAngle(corner, a) - PlaneAngle(corner, nearPoint)) < 1e-5;
}

AcGePoint3d PointAlong(const AcGePoint3d& corner, const AcGePoint3d& toward, double distance) {
  const double angle = PlaneAngle(corner, toward);
  return moved(corner, distance * std::cos(angle), distance * std::sin(angle));
}

bool FilletInCorner(const AcGePoint3d& corner, const AcGePoint3d& keep1, const AcGePoint3d& keep2, double radius,
                    FilletArc& arc) {
  const double r = std::fabs(radius);
  AcGePoint3d o1s, o1e, o2s, o2e;
  // With corner (0,0), ends (10,0) and (0,10) and radius 2, the moved pieces lie on y = 2 and x =
  // 2. They cross at (2,2), which gives the tangent points (2,0) and (0,2).
  moveToCornerSide(corner, keep1, r, corner, keep2, o1s, o1e);
  moveToCornerSide(corner, keep2, r, corner, keep1, o2s, o2e);
  double t = 0.0;
  double s = 0.0;
  // Both parameters must lie on the moved pieces. In the same corner a radius of 12 puts the
  // crossing at 1.2 along the first, so the fillet is refused and `arc` stays untouched.
  if (!crossingParameters(o1s, o1e, o2s, o2e, t, s) || !withinSegment(t, o1s, o1e) || !withinSegment(s, o2s, o2e))
    return false;
  arc.centre = at(o1s, o1e, t);
  arc.radius = r;
  arc.tangent1 = NearestOnSegment(corner, keep1, arc.centre);
  arc.tangent2 = NearestOnSegment(corner, keep2, arc.centre);
  return true;
}

bool FilletBetweenLines(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& a, const AcGePoint3d& b,
                        double radius, FilletArc& arc) {
  const double r = std::fabs(radius);
  AcGePoint3d o1s, o1e, o2s, o2e;
  moveToCornerSide(p0, p1, r, a, b, o1s, o1e);
  moveToCornerSide(a, b, r, p0, p1, o2s, o2e);
  AcGePoint3d centre;
  // No segment limits apply here, so pieces that stop short of their common corner can still be
  // filleted.
  if (!CrossingOfLines(o1s, o1e, o2s, o2e, centre)) return false;
  arc.centre = centre;
  arc.radius = r;
  // A tangent point may lie beyond the ends of its piece, which then has to be stretched to reach
  // it.
  arc.tangent1 = footOnLine(p0, p1, centre);
  arc.tangent2 = footOnLine(a, b, centre);
  return true;
}

void FilletArcAngles(const FilletArc& arc, const AcGePoint3d& corner, double& startAngle, double& endAngle) {
  startAngle = PlaneAngle(arc.centre, arc.tangent1);
  endAngle = PlaneAngle(arc.centre, arc.tangent2);
  // The arc meets the segment corner–centre only where the ray from the centre to the corner crosses the
  // circle, and only when the corner lies on or outside the circle.
  const double toCorner = PlaneAngle(arc.centre, corner);
  // The difference of two angles is above -2π, so adding two full turns keeps fmod's result from
  // going negative. With centre (2,2), tangents (2,0) and (0,2) and corner (0,0), the sweep is
  // 3π/2 and the reach 7π/4. The corner is missed, and the swap leaves the quarter arc from π to
  // 3π/2.
  const double sweep = std::fmod(endAngle - startAngle + 2 * kTwoPi, kTwoPi);
  const double reach = std::fmod(toCorner - startAngle + 2 * kTwoPi, kTwoPi);
  // The corner takes the centre's z so that the distance is measured in the plane only.
  const bool facesCorner = arc.centre.distanceTo(AcGePoint3d(corner.x, corner.y, arc.centre.z)) >=
                               arc.radius - AcGeContext::gTol.equalPoint() &&
                           reach <= sweep + 1e-12;
  if (!facesCorner) std::swap(startAngle, endAngle);
}

double FilletBulge(const FilletArc& arc) {
  const AcGePoint3d mid((arc.tangent1.x + arc.tangent2.x) / 2, (arc.tangent1.y + arc.tangent2.y) / 2, 0.0);
  const AcGePoint3d centre(arc.centre.x, arc.centre.y, 0.0);
  const double halfChord = arc.tangent1.distanceTo(arc.tangent2) / 2;
  if (halfChord == 0.0) return 0.0;
  // Radius less the distance from centre to chord is the sagitta of the shorter arc. A quarter arc
  // of radius 2 gives (2 - 1.414) / 1.414, about 0.414.
  return (centre.distanceTo(arc.tangent1) - centre.distanceTo(mid)) / halfChord;
}

int SegmentHoldingPoint(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges, bool closed,
                        const AcGePoint3d& point) {
  const int n = points.length();
  AcArray<AcGeCurve2d*> segs;
  // Four vertices give three segments when open and four when closed, the modulo leading the last
  // one back to vertex 0. A vertex without a bulge entry starts a straight segment.
  for (int i = 0; i + 1 < n + (closed ? 1 : 0); ++i)
    segs.append(ArxPolyline::Arx_CreateSeg(points[i], points[(i + 1) % n], i < bulges.length() ? bulges[i] : 0.0));
  int where = 0;
  const int found = ArxPolyline::Arx_JudgeptOn2dPline(segs, flat(point), where);
  // The segments were made only for this search and are freed here, before the result is returned.
  for (AcGeCurve2d* seg : segs) delete seg;
  return found && where > 0 ? where : 0;
}
