#pragma once
// A parameter range of a curve; either end may be unbounded (lines, rays).
#include <cmath>
#include <limits>

#include "ge/tolerance.h"

class AcGeInterval {
 public:
  AcGeInterval() = default;  // unbounded both ways
  AcGeInterval(double lower, double upper, double tol = 1e-12) { set(lower, upper); tol_ = tol; }
  AcGeInterval(bool boundedBelow, double bound, double tol = 1e-12) {
    set(boundedBelow, bound);
    tol_ = tol;
  }

  AcGeInterval& set(double lower, double upper) {
    lower_ = std::fmin(lower, upper);
    upper_ = std::fmax(lower, upper);
    boundedBelow_ = boundedAbove_ = true;
    return *this;
  }
  // Bounded on one side only: below at `bound` when boundedBelow, else above.
  AcGeInterval& set(bool boundedBelow, double bound) {
    boundedBelow_ = boundedBelow;
    boundedAbove_ = !boundedBelow;
    lower_ = boundedBelow ? bound : 0.0;
    upper_ = boundedBelow ? 0.0 : bound;
    return *this;
  }
  AcGeInterval& set() {
    boundedBelow_ = boundedAbove_ = false;
    lower_ = upper_ = 0.0;
    return *this;
  }
  AcGeInterval& setLower(double lower) { lower_ = lower; boundedBelow_ = true; return *this; }
  AcGeInterval& setUpper(double upper) { upper_ = upper; boundedAbove_ = true; return *this; }
  AcGeInterval& setTolerance(double tol) { tol_ = tol; return *this; }

  // Unbounded ends answer ∓infinity, so callers can clamp without testing.
  double lowerBound() const { return boundedBelow_ ? lower_ : -std::numeric_limits<double>::infinity(); }
  double upperBound() const { return boundedAbove_ ? upper_ : std::numeric_limits<double>::infinity(); }
  void getBounds(double& lower, double& upper) const { lower = lowerBound(); upper = upperBound(); }
  double element() const { return boundedBelow_ ? lower_ : upper_; }
  double tolerance() const { return tol_; }
  double length() const { return upperBound() - lowerBound(); }

  bool isBounded() const { return boundedBelow_ && boundedAbove_; }
  bool isBoundedBelow() const { return boundedBelow_; }
  bool isBoundedAbove() const { return boundedAbove_; }
  bool isUnBounded() const { return !boundedBelow_ && !boundedAbove_; }
  bool isSingleton() const { return isBounded() && upper_ - lower_ <= tol_; }
  bool contains(double v) const { return v >= lowerBound() - tol_ && v <= upperBound() + tol_; }
  bool isEqualTo(const AcGeInterval& other) const {
    return boundedBelow_ == other.boundedBelow_ && boundedAbove_ == other.boundedAbove_ &&
           (!boundedBelow_ || std::fabs(lower_ - other.lower_) <= tol_) && (!boundedAbove_ || std::fabs(upper_ - other.upper_) <= tol_);
  }
  bool operator==(const AcGeInterval& other) const { return isEqualTo(other); }

 private:
  double lower_ = 0.0;
  double upper_ = 0.0;
  bool boundedBelow_ = false;
  bool boundedAbove_ = false;
  double tol_ = 1e-12;
};
