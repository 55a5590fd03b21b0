#include "db/gecurve_entity.h"

#include <algorithm>
#include <cmath>

#include "db/curve_intersect.h"
#include "ge/circarc3d.h"
#include "ge/ellipArc3d.h"
#include "ge/line3d.h"
#include "db/world_draw.h"

std::unique_ptr<AcGeCurve3d> acdbExtendedGeCurve(const AcGeCurve3d& curve) {
  if (curve.isKindOf(AcGe::kLinearEnt3d)) {
    const auto& l = static_cast<const AcGeLinearEnt3d&>(curve);
    return std::make_unique<AcGeLine3d>(l.pointOnLine(), l.firstDeriv(0.0));
  }
  if (curve.type() == AcGe::kCircArc3d) {
    auto full = std::make_unique<AcGeCircArc3d>(static_cast<const AcGeCircArc3d&>(curve));
    full->setAngles(full->startAng(), full->startAng() + AcGe::kTwoPi);
    return full;
  }
  if (curve.type() == AcGe::kEllipArc3d) {
    auto full = std::make_unique<AcGeEllipArc3d>(static_cast<const AcGeEllipArc3d&>(curve));
    full->setAngles(full->startAng(), full->startAng() + AcGe::kTwoPi);
    return full;
  }
  return nullptr;
}

void AcDbGeCurveEntity::getShape(bool extend, AcDbCurveShape& shape) const {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return;
  if (extend)
    if (std::unique_ptr<AcGeCurve3d> full = acdbExtendedGeCurve(*c)) c = std::move(full);
  AcDbCurvePiece piece;
  piece.curve = std::move(c);
  piece.factor = paramScale();
  shape.push_back(std::move(piece));
}

double AcDbGeCurveEntity::onCurveTolerance(const AcGePoint3d& point) const {
  return std::fmax(AcGeContext::gTol.equalPoint(), 1e-9 * (1.0 + point.asVector().length()));
}

bool AcDbGeCurveEntity::isClosed() const {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  return c && c->interval().isBounded() && c->isClosed();
}

bool AcDbGeCurveEntity::isPlanar() const {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  AcGePlane plane;
  return c && c->isPlanar(plane);
}

Acad::ErrorStatus AcDbGeCurveEntity::getStartParam(double& param) const {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return Acad::eDegenerateGeometry;
  AcGeInterval r = c->interval();
  if (!r.isBoundedBelow()) return Acad::eNotApplicable;
  param = r.lowerBound() * paramScale();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGeCurveEntity::getEndParam(double& param) const {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return Acad::eDegenerateGeometry;
  AcGeInterval r = c->interval();
  if (!r.isBoundedAbove()) return Acad::eNotApplicable;
  param = r.upperBound() * paramScale();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGeCurveEntity::getStartPoint(AcGePoint3d& point) const {
  double p = 0.0;
  if (Acad::ErrorStatus es = getStartParam(p); es != Acad::eOk) return es;
  return getPointAtParam(p, point);
}

Acad::ErrorStatus AcDbGeCurveEntity::getEndPoint(AcGePoint3d& point) const {
  double p = 0.0;
  if (Acad::ErrorStatus es = getEndParam(p); es != Acad::eOk) return es;
  return getPointAtParam(p, point);
}

namespace {

bool inInterval(const AcGeInterval& r, double t) {
  const double slack = 1e-9 * (1.0 + std::fabs(t));
  return (!r.isBoundedBelow() || t >= r.lowerBound() - slack) && (!r.isBoundedAbove() || t <= r.upperBound() + slack);
}

double clampTo(const AcGeInterval& r, double t) {
  if (r.isBoundedBelow() && t < r.lowerBound()) return r.lowerBound();
  if (r.isBoundedAbove() && t > r.upperBound()) return r.upperBound();
  return t;
}

}  // namespace

Acad::ErrorStatus AcDbGeCurveEntity::getPointAtParam(double param, AcGePoint3d& point) const {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return Acad::eDegenerateGeometry;
  double t = param / paramScale();
  if (!inInterval(c->interval(), t)) return Acad::eInvalidInput;
  point = c->evalPoint(clampTo(c->interval(), t));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGeCurveEntity::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return Acad::eDegenerateGeometry;
  double t = c->paramOf(point);
  if (c->evalPoint(t).distanceTo(point) > onCurveTolerance(point)) return Acad::eInvalidInput;
  param = t * paramScale();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGeCurveEntity::getDistAtParam(double param, double& dist) const {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return Acad::eDegenerateGeometry;
  AcGeInterval r = c->interval();
  double t = param / paramScale();
  if (!inInterval(r, t)) return Acad::eInvalidInput;
  double from = r.isBoundedBelow() ? r.lowerBound() : 0.0;
  dist = c->length(from, clampTo(r, t));
  if (!r.isBoundedBelow() && t < 0.0) dist = -dist;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGeCurveEntity::getParamAtDist(double dist, double& param) const {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return Acad::eDegenerateGeometry;
  AcGeInterval r = c->interval();
  double from = r.isBoundedBelow() ? r.lowerBound() : 0.0;
  if (r.isBoundedBelow() && dist < -onCurveTolerance(AcGePoint3d::kOrigin)) return Acad::eInvalidInput;
  if (r.isBounded()) {
    double total = c->length(r.lowerBound(), r.upperBound());
    if (dist > total + 1e-9 * (1.0 + total)) return Acad::eInvalidInput;
    if (dist >= total) {
      param = r.upperBound() * paramScale();
      return Acad::eOk;
    }
  }
  param = clampTo(r, c->paramAtLength(from, dist)) * paramScale();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGeCurveEntity::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  double param = 0.0;
  if (Acad::ErrorStatus es = getParamAtPoint(point, param); es != Acad::eOk) return es;
  return getDistAtParam(param, dist);
}

Acad::ErrorStatus AcDbGeCurveEntity::getPointAtDist(double dist, AcGePoint3d& point) const {
  double param = 0.0;
  if (Acad::ErrorStatus es = getParamAtDist(dist, param); es != Acad::eOk) return es;
  return getPointAtParam(param, point);
}

Acad::ErrorStatus AcDbGeCurveEntity::getFirstDeriv(double param, AcGeVector3d& deriv) const {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return Acad::eDegenerateGeometry;
  double t = param / paramScale();
  if (!inInterval(c->interval(), t)) return Acad::eInvalidInput;
  deriv = c->firstDeriv(clampTo(c->interval(), t)) / paramScale();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGeCurveEntity::getSecondDeriv(double param, AcGeVector3d& deriv) const {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c) return Acad::eDegenerateGeometry;
  double t = param / paramScale();
  if (!inInterval(c->interval(), t)) return Acad::eInvalidInput;
  deriv = c->secondDeriv(clampTo(c->interval(), t)) / (paramScale() * paramScale());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGeCurveEntity::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                       bool extend) const {
  AcDbCurveShape shape;
  getShape(extend, shape);
  if (shape.empty()) return Acad::eDegenerateGeometry;
  double best = INFINITY;
  for (const AcDbCurvePiece& piece : shape) {
    AcGePoint3d p = piece.curve->closestPointTo(givenPoint);
    double d = p.distanceTo(givenPoint);
    if (d < best) {
      best = d;
      pointOnCurve = p;
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGeCurveEntity::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curves) const {
  AcGeDoubleArray params;
  for (const AcGePoint3d& p : points) {
    double t = 0.0;
    if (Acad::ErrorStatus es = getParamAtPoint(p, t); es != Acad::eOk) return es;
    params.append(t);
  }
  return getSplitCurves(params, curves);
}

Acad::ErrorStatus AcDbGeCurveEntity::subGetGeomExtents(AcDbExtents& extents) const {
  std::unique_ptr<AcGeCurve3d> c = geCurve();
  if (!c || !c->interval().isBounded()) return Acad::eInvalidExtents;
  AcGeExtents3d box = c->boundBlock();
  if (!box.isValid()) return Acad::eInvalidExtents;
  extents = AcDbExtents(box.minPoint(), box.maxPoint());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGeCurveEntity::subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode,
                                                      AcGePoint3dArray& points, Adesk::IntPtr, Adesk::IntPtr) const {
  return acdbIntersectEntities(this, other, mode, points);
}

AcGePlane acdbOcsPlane(const AcGeVector3d& normal, double elevation) {
  AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  return AcGePlane(AcGePoint3d::kOrigin + n * elevation, n);
}

bool acdbSplitCuts(double from, double to, const AcGeDoubleArray& params, std::vector<double>& cuts) {
  cuts.assign(1, from);
  std::vector<double> sorted(params.begin(), params.end());
  std::sort(sorted.begin(), sorted.end());
  for (double p : sorted) {
    if (p < from - 1e-9 || p > to + 1e-9) return false;
    if (p > cuts.back() + 1e-12 && p < to - 1e-12) cuts.push_back(p);
  }
  cuts.push_back(to);
  return true;
}

void acdbFileAngle(AcDbDxfFiler& f, int code, double& radians) {
  double degrees = radians * 180.0 / AcGe::kPi;
  f.real(code, degrees);
  if (f.isReading()) radians = acdbDxfReadDegrees(degrees) * AcGe::kPi / 180.0;
}

void acdbDrawCurve(AcGiWorldDraw* wd, const AcGeCurve3d& curve) {
  AcGeInterval range;
  curve.getInterval(range);
  if (!range.isBounded()) return;
  // A straight one is drawn by its ends, whatever the deviation.
  if (!curve.isKindOf(AcGe::kLinearEnt3d) && wd->geometry().curve(curve)) return;
  double eps = wd->deviation() > 0.0 ? wd->deviation() : 1e-3 * std::max(curve.length(), 1e-9);
  AcGePoint3dArray points;
  curve.getSamplePoints(range.lowerBound(), range.upperBound(), eps, points);
  wd->geometry().polyline(static_cast<Adesk::UInt32>(points.length()), points.asArrayPtr());
}

bool AcDbGeCurveEntity::subWorldDraw(AcGiWorldDraw* wd) {
  if (std::unique_ptr<AcGeCurve3d> curve = geCurve()) acdbDrawCurve(wd, *curve);
  return true;
}
