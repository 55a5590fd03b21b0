#pragma once
// Tolerance for point and vector comparisons. The host's global tolerance is
// AcGeContext::gTol (1e-10 for both unless a module sets its own).
class AcGeTol {
 public:
  AcGeTol() = default;
  AcGeTol(double equalPoint, double equalVector) : equalPoint_(equalPoint), equalVector_(equalVector) {}
  double equalPoint() const { return equalPoint_; }
  double equalVector() const { return equalVector_; }
  void setEqualPoint(double t) { equalPoint_ = t; }
  void setEqualVector(double t) { equalVector_ = t; }

 private:
  double equalPoint_ = 1e-10;
  double equalVector_ = 1e-10;
};

struct AcGeContext {
  static AcGeTol gTol;
};

namespace AcGe {
enum ErrorCondition { kOk = 0, k0This, k0Arg1, k0Arg2, kPerpendicularArg1Arg2, kEqualArg1Arg2, kEqualArg1Arg3, kEqualArg2Arg3, kLinearlyDependentArg1Arg2Arg3, kArg1TooBig, kArg1OnThis, kArg1InsideThis, kNonCoplanarGeometry, kDegenerateGeometry, kSingularPoint };
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kHalfPi = 0.5 * kPi;
}  // namespace AcGe
