/*
 * Checks the arithmetic of a road curve, its label strings and the layout of the label against
 * values worked out by hand. Each row of kCases goes through CheckCase, which puts the arc's ends
 * and middle on a circle, normalises the angle and hands all of it to ComputeCurveElements. The
 * rows run twice, the second time under a moved and turned UCS, so the results must not depend on
 * the current UCS. The plain tests at the end use fixed numbers and no drawing fixture.
 */
#include "roads/annotation/CurveElements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/tests/drawing_fixture.h"
#include "ge/matrix3d.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct ArcCase {
  const char* name;
  double cx, cy, radius, startDeg, sweepDeg;  // a counter-clockwise arc
  bool reversed;                              // labelled from its end (a clockwise polyline segment)
  double tangent, length, external, jdDistance;
  const wchar_t* angleText;
};

// Hand values: T = R·tan(α/2), L = R·α, E = R·(sec(α/2) − 1), |JD − centre| = R·sec(α/2).
const ArcCase kCases[] = {
    {"quarter", 0, 0, 100, 0, 90, false, 100.0, 157.0796, 41.4214, 141.4214, L"90d0'0\""},
    {"quarter clockwise", 0, 0, 100, 0, 90, true, 100.0, 157.0796, 41.4214, 141.4214, L"90d0'0\""},
    {"sixty", 10, 20, 50, 30, 60, false, 28.8675, 52.3599, 7.7350, 57.7350, L"60d0'0\""},
    {"sixty clockwise", 10, 20, 50, 30, 60, true, 28.8675, 52.3599, 7.7350, 57.7350, L"60d0'0\""},
    {"millimetre quarter", 5000, -3000, 100000, 45, 90, false, 100000.0, 157079.6327, 41421.3562, 141421.3562,
     L"90d0'0\""},
    {"37.5 across the axis", 0, 0, 200, 340, 37.5, false, 67.8908, 130.8997, 11.2088, 211.2088, L"37d30'0\""},
};

AcGePoint3d OnCircle(const ArcCase& c, double deg) {
  const double a = deg * kPi / 180.0;
  return AcGePoint3d(c.cx + c.radius * std::cos(a), c.cy + c.radius * std::sin(a), 0.0);
}

// The parameter is an index into kCases, so a failing test's number gives the row; SCOPED_TRACE
// adds the row's name.
class CurveElementsTest : public DrawingFixture, public testing::WithParamInterface<int> {};

void CheckCase(const ArcCase& c) {
  SCOPED_TRACE(c.name);
  AcGePoint3d start = OnCircle(c, c.startDeg);
  AcGePoint3d end = OnCircle(c, c.startDeg + c.sweepDeg);
  // Only the points change places. The angle below is still taken counter-clockwise, so a reversed
  // row must give the same values as its forward twin.
  if (c.reversed) std::swap(start, end);
  const double startRad = c.startDeg * kPi / 180.0;
  // fmod brings the end back below a full turn: 340 + 37.5 = 377.5 degrees becomes 17.5, less than
  // the start, which makes NormaliseArcAngle add a turn.
  const double endRad = std::fmod((c.startDeg + c.sweepDeg) * kPi / 180.0, 2 * kPi);
  const double angle = NormaliseArcAngle(startRad, endRad);
  EXPECT_NEAR(angle, c.sweepDeg * kPi / 180.0, 1e-6);
  const AcGePoint3d centre(c.cx, c.cy, 0.0);
  const CurveElements e =
      ComputeCurveElements(start, end, centre, angle, c.radius, OnCircle(c, c.startDeg + c.sweepDeg / 2));
  // Millimetre radii carry the tangent construction's relative error of a few 1e-8.
  const double tolerance = 1e-3 + 1e-7 * c.radius;
  EXPECT_NEAR(e.tangent, c.tangent, tolerance);
  EXPECT_NEAR(e.length, c.length, tolerance);
  EXPECT_NEAR(e.external, c.external, tolerance);
  EXPECT_NEAR(e.jd.distanceTo(centre), c.jdDistance, tolerance);
  // The JD point lies on the bisector, beyond the arc's middle.
  const AcGePoint3d middle = OnCircle(c, c.startDeg + c.sweepDeg / 2);
  // With the JD at R + E from the centre and E from the arc's middle, the three points must lie on
  // one line, so the two distances fix its place.
  EXPECT_NEAR(e.jd.distanceTo(middle), c.external, tolerance);
  EXPECT_EQ(CurveAngleText(e.angle), CString(c.angleText));
}

TEST_P(CurveElementsTest, HandComputedValues) { CheckCase(kCases[GetParam()]); }

TEST_P(CurveElementsTest, SameValuesInARotatedUcs) {
  acedSetCurrentUCS(AcGeMatrix3d::translation(AcGeVector3d(1000.0, -250.0, 0.0)) *
                    AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
  CheckCase(kCases[GetParam()]);
}

// Range leaves out its upper bound, so the indices run from 0 to 5, and a new row in kCases is
// picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Arcs, CurveElementsTest, testing::Range(0, static_cast<int>(std::size(kCases))));

TEST(CurveElementsAngle, NormalisedWithTheLabelsFullTurn) {
  // The full turn is the rounded 6.2831852. It differs from 2π by about 1e-7, so at a tolerance of
  // 1e-12 an exact 2π would fail here.
  EXPECT_NEAR(NormaliseArcAngle(6.0, 1.0), 1.0 - 6.0 + 6.2831852, 1e-12);
  EXPECT_NEAR(NormaliseArcAngle(1.0, 8.0), 7.0 - 6.2831852, 1e-12);
  EXPECT_NEAR(NormaliseArcAngle(0.5, 2.0), 1.5, 1e-12);
}

TEST(CurveElementsText, SixTextsOfALabel) {
  CurveElements e;
  e.angle = kPi / 3;
  e.radius = 50;
  e.tangent = 28.8675;
  e.length = 52.3599;
  e.external = 7.735;
  const auto texts = CurveLabelTexts(L"JD3", e);
  EXPECT_EQ(texts[0], CString(L"JD3"));
  EXPECT_EQ(texts[1], CString(L"α= 60d0'0\""));
  EXPECT_EQ(texts[2], CString(L"R= 50.00"));
  EXPECT_EQ(texts[3], CString(L"T= 28.87"));
  EXPECT_EQ(texts[4], CString(L"L= 52.36"));
  EXPECT_EQ(texts[5], CString(L"E= 7.74"));
}

// The lines step by 5 · 4/3 = 6.6667 from the centre. Equal negative x and y put them on the
// JD–centre line, on the far side from the JD.
TEST(CurveLabelLayoutTest, LinesStackBeyondTheCentreAwayFromTheJdPoint) {
  // Quarter circle of radius 100 about the origin: JD at (100, 100).
  const CurveLabelLayout layout = LayoutCurveLabel(AcGePoint3d(100, 100, 0), AcGePoint3d(0, 0, 0), 5.0);
  // The direction from the JD to the centre is −135 degrees; a quarter turn more gives −45, so the
  // text runs across the bisector.
  EXPECT_NEAR(layout.rotation, std::atan2(-1.0, -1.0) + 1.5707963, 1e-12);
  EXPECT_EQ(layout.positions[0], AcGePoint3d(100, 100, 0));
  EXPECT_EQ(layout.positions[1], AcGePoint3d(0, 0, 0));
  const double expected[] = {6.6667, 13.3333, 20.0, 26.6667};
  for (int i = 0; i < 4; ++i) {
    const AcGePoint3d& p = layout.positions[i + 2];
    EXPECT_NEAR(std::hypot(p.x, p.y), expected[i], 1e-4);
    EXPECT_NEAR(p.x, p.y, 1e-9);
    EXPECT_LT(p.x, 0.0);
  }
}

}  // namespace
