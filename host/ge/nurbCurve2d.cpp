#include "ge/nurbCurve2d.h"

AcGeNurbCurve2d::AcGeNurbCurve2d(int degree, const AcGeKnotVector& knots, const AcGePoint2dArray& controlPoints, bool isPeriodic)
    : AcGeNurbCurve2d(degree, knots, controlPoints, AcGeDoubleArray(), isPeriodic) {}

AcGeNurbCurve2d::AcGeNurbCurve2d(int degree, const AcGeKnotVector& knots, const AcGePoint2dArray& controlPoints,
                                 const AcGeDoubleArray& weights, bool isPeriodic) {
  def_.degree = degree;
  def_.knots = knots.values();
  for (int i = 0; i < controlPoints.length(); ++i) {
    def_.points.push_back(controlPoints[i].x);
    def_.points.push_back(controlPoints[i].y);
  }
  if (weights.length() == controlPoints.length())
    for (int i = 0; i < weights.length(); ++i) def_.weights.push_back(weights[i]);
  def_.periodic = isPeriodic;
}

AcGeNurbCurve2d::AcGeNurbCurve2d(const AcGePoint2dArray& fitPoints, const AcGeVector2d& startTangent, const AcGeVector2d& endTangent,
                                 const AcGeTol& fitTolerance) {
  std::vector<double> q;
  for (int i = 0; i < fitPoints.length(); ++i) {
    q.push_back(fitPoints[i].x);
    q.push_back(fitPoints[i].y);
  }
  double s[2] = {startTangent.x, startTangent.y}, e[2] = {endTangent.x, endTangent.y};
  def_.fit(q, startTangent.isZeroLength() ? nullptr : s, endTangent.isZeroLength() ? nullptr : e, fitTolerance.equalPoint());
}

AcGeVector2d AcGeNurbCurve2d::derivative(double param, int k) const {
  std::vector<std::vector<double>> out;
  def_.eval(param, k, out);
  return {out[k][0], out[k][1]};
}

AcGePoint2d AcGeNurbCurve2d::evalPoint(double param) const { return AcGePoint2d::kOrigin + derivative(param, 0); }

AcGeVector2d AcGeNurbCurve2d::firstDeriv(double param) const { return derivative(param, 1); }

AcGeVector2d AcGeNurbCurve2d::secondDeriv(double param) const { return derivative(param, 2); }

AcGePoint2d AcGeNurbCurve2d::controlPointAt(int i) const {
  return {def_.points[static_cast<size_t>(i) * 2], def_.points[static_cast<size_t>(i) * 2 + 1]};
}
