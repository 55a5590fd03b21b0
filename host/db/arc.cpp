#include "db/arc.h"

#include <algorithm>
#include <cmath>

#include "ge/angle.h"
#include "ge/circarc3d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbArc, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ARC, AcDb);
ACDB_REGISTER_CLASS(AcDbArc)

AcDbArc::AcDbArc() = default;

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : AcDbArc(center, AcGeVector3d::kZAxis, radius, startAngle, endAngle) {}

AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : center_(center),
      radius_(radius),
      normal_(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal()),
      start_(AcGeAngle::normalize(startAngle)),
      end_(AcGeAngle::normalize(endAngle)) {}

// Like the circle's, with the angles (degrees in the file) in a subclass of their own.
Acad::ErrorStatus AcDbArc::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbCircle");
  f.real(39, thickness_, 0.0);
  if (f.filerType() == AcDb::kFileFiler) {
    AcGePoint3d ocs = center_;
    if (f.isWriting()) ocs.transformBy(acdbOcsPlane(normal_).worldToPlane());
    f.point(10, ocs);
    f.real(40, radius_);
    f.vector(210, normal_, AcGeVector3d::kZAxis);
    if (f.isReading()) center_ = ocs.transformBy(acdbOcsPlane(normal_).planeToWorld());
  } else {
    f.point(10, center_);
    f.real(40, radius_);
    f.vector(210, normal_, AcGeVector3d::kZAxis);
  }
  f.subclass(L"AcDbArc");
  acdbFileAngle(f, 50, start_);
  acdbFileAngle(f, 51, end_);
  if (f.isReading()) {
    start_ = AcGeAngle::normalize(start_);
    end_ = AcGeAngle::normalize(end_);
  }
  return f.filerStatus();
}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& center) {
  center_ = center;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setRadius(double radius) {
  if (!(radius > 0.0)) return Acad::eInvalidInput;
  radius_ = radius;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  normal_ = normal.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setThickness(double thickness) {
  thickness_ = thickness;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
  start_ = AcGeAngle::normalize(angle);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
  end_ = AcGeAngle::normalize(angle);
  return Acad::eOk;
}

// Equal angles make a full turn.
double AcDbArc::totalAngle() const {
  double sweep = end_ - start_;
  return sweep > 0.0 ? sweep : sweep + AcGe::kTwoPi;
}

std::unique_ptr<AcGeCurve3d> AcDbArc::geCurve() const {
  if (!(radius_ > 0.0)) return nullptr;
  AcGePoint3d origin;
  AcGeVector3d u, v;
  acdbOcsPlane(normal_).getCoordSystem(origin, u, v);
  return std::make_unique<AcGeCircArc3d>(center_, normal_, u, radius_, start_, start_ + totalAngle());
}

Acad::ErrorStatus AcDbArc::getArea(double& area) const {
  double sweep = totalAngle();
  area = 0.5 * radius_ * radius_ * (sweep - std::sin(sweep));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  if (!(radius_ + offsetDist > 0.0)) return Acad::eInvalidOffset;
  auto* copy = AcDbArc::cast(clone());
  copy->radius_ = radius_ + offsetDist;
  offsetCurves.append(copy);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  double from = start_, to = start_ + totalAngle();
  std::vector<double> cuts{from};
  std::vector<double> sorted(params.begin(), params.end());
  std::sort(sorted.begin(), sorted.end());
  for (double p : sorted) {
    if (p < from - 1e-9 || p > to + 1e-9) return Acad::eInvalidInput;
    if (p > cuts.back() + 1e-12 && p < to - 1e-12) cuts.push_back(p);
  }
  cuts.push_back(to);
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    auto* piece = AcDbArc::cast(clone());
    piece->start_ = AcGeAngle::normalize(cuts[i]);
    piece->end_ = AcGeAngle::normalize(cuts[i + 1]);
    curves.append(piece);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::extend(double newParam) {
  double to = start_ + totalAngle();
  if (newParam > to && newParam < start_ + AcGe::kTwoPi)
    end_ = AcGeAngle::normalize(newParam);
  else if (newParam < start_ && newParam > to - AcGe::kTwoPi)
    start_ = AcGeAngle::normalize(newParam);
  else
    return Acad::eInvalidInput;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::extend(bool extendStart, const AcGePoint3d& toPoint) {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return Acad::eDegenerateGeometry;
  auto* full = static_cast<AcGeCircArc3d*>(acdbExtendedGeCurve(*c).release());
  std::unique_ptr<AcGeCircArc3d> circle(full);
  if (!circle->isOn(toPoint)) return Acad::eInvalidInput;
  double angle = AcGeAngle::normalize(circle->angleParam(toPoint));
  (extendStart ? start_ : end_) = angle;
  return Acad::eOk;
}

// The same points the other way round: the normal turns over and the
// angles are read from the new object X axis.
Acad::ErrorStatus AcDbArc::reverseCurve() {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return Acad::eDegenerateGeometry;
  AcGePoint3d s = c->startPoint(), e = c->endPoint();
  normal_ = -normal_;
  AcGePlane plane = acdbOcsPlane(normal_);
  AcGePoint2d cs = plane.paramOf(center_), ps = plane.paramOf(e), pe = plane.paramOf(s);
  start_ = AcGeAngle::of(cs, ps);
  end_ = AcGeAngle::of(cs, pe);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& xform) {
  if (!xform.isUniScaledOrtho()) return Acad::eNotApplicable;
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return Acad::eDegenerateGeometry;
  AcGePoint3d s = c->startPoint(), e = c->endPoint();
  s.transformBy(xform);
  e.transformBy(xform);
  center_.transformBy(xform);
  AcGeVector3d n = normal_;
  n.transformBy(xform);
  normal_ = n.normal();
  // A mirror turns the arc clockwise about the new normal: it now runs from
  // the image of its end to the image of its start.
  if (xform.det() < 0.0) std::swap(s, e);
  AcGePlane plane = acdbOcsPlane(normal_);
  AcGePoint2d cs = plane.paramOf(center_);
  start_ = AcGeAngle::of(cs, plane.paramOf(s));
  end_ = AcGeAngle::of(cs, plane.paramOf(e));
  radius_ *= xform.scale();
  thickness_ *= xform.scale();
  return Acad::eOk;
}
