/*
 * Keeps an elliptical arc as a centre, a normal, a major axis vector, an axis ratio and two
 * parameters, and builds its geometry from them on demand. Setters and transforms write these
 * fields, while queries rebuild the ge arc or work straight from the numbers. The stored end may
 * lie at or below the stored start when the arc crosses parameter 0, so code that needs the sweep
 * goes through endOfSweep() instead of subtracting the fields. Angles become parameters through
 * the current ratio, which therefore has to be in place first.
 */
#include "db/ellipse.h"

#include <algorithm>
#include <cmath>

#include "ge/ellipArc3d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ELLIPSE, AcDb);
ACDB_REGISTER_CLASS(AcDbEllipse)

namespace {

// Parameters in [0, 2π], a full turn kept as 2π.
double normalizedParam(double t) {
  // The early return keeps a closed end apart from a start at 0: 2π stays 2π, where fmod would
  // make it 0. Outside the range, −π/2 becomes 3π/2 and 5π becomes π.
  if (t >= 0.0 && t <= AcGe::kTwoPi) return t;
  double r = std::fmod(t, AcGe::kTwoPi);
  return r < 0.0 ? r + AcGe::kTwoPi : r;
}

}  // namespace

AcDbEllipse::AcDbEllipse() = default;

// A constructor has no status to return, so values that set() refuses leave the member defaults: a
// full circle of radius 1.
AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startAngle, double endAngle) {
  set(center, unitNormal, majorAxis, radiusRatio, startAngle, endAngle);
}

Acad::ErrorStatus AcDbEllipse::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbEllipse");
  f.point(10, center_);
  f.vector(11, major_);
  f.vector(210, normal_, AcGeVector3d::kZAxis);
  // Groups 41 and 42 carry parameters, not geometric angles, so they need no conversion by the
  // ratio.
  f.real(40, ratio_);
  f.real(41, start_);
  f.real(42, end_);
  return f.filerStatus();
}

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                                   const AcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                                   double endAngle) {
  // Every check comes before the first assignment, so a refused call leaves the ellipse as it was.
  // Written as !(x > 0), the ratio test also refuses NaN. A ratio a rounding error above 1 passes
  // here and is clamped below.
  if (unitNormal.isZeroLength() || majorAxis.isZeroLength() || !(radiusRatio > 0.0) || radiusRatio > 1.0 + 1e-12)
    return Acad::eInvalidInput;
  if (!unitNormal.isPerpendicularTo(majorAxis)) return Acad::eInvalidInput;
  center_ = center;
  normal_ = unitNormal.normal();
  major_ = majorAxis;
  ratio_ = std::min(radiusRatio, 1.0);
  // Equal angles mean a whole ellipse, not an empty arc.
  bool full = std::fabs(endAngle - startAngle) >= AcGe::kTwoPi - 1e-12 || endAngle == startAngle;
  // paramAtAngle() reads ratio_, so the ratio must already be assigned at this point.
  start_ = normalizedParam(paramAtAngle(startAngle));
  end_ = full ? start_ + AcGe::kTwoPi : normalizedParam(paramAtAngle(endAngle));
  if (full && start_ == 0.0) end_ = AcGe::kTwoPi;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::set(const AcGeEllipArc3d& ellipse) {
  const AcGeVector3d major = ellipse.majorAxis() * ellipse.majorRadius();
  const AcGeVector3d normal = ellipse.normal();
  if (major.isZeroLength() || normal.isZeroLength() || !(ellipse.majorRadius() > 0.0)) return Acad::eDegenerateGeometry;
  // This sets a whole ellipse from 0 to 2π; an open arc then replaces the two parameters below.
  if (Acad::ErrorStatus es = set(ellipse.center(), normal, major, ellipse.radiusRatio()); es != Acad::eOk) return es;
  if (ellipse.isClosed(AcGeTol(0.0, 0.0))) return Acad::eOk;
  // The ge arc's angles are already parameters, so they are stored without paramAtAngle().
  start_ = normalizedParam(ellipse.startAng());
  end_ = normalizedParam(ellipse.endAng());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setCenter(const AcGePoint3d& center) {
  center_ = center;
  return Acad::eOk;
}

AcGeVector3d AcDbEllipse::minorAxis() const { return normal_.crossProduct(major_) * ratio_; }

// The stored parameters stay, so the ends of an arc move to other geometric angles: parameter
// 63.43° is seen at 45° with ratio 0.5, but at 63.43° with ratio 1.
Acad::ErrorStatus AcDbEllipse::setRadiusRatio(double ratio) {
  if (!(ratio > 0.0) || ratio > 1.0) return Acad::eInvalidInput;
  ratio_ = ratio;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setStartParam(double param) {
  start_ = normalizedParam(param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setEndParam(double param) {
  end_ = normalizedParam(param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setStartAngle(double angle) { return setStartParam(paramAtAngle(angle)); }

Acad::ErrorStatus AcDbEllipse::setEndAngle(double angle) { return setEndParam(paramAtAngle(angle)); }

// The point at angle θ from the centre has a·cos t : b·sin t = cos θ : sin θ.
double AcDbEllipse::paramAtAngle(double angle) const {
  // With ratio 0.5, an angle of 45° gives atan2(0.707, 0.354), or 63.43°. atan2 loses whole turns,
  // so they are counted from the angle and added back: 405° gives 423.43°, and −90° stays −90°.
  double t = std::atan2(std::sin(angle), ratio_ * std::cos(angle));
  double turns = std::floor(angle / AcGe::kTwoPi);
  if (t < 0.0) t += AcGe::kTwoPi;
  return t + turns * AcGe::kTwoPi;
}

// The inverse of paramAtAngle(), with the ratio on the sine instead of the cosine and the same
// handling of turns.
double AcDbEllipse::angleAtParam(double param) const {
  double a = std::atan2(ratio_ * std::sin(param), std::cos(param));
  double turns = std::floor(param / AcGe::kTwoPi);
  if (a < 0.0) a += AcGe::kTwoPi;
  return a + turns * AcGe::kTwoPi;
}

// The end parameter as the ge arc runs: beyond the start by the sweep.
double AcDbEllipse::endOfSweep() const {
  // From 330° to 30° the difference is −300°, so the sweep is 60° and the end 390°. Equal
  // parameters give a full turn.
  double sweep = end_ - start_;
  if (sweep <= 0.0) sweep += AcGe::kTwoPi;
  return start_ + sweep;
}

bool AcDbEllipse::isPeriodic() const { return endOfSweep() - start_ >= AcGe::kTwoPi - 1e-12; }

std::unique_ptr<AcGeCurve3d> AcDbEllipse::geCurve() const {
  if (isNull()) return nullptr;
  double a = major_.length();
  AcGeVector3d u = major_ / a;
  AcGeVector3d v = normal_.crossProduct(u);
  return std::make_unique<AcGeEllipArc3d>(center_, u, v, a, a * ratio_, start_, endOfSweep());
}

Acad::ErrorStatus AcDbEllipse::getArea(double& area) const {
  double a = major_.length(), b = a * ratio_;
  double t0 = start_, t1 = endOfSweep();
  // Sector about the centre, less the triangle the chord cuts off with it.
  double sector = 0.5 * a * b * (t1 - t0);
  // For a = 2, b = 1 and a quarter from 0 to π/2 the sector is 1.571 and the triangle 1, leaving
  // 0.571. Beyond half a turn the sine is negative, so the triangle is added; at a full turn it
  // vanishes and πab remains.
  double triangle = 0.5 * a * b * std::sin(t1 - t0);
  area = sector - triangle;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  if (ratio_ < 1.0 - 1e-12) return Acad::eNotApplicable;
  double a = major_.length();
  // A radius of 5 offset by −2 scales the major axis by 0.6; an offset of −5 or less would leave
  // no circle.
  if (!(a + offsetDist > 0.0)) return Acad::eInvalidOffset;
  auto* copy = AcDbEllipse::cast(clone());
  copy->major_ = major_ * ((a + offsetDist) / a);
  offsetCurves.append(copy);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  double from = start_, to = endOfSweep();
  std::vector<double> cuts;
  if (!acdbSplitCuts(from, to, params, cuts)) return Acad::eInvalidInput;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    auto* piece = AcDbEllipse::cast(clone());
    // Cuts run from the start up to endOfSweep() and may pass 2π. For an arc from 300° to 420° cut
    // at 390°, the pieces are stored as 300° to 30° and 30° to 60°, and endOfSweep() recovers
    // their sweeps of 90° and 30°.
    piece->start_ = normalizedParam(cuts[i]);
    piece->end_ = normalizedParam(cuts[i + 1]);
    curves.append(piece);
  }
  return Acad::eOk;
}

// The normal turns over; with the same major axis the parameters of the
// old points become 2π − t.
Acad::ErrorStatus AcDbEllipse::reverseCurve() {
  normal_ = -normal_;
  mirrorParams();
  return Acad::eOk;
}

void AcDbEllipse::mirrorParams() {
  // Both ends are read before either field is written, since endOfSweep() depends on both. The
  // ends trade places: an arc from 30° to 90° becomes 270° to 330°.
  double s = start_, e = endOfSweep();
  start_ = normalizedParam(AcGe::kTwoPi - e);
  end_ = normalizedParam(AcGe::kTwoPi - s);
  // Here the end may be stored above 2π: 300° to 420° mirrors to 300° and 60°, and the end is
  // lifted to 420°.
  if (end_ <= start_) end_ += AcGe::kTwoPi;
}

Acad::ErrorStatus AcDbEllipse::subTransformBy(const AcGeMatrix3d& xform) {
  const AcGeVector3d normal = xform.normalImage(normal_);
  // The isNull() test also guarantees that geCurve() below returns a curve and not null.
  if (normal.isZeroLength() || isNull()) return Acad::eDegenerateGeometry;
  if (!xform.isUniScaledOrthoIn(normal_)) {
    std::unique_ptr<AcGeCurve3d> curve = geCurve();
    // The image refers to the curve held by the local pointer, so it must be used before this
    // block ends. set() then takes new axes and parameters from it, because a skewed ellipse has
    // other principal axes.
    auto& image = static_cast<AcGeEllipArc3d&>(curve->transformBy(xform));
    return set(image);
  }
  center_.transformBy(xform);
  major_.transformBy(xform);
  normal_ = normal;
  // Mirrored, the minor axis (normal × major) points the other way: the
  // same points lie at −t.
  if (xform.det() < 0.0) mirrorParams();
  return Acad::eOk;
}
