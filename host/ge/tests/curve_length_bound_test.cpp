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

// A curve as lengthBetween sees it, counting the derivatives it is asked for.
struct CountedCurve {
  const AcGeCurve3d& curve;
  long bound;
  mutable long asked = 0;
  std::vector<double> breakParams() const { return curve.breakParams(); }
  AcGeVector3d firstDeriv(double t) const {
    if (++asked > bound) throw TooMuchWork();
    return curve.firstDeriv(t);
  }
};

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
    const AcGeInterval r = curve->interval();
    const size_t pieces =
        AcGeNumeric::spanGrid(curve->breakParams(), r.lowerBound(), r.upperBound(), 4).size() - 1;
    CountedCurve counted{*curve, static_cast<long>(pieces) * kEvaluationsPerIntegration};
    EXPECT_NO_THROW(AcGeNumeric::lengthBetween(counted, r.lowerBound(), r.upperBound(), 1e-10));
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
