/*
 * Checks curve evaluation, derivatives, lengths, fitting and transforms against shapes whose
 * answers are known in closed form: a parabola, quarter circles, a uniform B-spline segment,
 * fitted splines and elliptic arcs. The tests build their own curves and share nothing but one
 * tolerance, so they do not depend on running order. Where knots are written out they fix the
 * parameter range; a curve fitted through points is parametrised by chord length instead, so its
 * checks evaluate at travelled distances. The last test carries elliptic arcs through affine
 * transforms and compares them with points transformed one by one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ge/ellipArc3d.h"
#include "ge/nurbCurve2d.h"
#include "ge/nurbCurve3d.h"
#include "ge/plane.h"
#include "ge/scale3d.h"

namespace {
// Passed where rounding gathers in a fit, a search or a derivative; comparisons without it use the
// default tolerance of isEqualTo.
const AcGeTol kLoose(1e-9, 1e-9);
}

TEST(NurbCurve3d, BezierValuesAndDerivatives) {
  // Three equal knots at both ends, with degree 2 and three points, leave a single Bezier span on
  // 0 to 1.
  double k[] = {0, 0, 0, 1, 1, 1};
  AcGeNurbCurve3d c(2, AcGeKnotVector(6, k), AcGePoint3dArray{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}});
  ASSERT_TRUE(c.isValid());
  // The weights at 0.5 are 1/4, 1/2, 1/4, so y is 2 / 2 = 1. The derivative at the start is 2(P1 -
  // P0) = (2, 4), and the second one is constant, 2(P0 - 2P1 + P2) = (0, -8).
  EXPECT_TRUE(c.evalPoint(0.5).isEqualTo(AcGePoint3d(1, 1, 0)));
  EXPECT_TRUE(c.firstDeriv(0.0).isEqualTo(AcGeVector3d(2, 4, 0)));
  EXPECT_TRUE(c.secondDeriv(0.3).isEqualTo(AcGeVector3d(0, -8, 0), kLoose));
  EXPECT_TRUE(c.endPoint().isEqualTo(AcGePoint3d(2, 0, 0)));
}

TEST(NurbCurve3d, RationalQuarterCircle) {
  double k[] = {0, 0, 0, 1, 1, 1};
  // The cosine of 45 degrees as middle weight turns the quadratic into an exact quarter of the
  // unit circle; with weight 1 it would be a parabola.
  double w = std::sqrt(0.5);
  AcGeNurbCurve3d c(2, AcGeKnotVector(6, k), AcGePoint3dArray{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, AcGeDoubleArray{1, w, 1});
  EXPECT_TRUE(c.isRational());
  EXPECT_TRUE(c.evalPoint(0.5).isEqualTo(AcGePoint3d(w, w, 0)));
  // Equal steps in the parameter are not equal angles here, but the points must still lie at
  // distance 1 from the origin.
  for (double u : {0.1, 0.37, 0.8}) EXPECT_NEAR(c.evalPoint(u).asVector().length(), 1.0, 1e-12);
  EXPECT_NEAR(c.length(), AcGe::kHalfPi, 1e-9);
  // The point stands off the curve's plane, on the diagonal of the quarter, so its nearest point
  // is the middle of the arc.
  EXPECT_TRUE(c.closestPointTo(AcGePoint3d(3, 3, 1)).isEqualTo(AcGePoint3d(w, w, 0), kLoose));
  // The numerical derivative of the rational form points along the circle.
  EXPECT_NEAR(c.firstDeriv(0.5).dotProduct(c.evalPoint(0.5).asVector()), 0.0, 1e-12);
  // A central difference with step 1e-6 loses digits to cancellation, hence the much wider
  // tolerance.
  EXPECT_TRUE(c.secondDeriv(0.5).isEqualTo((c.firstDeriv(0.5 + 1e-6) - c.firstDeriv(0.5 - 1e-6)) / 2e-6, AcGeTol(1e-5, 1e-5)));
}

TEST(NurbCurve3d, UniformKnotsUseTheInnerRange) {
  // Without repeated end knots a cubic with four points is defined just between knots 3 and 4, and
  // it does not touch its end control points.
  double k[] = {0, 1, 2, 3, 4, 5, 6, 7};
  AcGeNurbCurve3d c(3, AcGeKnotVector(8, k), AcGePoint3dArray{{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}});
  AcGeInterval r = c.interval();
  EXPECT_DOUBLE_EQ(r.lowerBound(), 3.0);
  EXPECT_DOUBLE_EQ(r.upperBound(), 4.0);
  // (P0 + 4P1 + P2) / 6 at the start of the range.
  EXPECT_TRUE(c.evalPoint(3.0).isEqualTo(AcGePoint3d(5, 1, 0)));
  // By the same weights one point further on: (P1 + 4P2 + P3) / 6 = (30 / 6, 30 / 6).
  EXPECT_TRUE(c.evalPoint(4.0).isEqualTo(AcGePoint3d(5, 5, 0)));
}

TEST(NurbCurve3d, FitPassesThroughItsPointsAtChordLengths) {
  AcGePoint3dArray fit{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {4, 1, 0}, {5, 5, 0}};
  AcGeNurbCurve3d c(fit);
  ASSERT_TRUE(c.isValid());
  EXPECT_EQ(c.degree(), 3);
  // Five points give five conditions and the two ends one more each, so the cubic needs seven
  // control points.
  EXPECT_EQ(c.numControlPoints(), 7);
  double u = 0.0;
  for (int i = 0; i < fit.length(); ++i) {
    // The parameter of a fit point is the sum of the chords before it: 0, then 1.414, 2.828 and so
    // on.
    if (i > 0) u += fit[i].distanceTo(fit[i - 1]);
    EXPECT_TRUE(c.evalPoint(u).isEqualTo(fit[i], kLoose)) << i;
  }
  EXPECT_NEAR(c.interval().upperBound(), u, 1e-12);
  // Without tangents the ends are free of curvature.
  EXPECT_NEAR(c.secondDeriv(0.0).length(), 0.0, 1e-9);
  // Symmetric points give a symmetric curve: level at the middle one.
  AcGeNurbCurve3d arch(AcGePoint3dArray{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  // The middle point of the arch lies one chord, the root of 2, along the parameter range.
  EXPECT_NEAR(arch.firstDeriv(std::sqrt(2.0)).y, 0.0, 1e-12);
  AcGePlane plane;
  EXPECT_TRUE(c.isPlanar(plane));
  // Parallel rather than equal, since the normal found may point either way along z.
  EXPECT_TRUE(plane.normal().isParallelTo(AcGeVector3d::kZAxis));
}

TEST(NurbCurve3d, FitHonoursEndTangents) {
  AcGePoint3dArray fit{{0, 0, 0}, {10, 0, 0}};
  // The chord is 10 long, so the parameters run from 0 to 10. Leaving upwards and arriving
  // downwards forces the curve above the chord.
  AcGeNurbCurve3d c(fit, AcGeVector3d(0, 1, 0), AcGeVector3d(0, -1, 0));
  // Normalised first, so that the test fixes the direction of the end tangent and not its length.
  EXPECT_TRUE(c.firstDeriv(0.0).normal().isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_TRUE(c.firstDeriv(10.0).normal().isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_GT(c.evalPoint(5.0).y, 0.0);
  AcGePoint3dArray got;
  AcGeTol tol;
  bool tangents = false;
  AcGeVector3d s, e;
  ASSERT_TRUE(c.getFitData(got, tol, tangents, s, e));
  EXPECT_TRUE(tangents);
  EXPECT_EQ(got.length(), 2);
  // A flagged-off tangent is not used: the fit of two points is straight.
  AcGeNurbCurve3d straight(fit, AcGeVector3d(0, 1, 0), AcGeVector3d(0, -1, 0), false, false);
  EXPECT_NEAR(straight.evalPoint(5.0).y, 0.0, 1e-12);
  EXPECT_NEAR(straight.length(), 10.0, 1e-9);
  // Coincident points have a chord length of zero, which leaves no parameter range to build a
  // curve on.
  EXPECT_FALSE(AcGeNurbCurve3d(AcGePoint3dArray{{1, 1, 1}, {1, 1, 1}}).isValid());
}

TEST(NurbCurve3d, ClosedFitPointsGetASmoothSeam) {
  // Repeating the first point at the end is what closes the curve. The points have fourfold
  // symmetry, so the tangent at (10, 0) must be straight up; ends free of curvature would leave a
  // kink there.
  AcGePoint3dArray fit{{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, -10, 0}, {10, 0, 0}};
  AcGeNurbCurve3d c(fit);
  EXPECT_TRUE(c.isClosed());
  AcGeInterval r = c.interval();
  EXPECT_TRUE(c.firstDeriv(r.lowerBound()).normal().isEqualTo(c.firstDeriv(r.upperBound()).normal(), kLoose));
  EXPECT_TRUE(c.firstDeriv(r.lowerBound()).normal().isEqualTo(AcGeVector3d(0, 1, 0), kLoose));
}

TEST(NurbCurve3d, SamplesKeepTheChordalTolerance) {
  AcGeNurbCurve3d c(AcGePoint3dArray{{0, 0, 0}, {10, 8, 0}, {20, -5, 3}, {30, 0, 0}});
  AcGePoint3dArray pts;
  AcGeDoubleArray params;
  c.getSamplePoints(c.interval().lowerBound(), c.interval().upperBound(), 0.1, pts, params);
  // More samples than the four fit points, so the curve was subdivided between them.
  ASSERT_GT(pts.length(), 4);
  EXPECT_TRUE(pts.first().isEqualTo(c.startPoint()));
  EXPECT_TRUE(pts.last().isEqualTo(c.endPoint()));
  for (int i = 0; i + 1 < pts.length(); ++i) {
    AcGePoint3d mid = c.evalPoint(0.5 * (params[i] + params[i + 1]));
    // The cross product with the unit chord gives the distance from the chord's line, measured at
    // the middle parameter of the step.
    EXPECT_LE((mid - pts[i]).crossProduct((pts[i + 1] - pts[i]).normal()).length(), 0.1);
  }
}

TEST(NurbCurve2d, ProjectionKeepsParameters) {
  // Both chords are 5 long, so 2.5 lies in the first span and 7 in the second.
  AcGeNurbCurve3d c(AcGePoint3dArray{{0, 0, 5}, {3, 4, 5}, {6, 0, 5}});
  AcGePlane plane(AcGePoint3d(0, 0, 5), AcGeVector3d::kZAxis);
  // The caller owns the curve that toCurve2d returns.
  std::unique_ptr<AcGeCurve2d> flat(c.toCurve2d(plane));
  for (double u : {0.0, 2.5, 7.0}) EXPECT_TRUE(plane.evalPoint(flat->evalPoint(u)).isEqualTo(c.evalPoint(u), kLoose));
  AcGeNurbCurve2d fit(AcGePoint2dArray{{0, 0}, {3, 4}, {6, 0}}, AcGeVector2d(), AcGeVector2d());
  EXPECT_TRUE(fit.evalPoint(5.0).isEqualTo(AcGePoint2d(3, 4), kLoose));
  double area = 0;
  // The arch and its chord enclose a region clockwise of the chord direction.
  ASSERT_TRUE(fit.area(0.0, 10.0, area));
  EXPECT_LT(area, 0.0);
}

TEST(NurbCurve2d, RationalArcAreaAndLength) {
  double k[] = {0, 0, 0, 1, 1, 1};
  double w = std::sqrt(0.5);
  AcGeNurbCurve2d c(2, AcGeKnotVector(6, k), AcGePoint2dArray{{1, 0}, {1, 1}, {0, 1}}, AcGeDoubleArray{1, w, 1});
  double area = 0;
  ASSERT_TRUE(c.area(0.0, 1.0, area));
  // The area lies between the arc and its chord: a quarter disc less the triangle of area 1/2.
  EXPECT_NEAR(area, AcGe::kPi / 4 - 0.5, 1e-10);
  EXPECT_NEAR(c.length(), AcGe::kHalfPi, 1e-10);
  // Half of the quarter's length is reached at the middle parameter, by symmetry.
  EXPECT_NEAR(c.paramAtLength(0.0, AcGe::kPi / 4), 0.5, 1e-9);
}

TEST(EllipArc3d, PointsPlaneAndExtents) {
  // The ellipse stands in the plane x = 1, with radius 4 along y and 2 along z, so its box has no
  // thickness in x and spans 2 ± 4 and 3 ± 2.
  AcGeEllipArc3d e(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1), 4.0, 2.0);
  EXPECT_TRUE(e.evalPoint(0).isEqualTo(AcGePoint3d(1, 6, 3)));
  EXPECT_TRUE(e.evalPoint(AcGe::kHalfPi).isEqualTo(AcGePoint3d(1, 2, 5)));
  EXPECT_TRUE(e.normal().isEqualTo(AcGeVector3d(1, 0, 0)));
  AcGeExtents3d box = e.boundBlock();
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(1, -2, 1)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(1, 6, 5)));
  // This point is the end of the minor axis on the negative side, three quarters of a turn from
  // the start.
  EXPECT_NEAR(e.angleParam(AcGePoint3d(1, 2, 1)), 1.5 * AcGe::kPi, 1e-12);
  EXPECT_NEAR(e.length(), 19.376896441095, 1e-9);
  // Scaling about the centre halves both radii and leaves the centre in place.
  e.transformBy(AcGeMatrix3d::scaling(0.5, AcGePoint3d(1, 2, 3)));
  EXPECT_DOUBLE_EQ(e.majorRadius(), 2.0);
}

// Any affine transform makes an elliptic arc, or a circular one taken as an
// ellipse, the elliptic arc it maps to: perpendicular axes, the longer one
// major, and each point of the arc where the transform takes it, at the same
// distance in parameter from the start. A whole ellipse stays whole.
TEST(EllipArc3d, AnyTransformGivesTheEllipseItMapsTo) {
  AcGeMatrix3d shear;
  // The matrix starts as the identity, so this adds 0.8 y to x.
  shear(0, 1) = 0.8;
  // The rightmost factor acts first: stretch along x, turn by 30 degrees, then move.
  const AcGeMatrix3d uneven = AcGeMatrix3d::translation(AcGeVector3d(100, 50, 3)) *
                              AcGeMatrix3d::rotation(AcGe::kPi / 6, AcGeVector3d::kZAxis) *
                              AcGeScale3d(2, 1, 1).getMatrix();
  const AcGeEllipArc3d ellipse(AcGePoint3d(1, 2, 0), AcGeVector3d(0.6, 0.8, 0), AcGeVector3d(-0.8, 0.6, 0), 4.0, 2.0,
                               0.3, 2.5);
  // The end is written one turn on, so the arc runs from 4 to about 7.28, across the zero angle,
  // with its end above its start.
  const AcGeEllipArc3d circle(AcGeCircArc3d(AcGePoint3d(5, 0, 1), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 1.0,
                                            4.0, 1.0 + AcGe::kTwoPi));
  const AcGeEllipArc3d whole(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), 3.0, 1.0);
  struct Case {
    const char* name;
    AcGeEllipArc3d arc;
    AcGeMatrix3d xform;
  };
  const Case cases[] = {{"ellipse scaled (2, 1, 1) and turned", ellipse, uneven},
                        {"ellipse sheared", ellipse, shear},
                        {"circular arc scaled (2, 1, 1) and turned", circle, uneven},
                        {"circular arc mirrored and scaled (1, 3, 1)", circle,
                         AcGeScale3d(-1, 3, 1).getMatrix()},
                        {"whole ellipse sheared", whole, shear}};
  const AcGeTol tol(1e-9, 1e-9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcGeEllipArc3d image = c.arc;
    image.transformBy(c.xform);
    EXPECT_NEAR(image.majorAxis().dotProduct(image.minorAxis()), 0.0, 1e-12);
    EXPECT_GE(image.majorRadius(), image.minorRadius());
    // The start angle may change, because the new axes need not be the images of the old ones, but
    // the sweep must not.
    EXPECT_NEAR(image.endAng() - image.startAng(), c.arc.endAng() - c.arc.startAng(), 1e-12);
    const AcGeEllipArc2d flat = image.toEllipArc2d(image.getPlane());
    for (int k = 0; k <= 16; ++k) {
      const double t = c.arc.startAng() + (c.arc.endAng() - c.arc.startAng()) * k / 16;
      const AcGePoint3d p = c.xform * c.arc.evalPoint(t);
      // The implicit value is zero on the ellipse whatever the parameter, so this check serves the
      // whole ellipse too.
      EXPECT_NEAR(flat.implicitValue(image.getPlane().paramOf(p)), 0.0, 1e-12) << k;
      // A whole ellipse is held just to the shape, not to where its starting point goes.
      if (!c.arc.isClosed()) {
        EXPECT_TRUE(image.evalPoint(image.startAng() + t - c.arc.startAng()).isEqualTo(p, tol)) << k;
      }
    }
  }
}
