#include "ge/bulge.h"

#include <algorithm>
#include <cmath>

#include "ge/int_within.h"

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

std::vector<AcGePoint2d> band(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge, double startWidth,
                              double endWidth, int pieces) {
  if (p1.isEqualTo(p2)) return {};
  if (isStraight(bulge)) {
    const AcGeVector2d left = (p2 - p1).normal().perpVector();
    return {p1 + left * (startWidth / 2), p2 + left * (endWidth / 2), p2 - left * (endWidth / 2),
            p1 - left * (startWidth / 2)};
  }
  // Along an arc that turns left its left side is the inner one.
  const AcGePoint2d c = center(p1, p2, bulge);
  const double r = radius(p1, p2, bulge), turn = sweep(bulge), inward = bulge > 0.0 ? 1.0 : -1.0;
  const AcGeVector2d start = (p1 - c).normal();
  const int n = std::max(pieces, 1);
  std::vector<AcGePoint2d> outline(2 * static_cast<size_t>(n) + 2);
  for (int k = 0; k <= n; ++k) {
    const double f = static_cast<double>(k) / n, half = (startWidth + (endWidth - startWidth) * f) / 2;
    const AcGeVector2d out = AcGeVector2d(start).rotateBy(turn * f);
    outline[static_cast<size_t>(k)] = c + out * (r - inward * half);
    outline[outline.size() - 1 - static_cast<size_t>(k)] = c + out * (r + inward * half);
  }
  return outline;
}

namespace {

// The control points and weights of degree-2 spans, each span's first point
// left to the span before it.
struct Spans {
  AcGePoint2dArray points;
  AcGeDoubleArray weights;
  void add(const AcGePoint2d& middle, double weight, const AcGePoint2d& end) {
    points.append(middle);
    weights.append(weight);
    points.append(end);
    weights.append(1.0);
  }
};

// A segment's spans: a line's middle control point halfway; an arc's pieces
// of equal sweep δ ≤ π/2, each with its middle control point where the
// tangents at its ends meet, r / cos(δ/2) from the centre, of weight
// cos(δ/2). Points are worked out from p, which keeps their precision far
// from the origin.
void addSegment(const AcGePoint2d& p, const AcGePoint2d& q, double bulge, Spans& spans) {
  if (isStraight(bulge)) {
    spans.add(p + (q - p) * 0.5, 1.0, q);
    return;
  }
  const AcGeVector2d toCenter = center(p, q, bulge) - p;
  const double r = radius(p, q, bulge), total = sweep(bulge);
  const double from = std::atan2(-toCenter.y, -toCenter.x);
  const int pieces = korvel::integerWithin(std::ceil(std::fabs(total) / (0.5 * AcGe::kPi) - 1e-9), 1, 4);
  const double delta = total / pieces, weight = std::cos(0.5 * delta);
  const auto at = [&](double angle, double reach) {
    return p + toCenter + AcGeVector2d(std::cos(angle), std::sin(angle)) * reach;
  };
  for (int k = 0; k < pieces; ++k) {
    const AcGePoint2d end = k + 1 == pieces ? q : at(from + delta * (k + 1), r);
    spans.add(at(from + delta * (k + 0.5), r / weight), weight, end);
  }
}

}  // namespace

AcGeNurbCurve2d nurbs(const AcGePolyVertex2dArray& outline, bool closed) {
  const int n = outline.length();
  const int segments = closed ? n : n - 1;
  Spans spans;
  for (int i = 0; i < segments; ++i) {
    const AcGePoint2d& p = outline[i].point;
    const AcGePoint2d& q = outline[(i + 1) % n].point;
    if (p.isEqualTo(q)) continue;
    if (spans.points.isEmpty()) {
      spans.points.append(p);
      spans.weights.append(1.0);
    }
    addSegment(p, q, outline[i].bulge, spans);
  }
  if (spans.points.isEmpty()) return AcGeNurbCurve2d();
  const int count = (spans.points.length() - 1) / 2;
  AcGeDoubleArray knots;
  for (double k : {0.0, 0.0, 0.0}) knots.append(k);
  for (int k = 1; k < count; ++k) {
    knots.append(k);
    knots.append(k);
  }
  for (int k = 0; k < 3; ++k) knots.append(count);
  return AcGeNurbCurve2d(2, AcGeKnotVector(knots), spans.points, spans.weights);
}

}  // namespace AcGeBulge
