// A curve's length is integrated within a bound of work whatever the curve
// holds: an integrand that never meets its tolerance (too long for it, not
// finite, or made of knots a few hundred orders of magnitude apart) stops
// splitting and keeps the estimate it has. Work is counted in evaluations; an
// integration that passes its bound is stopped by a throw, so that a fault
// fails the test at once instead of running on for hours.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ge/curve_numeric.h"
#include "ge/ellipArc3d.h"
#include "ge/nurbCurve3d.h"

namespace {

// Evaluations one integration makes at most: 5 for the whole, 10 for each of
// the pieces it splits into pairs.
constexpr long kEvaluationsPerIntegration = 10L * (2L * AcGeNumeric::kMaxIntegrationSplits + 1L) + 5L;

struct TooMuchWork : std::runtime_error {
  TooMuchWork() : std::runtime_error("the integration went past its bound of work") {}
};

// A curve as lengthBetween sees it, counting the points and derivatives it is asked for.
struct CountedCurve {
  const AcGeCurve3d& curve;
  long bound;
  mutable long asked = 0;
  std::vector<double> breakParams() const { return curve.breakParams(); }
  AcGePoint3d evalPoint(double t) const {
    count();
    return curve.evalPoint(t);
  }
  AcGeVector3d firstDeriv(double t) const {
    count();
    return curve.firstDeriv(t);
  }
  void count() const {
    if (++asked > bound) throw TooMuchWork();
  }
};

// The pieces lengthBetween integrates a curve's whole length in.
size_t piecesOf(const AcGeCurve3d& curve) {
  const AcGeInterval r = curve.interval();
  return AcGeNumeric::spanGrid(curve.breakParams(), r.lowerBound(), r.upperBound(), 4).size() - 1;
}

// The work of measuring a curve in that many pieces at most: an integration
// of each, and a look at the ends of each (the first and the last twice).
long boundOfWork(size_t pieces) { return static_cast<long>(pieces) * (kEvaluationsPerIntegration + 1) + 3; }

// The curve's whole length, and the work it took in `asked`.
double measured(const AcGeCurve3d& curve, long& asked) {
  const AcGeInterval r = curve.interval();
  CountedCurve counted{curve, boundOfWork(piecesOf(curve))};
  const double length = AcGeNumeric::lengthBetween(counted, r.lowerBound(), r.upperBound(), 1e-10);
  asked = counted.asked;
  return length;
}

struct DamagedCurve {
  std::string what;
  std::function<std::unique_ptr<AcGeCurve3d>()> make;
};

std::unique_ptr<AcGeCurve3d> ellipse(double majorRadius, double minorRadius) {
  return std::make_unique<AcGeEllipArc3d>(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                          majorRadius, minorRadius);
}

// A cubic Bezier span as a spline with the knots 0 0 0 0 end end end end.
std::unique_ptr<AcGeCurve3d> cubic(const AcGePoint3dArray& points, double end, const AcGeDoubleArray& weights = {}) {
  const double knots[] = {0, 0, 0, 0, end, end, end, end};
  if (weights.isEmpty()) return std::make_unique<AcGeNurbCurve3d>(3, AcGeKnotVector(8, knots), points);
  return std::make_unique<AcGeNurbCurve3d>(3, AcGeKnotVector(8, knots), points, weights);
}

const AcGePoint3dArray kWave{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};

TEST(CurveLength, IntegrationStopsWithinItsBound) {
  const std::vector<DamagedCurve> cases = {
      {"an ellipse whose axis is 1E+308 long", [] { return ellipse(1e308, 0.5e308); }},
      {"an ellipse whose ratio is 4E+307", [] { return ellipse(1.0, 4e307); }},
      {"a spline with a control point at 1E+15", [] { return cubic({{0, 0, 0}, {1e15, 1, 0}, {0, 2, 0}, {1, 3, 0}}, 1.0); }},
      {"a spline with knots 1E-308 apart", [] { return cubic(kWave, 1e-308); }},
      {"a spline with knots 5E-324 apart", [] { return cubic(kWave, 5e-324); }},
      {"a spline with weights of 1E+308", [] { return cubic(kWave, 1.0, AcGeDoubleArray{1, 1e308, 1e308, 1}); }},
  };
  for (const DamagedCurve& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<AcGeCurve3d> curve = c.make();
    long asked = 0;
    EXPECT_NO_THROW(measured(*curve, asked));
  }
}

// A spline of five spans at the origin, and moved to survey coordinates;
// one of no length at the origin, and moved. Far from the origin its speeds
// are rounded a million times more coarsely, which is no reason to split its
// pieces more: it costs what it costs at the origin, and measures as long.
TEST(CurveLength, ASplineCostsWhereverItStandsWhatItCostsAtTheOrigin) {
  struct Moved {
    std::string what;
    AcGePoint3dArray points;
    AcGeVector3d by;
  };
  const std::vector<Moved> cases = {
      {"a wave of five spans at (3512345, 512345)",
       {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}, {5, 1, 0}, {6, 0, 0}, {7, 1, 0}},
       {3512345, 512345, 0}},
      {"a spline of no length at (123456, 123456)", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {123456, 123456, 0}},
  };
  for (const Moved& c : cases) {
    SCOPED_TRACE(c.what);
    // Cubic, clamped, spans of one.
    const int spans = c.points.length() - 3;
    std::vector<double> knots{0, 0, 0};
    for (int k = 0; k <= spans; ++k) knots.push_back(k);
    knots.insert(knots.end(), 3, spans);
    const AcGeKnotVector knotVector(static_cast<int>(knots.size()), knots.data());
    AcGePoint3dArray moved;
    for (const AcGePoint3d& p : c.points) moved.append(p + c.by);
    const AcGeNurbCurve3d atOrigin(3, knotVector, c.points), there(3, knotVector, moved);
    long originWork = 0, work = 0;
    double originLength = 0.0, length = 0.0;
    ASSERT_NO_THROW(originLength = measured(atOrigin, originWork));
    ASSERT_NO_THROW(length = measured(there, work));
    EXPECT_LE(work, originWork);
    EXPECT_NEAR(length, originLength, 1e-10 * (1.0 + originLength));
  }
}

TEST(CurveLength, IntegrandsThatNeverAgreeKeepTheEstimateTheyHave) {
  struct Integrand {
    std::string what;
    std::function<double(double)> f;
    double tol;
    double expected;  // NaN: not finite
  };
  const std::vector<Integrand> cases = {
      {"not a number anywhere", [](double) { return NAN; }, 1e-12, NAN},
      {"infinite anywhere", [](double) { return INFINITY; }, 1e-12, NAN},
      // A speed 1E+15 large with a cusp, as a spline with a control point at
      // 1E+15 has: the halves' sums never agree within 1E-12, their last bits
      // being 0.1 apart.
      {"far too large for its tolerance", [](double t) { return 1e15 * std::sqrt(std::fabs(t - 1.0 / 3.0)); }, 1e-12,
       1e15 * 2.0 / 3.0 * (std::pow(1.0 / 3.0, 1.5) + std::pow(2.0 / 3.0, 1.5))},
  };
  for (const Integrand& c : cases) {
    SCOPED_TRACE(c.what);
    long asked = 0;
    auto counted = [&](double t) {
      if (++asked > kEvaluationsPerIntegration) throw TooMuchWork();
      return c.f(t);
    };
    double value = 0.0;
    EXPECT_NO_THROW(value = AcGeNumeric::integrate(counted, 0.0, 1.0, c.tol));
    if (std::isnan(c.expected))
      EXPECT_FALSE(std::isfinite(value)) << value;
    else
      EXPECT_NEAR(value / c.expected, 1.0, 1e-4);
  }
}

}  // namespace
