/*
 * Builds each outline from corner points given in the frame of the road end, so one set of
 * formulas serves a road in any direction. BuildTurnaroundShape rejects bad input, computes the
 * frame and calls the builder for the shape number. A builder first lays all its vertices with
 * zero bulges through Straight, then overwrites the bulges of its curved segments. The size of
 * such a bulge comes from the chord and radius, and Signed picks its sign by testing a trial arc
 * against a segment whose side is known.
 */
#include "parking/turnaround_shapes.h"

#include "common/arc_bulge.h"
#include "ge/circarc2d.h"
#include "ge/intersect2d.h"
#include "ge/line2d.h"
#include "ge/lineseg2d.h"
#include "parking/park_geometry.h"

namespace {

struct Frame {
  AcGePoint2d p0;
  AcGeVector2d f, n;
  AcGePoint2d e1, e2;
  double w = 0;
};

// The vector u points back into the road, so f is its opposite, and a quarter turn
// counter-clockwise from u gives the right-hand side as seen along f. With P0 = (0, 0) and P1 =
// (0, -10), u = (0, -1), f = (0, 1) and n = (1, 0). P0 and P1 must differ, or u has no direction.
Frame FrameOf(const AcGePoint2d& p0, const AcGePoint2d& p1, double w) {
  Frame frame;
  frame.p0 = p0;
  const AcGeVector2d u = (p1 - p0).normal();
  frame.f = -u;
  frame.n = AcGeVector2d(u).rotateBy(1.5707963).normal();
  frame.e1 = p0 + w * frame.n;
  frame.e2 = p0 - w * frame.n;
  frame.w = w;
  return frame;
}

AcGePoint3d P3(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0); }

bool Meets(const AcGePoint2d& p, const AcGePoint2d& q, double bulge, const AcGePoint2d& a, const AcGePoint2d& b) {
  if (bulge == 0.0 || p.isEqualTo(q) || a.isEqualTo(b)) return false;
  AcGePoint2dArray points;
  return AcGeIntersect::curves(AcGeCircArc2d(p, q, bulge), false, AcGeLineSeg2d(a, b), false, points) > 0;
}

// The bulge of magnitude `size` from p to q, positive when a trial arc with the positive bulge meets the test
// segment a-b as wanted.
double Signed(double size, const AcGePoint2d& p, const AcGePoint2d& q, const AcGePoint2d& a, const AcGePoint2d& b,
              bool keepWhenMeeting) {
  // Meets is false for a zero size, so zero stays zero whichever branch is taken and the segment
  // remains straight.
  return Meets(p, q, size, a, b) == keepWhenMeeting ? size : -size;
}

AcGePoint2d Mid(const AcGePoint2d& p, const AcGePoint2d& q) { return p + (q - p) / 2; }

// The point where the segment from `from` to the circle's centre z crosses the circle of the radius.
AcGePoint2d TowardsCentre(const AcGePoint2d& from, const AcGePoint2d& z, double radius) {
  // This needs `from` and z to differ; Shape2 checks that before calling.
  return z + radius * (from - z).normal();
}

// Both arrays grow together, so b[k] belongs to the segment from v[k] to v[k + 1], and the last
// bulge stays 0 because no segment follows it.
void Straight(AcGePoint2dArray& v, AcGeDoubleArray& b, std::initializer_list<AcGePoint2d> points) {
  for (const AcGePoint2d& p : points) {
    v.append(p);
    b.append(0.0);
  }
}

TurnaroundOutcome Shape1(const TurnaroundDimensions& d, const Frame& fr, AcGePoint2dArray& v, AcGeDoubleArray& b) {
  const AcGePoint2d f1 = fr.e1 + d.A * fr.f, f2 = fr.e2 + d.A * fr.f, m = fr.p0 + d.A * fr.f;
  const AcGePoint2d z = fr.p0 + (d.A + d.L / 2) * fr.f;
  if (d.R <= 0 || f1.isEqualTo(f2)) return TurnaroundOutcome::None;
  AcGePoint2dArray centres;
  // A fillet that touches the bulb from outside has its centre R + L/2 from z, and it is sought on
  // the mouth line through F1 and F2.
  AcGeIntersect::curves(AcGeLine2d(f1, f2), true, AcGeCircArc2d(z, d.R + d.L / 2), false, centres);
  if (centres.length() != 2) return TurnaroundOutcome::None;
  // The order of the two crossings is not relied on: the one nearer F1 serves the right side,
  // which keeps the outline from crossing itself.
  const bool firstNearer = centres[0].distanceTo(f1) <= centres[1].distanceTo(f1);
  const AcGePoint2d i1 = firstNearer ? centres[0] : centres[1], i2 = firstNearer ? centres[1] : centres[0];
  const AcGePoint2d t1 = TowardsCentre(i1, z, d.L / 2), t2 = TowardsCentre(i2, z, d.L / 2);
  Straight(v, b, {fr.e1, f1, t1, t2, f2, fr.e2});
  // The fillet must bulge towards M, so it has to meet the segment from M to the middle of its
  // chord. From (3.5, 10) to (7.2, 13.6) the positive trial arc bends away from M = (0, 10),
  // misses, and is negated.
  b[1] = Signed(MinorArcBulge(P3(f1), P3(t1), d.R), f1, t1, m, Mid(f1, t1), true);
  // The bulb must stay clear of the axis between M and P0; a trial arc over the far side misses it
  // and keeps its sign.
  b[2] = Signed(MajorArcBulge(P3(t1), P3(t2), d.L / 2), t1, t2, m, fr.p0, false);
  b[3] = Signed(MinorArcBulge(P3(t2), P3(f2), d.R), t2, f2, m, Mid(t2, f2), true);
  return TurnaroundOutcome::Built;
}

TurnaroundOutcome Shape2(const TurnaroundDimensions& d, const Frame& fr, AcGePoint2dArray& v, AcGeDoubleArray& b) {
  const AcGePoint2d g1 = fr.e1 + (d.A + d.L / 2) * fr.f;
  // Placing the centre L/2 to the left of G1 makes the bulb touch the right road edge there.
  const AcGePoint2d z = g1 - d.L / 2 * fr.n;
  const AcGePoint2d f2 = fr.e2 + d.A * fr.f;
  const AcGePoint2d j = f2 - d.R * fr.n;
  if (j.isEqualTo(z)) return TurnaroundOutcome::None;
  const AcGePoint2d t = TowardsCentre(j, z, d.L / 2);
  Straight(v, b, {fr.e1, g1, t, f2, fr.e2});
  // The bulb's gap faces the road, so the segment from E1 to the centre passes through it without
  // meeting the wanted arc.
  b[1] = Signed(MajorArcBulge(P3(g1), P3(t), d.L / 2), g1, t, fr.e1, z, false);
  b[2] = Signed(MinorArcBulge(P3(t), P3(f2), d.R), t, f2, Mid(t, f2), g1, true);
  return TurnaroundOutcome::Built;
}

TurnaroundOutcome Shape3(const TurnaroundDimensions& d, const Frame& fr, AcGePoint2dArray& v, AcGeDoubleArray& b) {
  const AcGePoint2d h = fr.p0 + (d.A + d.B) * fr.f;
  Straight(v, b, {fr.e1, fr.e1 + d.A * fr.f, h + d.L / 2 * fr.n, h - d.L / 2 * fr.n, fr.e2 + d.A * fr.f, fr.e2});
  return TurnaroundOutcome::Built;
}

TurnaroundOutcome Shape4(const TurnaroundDimensions& d, const Frame& fr, AcGePoint2dArray& v, AcGeDoubleArray& b) {
  const AcGePoint2d g1 = fr.e1 + (d.A + d.B + d.D) * fr.f;
  const AcGePoint2d k = g1 - d.L * fr.n;
  const AcGePoint2d m4 = k - d.D * fr.f;
  Straight(v, b, {fr.e1, g1, k, m4, m4 + d.C * fr.n, fr.e2 + d.A * fr.f, fr.e2});
  return TurnaroundOutcome::Built;
}

// L plays no part here: the far edge is as wide as the carriageway, and the pocket on the left is
// C deep and B long, starting A beyond the end.
TurnaroundOutcome Shape5(const TurnaroundDimensions& d, const Frame& fr, AcGePoint2dArray& v, AcGeDoubleArray& b) {
  const AcGePoint2d g1 = fr.e1 + (d.A + d.B + d.D) * fr.f;
  const AcGePoint2d k = g1 - 2 * fr.w * fr.n;
  const AcGePoint2d m5 = k - d.D * fr.f;
  const AcGePoint2d n5 = m5 - d.C * fr.n;
  Straight(v, b, {fr.e1, g1, k, m5, n5, n5 - d.B * fr.f, fr.e2 + d.A * fr.f, fr.e2});
  return TurnaroundOutcome::Built;
}

TurnaroundOutcome Shape6(const TurnaroundDimensions& d, const Frame& fr, AcGePoint2dArray& v, AcGeDoubleArray& b) {
  const AcGePoint2d g1 = fr.e1 + (d.A + d.R + d.B + d.D) * fr.f;
  const AcGePoint2d k = g1 - d.L * fr.n;
  const AcGePoint2d m6 = k - d.D * fr.f;
  const AcGePoint2d n6 = m6 - d.C * fr.n;
  const AcGePoint2d q = n6 - d.B * fr.f;
  // Q lies C + L left of the right edge, so this shift puts S at R left of the left edge. S is
  // also R further out than F2, which makes the fillet a quarter circle.
  const AcGePoint2d s = q + (d.C + d.L - d.R - 2 * fr.w) * fr.n;
  const AcGePoint2d f2 = fr.e2 + d.A * fr.f;
  Straight(v, b, {fr.e1, g1, k, m6, n6, q, s, f2, fr.e2});
  b[6] = Signed(MinorArcBulge(P3(s), P3(f2), d.R), s, f2, Mid(s, f2), g1, true);
  return TurnaroundOutcome::Built;
}

}  // namespace

TurnaroundOutcome BuildTurnaroundShape(int shape, const TurnaroundDimensions& d, const AcGePoint2d& p0,
                                       const AcGePoint2d& p1, double w, AcGePoint2dArray& vertices,
                                       AcGeDoubleArray& bulges) {
  vertices.removeAll();
  bulges.removeAll();
  if (shape < 1 || shape > 6 || p0.isEqualTo(p1)) return TurnaroundOutcome::None;
  // Shape 5 does not use L, and shape 3 may taper inwards, so neither is tested. The half width w
  // is doubled to get the carriageway.
  const bool widthTested = shape == 1 || shape == 2 || shape == 4 || shape == 6;
  if (widthTested && d.L < 2 * w) return TurnaroundOutcome::TooNarrow;
  const Frame frame = FrameOf(p0, p1, w);
  using Builder = TurnaroundOutcome (*)(const TurnaroundDimensions&, const Frame&, AcGePoint2dArray&, AcGeDoubleArray&);
  // The range check above keeps `shape - 1` inside this table, whose order must follow the shape
  // numbers.
  constexpr Builder kBuilders[] = {Shape1, Shape2, Shape3, Shape4, Shape5, Shape6};
  const TurnaroundOutcome outcome = kBuilders[shape - 1](d, frame, vertices, bulges);
  if (outcome != TurnaroundOutcome::Built) {
    vertices.removeAll();
    bulges.removeAll();
  }
  return outcome;
}
