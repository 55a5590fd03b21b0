#pragma once
// The knots of a B-spline, non-decreasing, with the tolerance under which
// two knots count as one.
#include <vector>

#include "ge/arrays.h"

class AcGeKnotVector {
 public:
  AcGeKnotVector() = default;
  explicit AcGeKnotVector(const AcGeDoubleArray& knots, double tol = 1e-9) : tol_(tol) {
    for (int i = 0; i < knots.length(); ++i) knots_.push_back(knots[i]);
  }
  AcGeKnotVector(int size, const double* knots, double tol = 1e-9) : knots_(knots, knots + size), tol_(tol) {}

  int length() const { return static_cast<int>(knots_.size()); }
  int logicalLength() const { return length(); }
  bool isEmpty() const { return knots_.empty(); }
  double operator[](int i) const { return knots_[static_cast<size_t>(i)]; }
  double& operator[](int i) { return knots_[static_cast<size_t>(i)]; }
  double startParam() const { return knots_.empty() ? 0.0 : knots_.front(); }
  double endParam() const { return knots_.empty() ? 0.0 : knots_.back(); }
  double tolerance() const { return tol_; }
  AcGeKnotVector& setTolerance(double tol) { tol_ = tol; return *this; }
  AcGeKnotVector& append(double knot) { knots_.push_back(knot); return *this; }
  // How often the knot occurs (within the tolerance).
  int multiplicityAt(double knot) const;
  // The distinct knots, in order.
  std::vector<double> distinct() const;
  void getDistinctKnots(AcGeDoubleArray& knots) const;
  const std::vector<double>& values() const { return knots_; }
  std::vector<double>& values() { return knots_; }

 private:
  std::vector<double> knots_;
  double tol_ = 1e-9;
};
