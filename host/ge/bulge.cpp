#include "ge/bulge.h"

#include <cmath>

namespace AcGeBulge {

double fromSweep(double sweep) { return std::tan(0.25 * sweep); }

double sweep(double bulge) { return 4.0 * std::atan(bulge); }

AcGePoint2d center(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge) {
  // From the chord's midpoint along the right normal (dy, −dx) by (b² − 1)/(4b).
  AcGeVector2d d = p2 - p1;
  double k = (bulge * bulge - 1.0) / (4.0 * bulge);
  return p1 + d * 0.5 + AcGeVector2d(d.y, -d.x) * k;
}

double radius(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge) {
  double b = std::fabs(bulge);
  return p1.distanceTo(p2) * (1.0 + b * b) / (4.0 * b);
}

AcGePoint2d midPoint(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge) {
  // The sagitta is b·|p1p2|/2 along the right normal: (dy, −dx)·b/2.
  AcGeVector2d d = p2 - p1;
  return p1 + d * 0.5 + AcGeVector2d(d.y, -d.x) * (0.5 * bulge);
}

double arcLength(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge) {
  if (isStraight(bulge)) return p1.distanceTo(p2);
  return radius(p1, p2, bulge) * std::fabs(sweep(bulge));
}

double fromThreePoints(const AcGePoint2d& start, const AcGePoint2d& mid, const AcGePoint2d& end) {
  AcGeCircArc2d arc;
  if (!arc.set(start, mid, end)) return 0.0;
  return arc.bulge();
}

double fromStartTangent(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGeVector2d& tangent) {
  // The arc turns through twice the angle from the tangent to the chord.
  AcGeVector2d chord = p2 - p1;
  double half = std::atan2(tangent.x * chord.y - tangent.y * chord.x, tangent.dotProduct(chord));
  return fromSweep(2.0 * half);
}

double chordArea(const AcGePoint2d& p1, const AcGePoint2d& p2) { return 0.5 * (p1.x * p2.y - p2.x * p1.y); }

double segmentArea(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge) {
  if (isStraight(bulge)) return 0.0;
  double theta = sweep(bulge);
  double r = radius(p1, p2, bulge);
  return 0.5 * r * r * (theta - std::sin(theta));
}

namespace {

double bulgeAt(const AcGeDoubleArray& bulges, int i) { return i < bulges.length() ? bulges[i] : 0.0; }

}  // namespace

double area(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, bool closed) {
  int n = points.length();
  if (n < 2) return 0.0;
  // Shoelace about the first vertex keeps precision far from the origin.
  AcGeVector2d o = points[0].asVector();
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    bool last = i == n - 1;
    AcGePoint2d a = points[i] - o, b = points[last ? 0 : i + 1] - o;
    sum += chordArea(a, b);
    if (!last || closed) sum += segmentArea(a, b, bulgeAt(bulges, i));
  }
  return sum;
}

double length(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, bool closed) {
  int n = points.length();
  double sum = 0.0;
  for (int i = 0; i + 1 < n; ++i) sum += arcLength(points[i], points[i + 1], bulgeAt(bulges, i));
  if (closed && n > 1) sum += arcLength(points[n - 1], points[0], bulgeAt(bulges, n - 1));
  return sum;
}

AcGeExtents2d extents(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge) {
  if (isStraight(bulge) || p1.isEqualTo(p2)) return AcGeExtents2d(p1, p2);
  return AcGeCircArc2d(p1, p2, bulge).boundBlock();
}

}  // namespace AcGeBulge
