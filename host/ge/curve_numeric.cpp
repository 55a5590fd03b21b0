#include "ge/curve_numeric.h"

namespace AcGeNumeric {
namespace {

double gauss5(const std::function<double(double)>& f, double a, double b) {
  static const double x[5] = {0.0, 0.5384693101056831, -0.5384693101056831, 0.9061798459386640, -0.9061798459386640};
  static const double w[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891, 0.2369268850561891};
  double h = 0.5 * (b - a), m = 0.5 * (a + b), s = 0.0;
  for (int i = 0; i < 5; ++i) s += w[i] * f(m + h * x[i]);
  return s * h;
}

// The halves of a piece are integrated apart until their sum agrees with
// the whole within tol. A piece stops splitting, keeping the sum it has, at
// depth 30, when the sum is not finite, or once `splits` are spent: an
// integrand far beyond its tolerance's reach (a curve 1E+300 long, knots
// 1E-308 apart) never agrees, and would otherwise split 2^30 times.
double adapt(const std::function<double(double)>& f, double a, double b, double whole, double tol, int depth,
             int& splits) {
  double m = 0.5 * (a + b);
  double left = gauss5(f, a, m), right = gauss5(f, m, b);
  const double sum = left + right;
  if (depth >= 30 || !std::isfinite(sum) || std::fabs(sum - whole) <= tol || splits <= 0) return sum;
  --splits;
  return adapt(f, a, m, left, 0.5 * tol, depth + 1, splits) + adapt(f, m, b, right, 0.5 * tol, depth + 1, splits);
}

}  // namespace

double integrate(const std::function<double(double)>& f, double a, double b, double absTol) {
  if (a == b) return 0.0;
  int splits = kMaxIntegrationSplits;
  return adapt(f, a, b, gauss5(f, a, b), absTol, 0, splits);
}

std::vector<double> spanGrid(const std::vector<double>& breaks, double a, double b, int perSpan) {
  std::vector<double> grid;
  eachSpanParam(breaks, a, b, perSpan, [&grid](double t) { grid.push_back(t); });
  return grid;
}

}  // namespace AcGeNumeric
