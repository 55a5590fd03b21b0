/*
 * Measures path segments and builds the side points, beam strips and bars of a pergola.
 * SegmentLength, PointAlongSegment and LeftAcrossSegment treat straight segments directly and take
 * the centre, radius and sweep of the others from Arc. Points computed along a segment have z 0,
 * while beam outlines and bars keep the z of the points given.
 */
#include "buildings/pergola_geometry.h"

#include <cmath>

namespace {

bool Straight(const PergolaSegment& segment) { return std::fabs(segment.bulge) < 1e-6; }

AcGeVector3d Flat(AcGeVector3d v) { return AcGeVector3d(v.x, v.y, 0.0); }

AcGeVector3d Left(AcGeVector3d v) {
  v = Flat(v);
  if (v.length() > 0) v.normalize();
  return AcGeVector3d(-v.y, v.x, 0.0);
}

// The centre, radius and sweep (signed, counter-clockwise positive) of an arc segment.
void Arc(const PergolaSegment& segment, AcGePoint3d& centre, double& radius, double& sweep) {
  const double chord = Flat(segment.end - segment.start).length();
  // The bulge is the tangent of a quarter of the sweep: bulge 1 on a chord of 2 gives a half
  // circle of radius 1 centred on the chord's middle. A zero bulge would divide by zero below, so
  // callers test Straight first.
  sweep = 4 * std::atan(segment.bulge);
  radius = chord / (2 * std::fabs(std::sin(sweep / 2)));
  const AcGePoint3d mid(0.5 * (segment.start.x + segment.end.x), 0.5 * (segment.start.y + segment.end.y), 0.0);
  const double bulge = segment.bulge;
  centre = mid + Left(segment.end - segment.start) * (chord * (1 - bulge * bulge) / (4 * bulge));
}

}  // namespace

double SegmentLength(const PergolaSegment& segment) {
  if (Straight(segment)) return Flat(segment.end - segment.start).length();
  AcGePoint3d centre;
  double radius = 0, sweep = 0;
  Arc(segment, centre, radius, sweep);
  return radius * std::fabs(sweep);
}

AcGePoint3d PointAlongSegment(const PergolaSegment& segment, double distance) {
  if (Straight(segment)) {
    AcGeVector3d along = Flat(segment.end - segment.start);
    along.normalize();
    return AcGePoint3d(segment.start.x, segment.start.y, 0.0) + along * distance;
  }
  AcGePoint3d centre;
  double radius = 0, sweep = 0;
  Arc(segment, centre, radius, sweep);
  // The distance becomes an angle by dividing by the radius, added in the direction the arc turns.
  // It is not limited to the segment's length.
  const double angle = std::atan2(segment.start.y - centre.y, segment.start.x - centre.x) +
                       (sweep > 0 ? 1 : -1) * distance / radius;
  return AcGePoint3d(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 0.0);
}

AcGeVector3d LeftAcrossSegment(const PergolaSegment& segment, double distance) {
  if (Straight(segment)) return Left(segment.end - segment.start);
  AcGePoint3d centre;
  double radius = 0, sweep = 0;
  Arc(segment, centre, radius, sweep);
  AcGeVector3d inward = Flat(centre - PointAlongSegment(segment, distance));
  inward.normalize();
  // In a right turn the centre lies on the right, so the vector is reversed to keep pointing left.
  return sweep > 0 ? inward : -inward;
}

void PergolaSidePoints(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges, AcGePoint3d& left,
                       AcGePoint3d& right) {
  // The path needs at least two points and one bulge.
  const PergolaSegment first{points[0], points[1], bulges[0]};
  // On an arc this is the middle of the curve, not of the chord, although the offset below is half
  // the chord: a chord of 4 puts each side point 2 away.
  const AcGePoint3d middle = PointAlongSegment(first, SegmentLength(first) / 2);
  const double half = Flat(points[1] - points[0]).length() / 2;
  const AcGeVector3d across = Left(points[1] - points[0]) * half;
  left = middle + across;
  right = middle - across;
}

void PergolaBeamOutline(const AcArray<AcGePoint3d>& inner, const AcArray<double>& innerBulges,
                        const AcArray<AcGePoint3d>& outer, const AcArray<double>& outerBulges,
                        AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  points = inner;
  bulges = innerBulges;
  // The last inner vertex now starts the straight edge across to the outer offset.
  if (!bulges.isEmpty()) bulges[bulges.length() - 1] = 0.0;
  for (int i = outer.length() - 1; i >= 0; --i) {
    points.append(outer[i]);
    // Going backward, vertex i starts the segment whose bulge was stored at i - 1. With two points
    // on each side and an outer bulge of 0.3, the outer part gets -0.3 and then 0 for the straight
    // closing edge.
    bulges.append(i > 0 ? -outerBulges[i - 1] : 0.0);
  }
}

std::array<AcGePoint3d, 4> PergolaBar(AcGePoint3d end1, AcGePoint3d end2, double halfWidth) {
  const AcGeVector3d h = Left(end2 - end1) * halfWidth;
  // The corners go forward on the left and back on the right, so the outline does not cross
  // itself: (0,0) to (4,0) with 0.5 gives (0,0.5), (4,0.5), (4,-0.5), (0,-0.5).
  return {end1 + h, end2 + h, end2 - h, end1 - h};
}
