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
    : AcDbCircularCurve(center, normal, radius),
      start_(AcGeAngle::normalize(startAngle)),
      end_(AcGeAngle::normalize(endAngle)) {}

// Like the circle's, with the angles (degrees in the file) in a subclass of their own.
Acad::ErrorStatus AcDbArc::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  fileCircleFields(f);
  f.subclass(L"AcDbArc");
  // An angle its file gave outside [0, 360) is written back as given while
  // the arc keeps it.
  double start = AcGeAngle::normalize(filedStart_) == start_ ? filedStart_ : start_;
  double end = AcGeAngle::normalize(filedEnd_) == end_ ? filedEnd_ : end_;
  acdbFileAngle(f, 50, start);
  acdbFileAngle(f, 51, end);
  if (f.isReading()) {
    filedStart_ = start;
    filedEnd_ = end;
    start_ = AcGeAngle::normalize(start);
    end_ = AcGeAngle::normalize(end);
  }
  return f.filerStatus();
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
  return geArc(start_, start_ + totalAngle());
}

Acad::ErrorStatus AcDbArc::getArea(double& area) const {
  double sweep = totalAngle();
  area = 0.5 * radius_ * radius_ * (sweep - std::sin(sweep));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  double from = start_, to = start_ + totalAngle();
  std::vector<double> cuts;
  if (!acdbSplitCuts(from, to, params, cuts)) return Acad::eInvalidInput;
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
  extrusion_.setNormal(-normal());
  AcGePlane plane = acdbOcsPlane(normal());
  AcGePoint2d cs = plane.paramOf(center_), ps = plane.paramOf(e), pe = plane.paramOf(s);
  start_ = AcGeAngle::of(cs, ps);
  end_ = AcGeAngle::of(cs, pe);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& xform) {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return Acad::eDegenerateGeometry;
  AcGePoint3d s = c->startPoint(), e = c->endPoint();
  if (!transformCircle(xform)) return Acad::eNotApplicable;
  s.transformBy(xform);
  e.transformBy(xform);
  // A mirror turns the arc clockwise about the new normal: it now runs from
  // the image of its end to the image of its start.
  if (xform.det() < 0.0) std::swap(s, e);
  AcGePlane plane = acdbOcsPlane(normal());
  AcGePoint2d cs = plane.paramOf(center_);
  start_ = AcGeAngle::of(cs, plane.paramOf(s));
  end_ = AcGeAngle::of(cs, plane.paramOf(e));
  return Acad::eOk;
}
