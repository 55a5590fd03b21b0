#include "ge/nurbCurve3d.h"

#include "ge/nurbCurve2d.h"
#include "ge/plane.h"

AcGeNurbCurve3d::AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints, bool isPeriodic) {
  setDefinition(degree, knots, controlPoints, nullptr, isPeriodic);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                                 const AcGeDoubleArray& weights, bool isPeriodic) {
  setDefinition(degree, knots, controlPoints, &weights, isPeriodic);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent, const AcGeVector3d& endTangent,
                                 bool startTangentDefined, bool endTangentDefined, const AcGeTol& fitTolerance) {
  setFitData(fitPoints, startTangentDefined ? startTangent : AcGeVector3d(), endTangentDefined ? endTangent : AcGeVector3d(), fitTolerance);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeTol& fitTolerance) {
  setFitData(fitPoints, AcGeVector3d(), AcGeVector3d(), fitTolerance);
}

void AcGeNurbCurve3d::setDefinition(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                                    const AcGeDoubleArray* weights, bool isPeriodic) {
  def_ = AcGeNurbs::Definition();
  def_.degree = degree;
  def_.dim = 3;
  def_.knots = knots.values();
  for (int i = 0; i < controlPoints.length(); ++i)
    for (int c = 0; c < 3; ++c) def_.points.push_back(controlPoints[i][c]);
  if (weights && weights->length() == controlPoints.length())
    for (int i = 0; i < weights->length(); ++i) def_.weights.push_back((*weights)[i]);
  def_.periodic = isPeriodic;
  fitPoints_.removeAll();
}

bool AcGeNurbCurve3d::setFitData(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent, const AcGeVector3d& endTangent,
                                 const AcGeTol& fitTolerance) {
  std::vector<double> q;
  for (int i = 0; i < fitPoints.length(); ++i)
    for (int c = 0; c < 3; ++c) q.push_back(fitPoints[i][c]);
  double s[3] = {startTangent.x, startTangent.y, startTangent.z}, e[3] = {endTangent.x, endTangent.y, endTangent.z};
  AcGeNurbs::Definition fitted;
  fitted.dim = 3;
  if (!fitted.fit(q, startTangent.isZeroLength() ? nullptr : s, endTangent.isZeroLength() ? nullptr : e, fitTolerance.equalPoint()))
    return false;
  def_ = fitted;
  fitPoints_ = fitPoints;
  startTangent_ = startTangent;
  endTangent_ = endTangent;
  fitTol_ = fitTolerance;
  return true;
}

void AcGeNurbCurve3d::keepFitData(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
                                  const AcGeVector3d& endTangent, const AcGeTol& fitTolerance) {
  fitPoints_ = fitPoints;
  startTangent_ = startTangent;
  endTangent_ = endTangent;
  fitTol_ = fitTolerance;
}

AcGeVector3d AcGeNurbCurve3d::derivative(double param, int k) const {
  std::vector<std::vector<double>> out;
  def_.eval(param, k, out);
  return {out[k][0], out[k][1], out[k][2]};
}

AcGePoint3d AcGeNurbCurve3d::evalPoint(double param) const { return AcGePoint3d::kOrigin + derivative(param, 0); }

AcGeVector3d AcGeNurbCurve3d::firstDeriv(double param) const { return derivative(param, 1); }

AcGeVector3d AcGeNurbCurve3d::secondDeriv(double param) const { return derivative(param, 2); }

AcGePoint3d AcGeNurbCurve3d::controlPointAt(int i) const {
  const double* p = &def_.points[static_cast<size_t>(i) * 3];
  return {p[0], p[1], p[2]};
}

AcGeNurbCurve3d& AcGeNurbCurve3d::setControlPointAt(int i, const AcGePoint3d& point) {
  for (int c = 0; c < 3; ++c) def_.points[static_cast<size_t>(i) * 3 + c] = point[c];
  fitPoints_.removeAll();
  return *this;
}

void AcGeNurbCurve3d::getDefinitionData(int& degree, bool& rational, bool& periodic, AcGeKnotVector& knots,
                                        AcGePoint3dArray& controlPoints, AcGeDoubleArray& weights) const {
  degree = def_.degree;
  rational = isRational();
  periodic = def_.periodic;
  knots = this->knots();
  controlPoints.removeAll();
  for (int i = 0; i < numControlPoints(); ++i) controlPoints.append(controlPointAt(i));
  weights.removeAll();
  for (double w : def_.weights) weights.append(w);
}

AcGeNurbCurve3d& AcGeNurbCurve3d::hardTrimByParams(double newStartParam, double newEndParam) {
  if (!(newStartParam >= def_.startParam() && newEndParam <= def_.endParam())) return *this;
  AcGeNurbs::Definition piece = def_.segment(newStartParam, newEndParam);
  if (!piece.isValid()) return *this;
  def_ = std::move(piece);
  fitPoints_.removeAll();
  return *this;
}

AcGeNurbCurve3d& AcGeNurbCurve3d::joinWith(const AcGeNurbCurve3d& curve) {
  if (def_.join(curve.def_)) fitPoints_.removeAll();
  return *this;
}

bool AcGeNurbCurve3d::getFitPointAt(int i, AcGePoint3d& point) const {
  if (i < 0 || i >= fitPoints_.length()) return false;
  point = fitPoints_[i];
  return true;
}

bool AcGeNurbCurve3d::getFitData(AcGePoint3dArray& fitPoints, AcGeTol& fitTolerance, bool& tangentsExist, AcGeVector3d& startTangent,
                                 AcGeVector3d& endTangent) const {
  if (!hasFitData()) return false;
  fitPoints = fitPoints_;
  fitTolerance = fitTol_;
  tangentsExist = !startTangent_.isZeroLength() || !endTangent_.isZeroLength();
  startTangent = startTangent_;
  endTangent = endTangent_;
  return true;
}

bool AcGeNurbCurve3d::isPlanar(AcGePlane& plane, const AcGeTol& tol) const {
  // The curve lies within the hull of its control points.
  AcGePoint3dArray pts;
  for (int i = 0; i < numControlPoints(); ++i) pts.append(controlPointAt(i));
  return AcGePlane::fitPoints(pts, plane, tol);
}

AcGeCurve3d& AcGeNurbCurve3d::transformBy(const AcGeMatrix3d& m) {
  for (int i = 0; i < numControlPoints(); ++i) {
    AcGePoint3d p = m * controlPointAt(i);
    for (int c = 0; c < 3; ++c) def_.points[static_cast<size_t>(i) * 3 + c] = p[c];
  }
  for (int i = 0; i < fitPoints_.length(); ++i) fitPoints_[i].transformBy(m);
  startTangent_.transformBy(m);
  endTangent_.transformBy(m);
  return *this;
}

AcGeCurve2d* AcGeNurbCurve3d::toCurve2d(const AcGePlane& plane) const {
  AcGePoint2dArray pts;
  for (int i = 0; i < numControlPoints(); ++i) pts.append(plane.paramOf(controlPointAt(i)));
  AcGeDoubleArray w;
  for (double x : def_.weights) w.append(x);
  return new AcGeNurbCurve2d(def_.degree, knots(), pts, w, def_.periodic);
}
