#pragma once
// B-spline arithmetic shared by the plane and space NURBS curves, on
// control points stored flat (dim coordinates each).
#include <vector>

namespace AcGeNurbs {

// The knot span index s with knots[s] ≤ u < knots[s + 1], for a curve of
// `count` control points and degree p (the last span for u at the end).
int findSpan(int count, int p, double u, const std::vector<double>& knots);

// Values and derivatives up to nd of the p + 1 basis functions that do not
// vanish on span s: ders[k][j] is the k-th derivative of N_{s−p+j}.
std::vector<std::vector<double>> basisDerivs(int span, double u, int p, int nd, const std::vector<double>& knots);

// Point and derivatives up to nd (nd ≤ 2) of a NURBS curve: out[k] holds the
// k-th derivative's dim coordinates. Weights may be empty (non-rational).
void evaluate(int p, const std::vector<double>& knots, const std::vector<double>& points, const std::vector<double>& weights, int dim,
              double u, int nd, std::vector<std::vector<double>>& out);

// A cubic B-spline through the points (dim coordinates each, consecutive
// points distinct) at their cumulative chord lengths. A given end tangent
// fixes the direction of the first derivative there (unit speed); without
// one the second derivative vanishes there. False when the system is singular
// or its knots or control points are beyond the largest number.
bool interpolate(const std::vector<double>& fitPoints, int dim, const double* startTangent, const double* endTangent,
                 std::vector<double>& knots, std::vector<double>& controlPoints);

}  // namespace AcGeNurbs

namespace AcGeNurbs {

// The definition of a NURBS curve of any dimension: degree, knots, control
// points (flat), weights (empty when not rational).
struct Definition {
  int degree = 3;
  int dim = 3;
  std::vector<double> knots;
  std::vector<double> points;
  std::vector<double> weights;
  bool periodic = false;

  int count() const { return static_cast<int>(points.size()) / dim; }
  bool isValid() const {
    return count() > degree && degree >= 1 && static_cast<int>(knots.size()) == count() + degree + 1 &&
           (weights.empty() || static_cast<int>(weights.size()) == count());
  }
  double startParam() const { return isValid() ? knots[degree] : 0.0; }
  double endParam() const { return isValid() ? knots[count()] : 0.0; }
  // Distinct knots within the parameter range.
  std::vector<double> breaks() const;
  void eval(double u, int nd, std::vector<std::vector<double>>& out) const;
  // Interpolates the points (dim coordinates each) as a cubic; tangents may
  // be null. Consecutive equal points are taken once; a closed run of points
  // without tangents gets one tangent across its seam. False when fewer
  // than two distinct points remain.
  bool fit(std::vector<double> points, const double* startTangent, const double* endTangent, double tol);
  // The curve over [from, to] (from < to, both within the range) on its
  // own: knots are inserted until the curve runs through a control point at
  // each end, and what lies beyond is dropped. Not periodic.
  Definition segment(double from, double to) const;
  // Appends `next`, which starts where this curve ends; both must end on a
  // knot of full multiplicity (as segments do) and share degree and
  // dimension. Its parameters continue this curve's. False (unchanged)
  // otherwise.
  bool join(const Definition& next);

 private:
  // Control points with their weights multiplied in, the weight after them.
  std::vector<double> homogeneous() const;
  void setHomogeneous(const std::vector<double>& h, bool rational);
};

}  // namespace AcGeNurbs
