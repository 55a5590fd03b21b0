#include "db/spline.h"

#include <cmath>

#include "ge/curve2d.h"
#include "ge/offset2d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbSpline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, SPLINE, AcDb);
ACDB_REGISTER_CLASS(AcDbSpline)

namespace {

enum SplineFlag { kClosed = 1, kPeriodic = 2, kRational = 4, kPlanar = 8 };
// The flag bits that follow from the curve, recomputed on every save; the
// others (linear, and bits of later releases) are kept as the file gave them.
// A spline whose ends meet is closed unless its file gave it as open.
constexpr Adesk::Int16 kCurveFlags = kClosed | kPeriodic | kRational | kPlanar;

AcGeTol fitTol(double fitTolerance) {
  AcGeTol tol = AcGeContext::gTol;
  if (fitTolerance > 0.0) tol.setEqualPoint(fitTolerance);
  return tol;
}

AcGeNurbCurve3d fitted(const AcGePoint3dArray& points, const AcGeVector3d& start, const AcGeVector3d& end,
                       double fitTolerance) {
  return AcGeNurbCurve3d(points, start, end, !start.isZeroLength(), !end.isZeroLength(), fitTol(fitTolerance));
}

}  // namespace

AcDbSpline::AcDbSpline() = default;

AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
                       const AcGeVector3d& endTangent, int order, double fitTolerance) {
  setFitData(fitPoints, order - 1, fitTolerance, startTangent, endTangent);
}

AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, int order, double fitTolerance) {
  setFitData(fitPoints, order - 1, fitTolerance, AcGeVector3d(), AcGeVector3d());
}

AcDbSpline::AcDbSpline(int degree, bool rational, bool closed, bool periodic, const AcGePoint3dArray& controlPoints,
                       const AcGeDoubleArray& knots, const AcGeDoubleArray& weights, double controlPtTol,
                       double knotTol) {
  setNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPtTol, knotTol);
}

// Both the control data and (when there is any) the fit data are written;
// reading rebuilds from the fit points when they are there, which gives the
// same control data for the files this host writes.
Acad::ErrorStatus AcDbSpline::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbSpline");
  AcGePlane plane;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  bool planar = curve_.isValid() && curve_.isPlanar(plane);
  if (planar) normal = plane.normal();
  f.vector(210, normal, AcGeVector3d::kZAxis);
  Adesk::Int16 flags =
      static_cast<Adesk::Int16>((isClosed() && !openAsFiled_ ? kClosed : 0) | (isPeriodic() ? kPeriodic : 0) |
                                (isRational() ? kRational : 0) | (planar ? kPlanar : 0) | (keptFlags_ & ~kCurveFlags));
  f.integer(70, flags);
  if (f.isReading()) keptFlags_ = static_cast<Adesk::Int16>(flags & ~kCurveFlags);
  // A curve whose degree does not fit its knots and control points keeps the
  // degree its file gave, and is saved as it was read.
  Adesk::Int16 deg = static_cast<Adesk::Int16>(curve_.degree());
  f.integer(71, deg);
  AcGeKnotVector knotVector = curve_.knots();
  AcGeDoubleArray knots, weights;
  AcGePoint3dArray control, fit;
  for (int i = 0; i < knotVector.length(); ++i) knots.append(knotVector[i]);
  for (int i = 0; i < curve_.numControlPoints(); ++i) control.append(curve_.controlPointAt(i));
  for (int i = 0; i < curve_.numWeights(); ++i) weights.append(curve_.weightAt(i));
  AcGeTol tol;
  bool tangents = false;
  AcGeVector3d startTangent, endTangent;
  curve_.getFitData(fit, tol, tangents, startTangent, endTangent);
  curve_.getEndTangents(startTangent, endTangent);
  // A spline its file gave by fit points alone is saved so, while it has them:
  // other readers fit such a spline themselves.
  if (f.isWriting() && fitOnlyAsFiled_ && fit.length() >= 2) {
    knots.removeAll();
    control.removeAll();
    weights.removeAll();
  }
  const int nKnots = f.listCount(72, knots.length(), 40);
  const int nControl = f.listCount(73, control.length(), 10);
  const int nFit = f.listCount(74, fit.length(), 11);
  f.real(42, knotTolerance_, 1e-10, AcDbDxfFiler::kRequired);
  f.real(43, controlTolerance_, 1e-10, AcDbDxfFiler::kRequired);
  // The file format takes an absent fit tolerance as 1e-10: a spline gives
  // its own, even when it is 0, so that it reads back as it was.
  const bool toleranceGiven = f.isWriting() || f.has(44);
  f.real(44, fitTolerance_, 0.0, AcDbDxfFiler::kRequired);
  if (!toleranceGiven) fitTolerance_ = 1e-10;
  bool hasStart = tangentsExist_ && !startTangent.isZeroLength();
  bool hasEnd = tangentsExist_ && !endTangent.isZeroLength();
  if (f.isWriting()) {
    if (hasStart) f.vector(12, startTangent);
    if (hasEnd) f.vector(13, endTangent);
  } else {
    hasStart = f.has(12);
    hasEnd = f.has(13);
    f.vector(12, startTangent);
    f.vector(13, endTangent);
  }
  f.reals(40, knots, nKnots);
  if (flags & kRational || f.isReading()) f.reals(41, weights, nControl);
  f.points(10, control, nControl);
  f.points(11, fit, nFit);
  if (f.isReading()) {
    tangentsExist_ = hasStart || hasEnd;
    if (!hasStart) startTangent = AcGeVector3d();
    if (!hasEnd) endTangent = AcGeVector3d();
    // Control data, where the file gives it whole, is the curve; fit points
    // alone are fitted.
    const bool controlGiven = deg >= 1 && control.length() > deg && knots.length() == control.length() + deg + 1;
    fitOnlyAsFiled_ = fit.length() >= 2 && control.isEmpty() && knots.isEmpty();
    // Fit points that give no curve (too far apart to be fitted in numbers)
    // are kept as they were read, and saved so.
    if (fit.length() >= 2 && !controlGiven) {
      // Other programs give a closed curve through points by its fit points
      // and the closed flag alone: it runs back to its first point, leaving
      // and arriving along one tangent, as SPLINE closes one.
      AcGeVector3d closing = hasStart ? startTangent : endTangent;
      if ((flags & kClosed) && acdbCloseFitData(fit, closing)) {
        if (!hasStart) startTangent = closing;
        if (!hasEnd) endTangent = closing;
      }
      curve_ = fitted(fit, startTangent, endTangent, fitTolerance_);
      if (!curve_.isValid()) curve_.keepFitData(fit, startTangent, endTangent, fitTol(fitTolerance_));
    } else if (weights.length() == control.length() && !weights.isEmpty())
      curve_ = AcGeNurbCurve3d(deg, AcGeKnotVector(knots), control, weights, (flags & kPeriodic) != 0);
    else
      curve_ = AcGeNurbCurve3d(deg, AcGeKnotVector(knots), control, (flags & kPeriodic) != 0);
    // Tangents given with control data alone are kept too.
    if (controlGiven)
      curve_.keepFitData(fit.length() >= 2 ? fit : AcGePoint3dArray(), startTangent, endTangent,
                         fitTol(fitTolerance_));
    openAsFiled_ = !(flags & kClosed) && isClosed();
  }
  return f.filerStatus();
}

Acad::ErrorStatus AcDbSpline::getFitPointAt(int index, AcGePoint3d& point) const {
  return curve_.getFitPointAt(index, point) ? Acad::eOk : Acad::eInvalidIndex;
}

Acad::ErrorStatus AcDbSpline::setFitPointAt(int index, const AcGePoint3d& point) {
  AcGePoint3dArray fit;
  int deg = 3;
  double tol = 0.0;
  bool tangents = false;
  AcGeVector3d s, e;
  if (getFitData(fit, deg, tol, tangents, s, e) != Acad::eOk) return Acad::eNotApplicable;
  if (index < 0 || index >= fit.length()) return Acad::eInvalidIndex;
  fit[index] = point;
  return setFitData(fit, deg, tol, tangents ? s : AcGeVector3d(), tangents ? e : AcGeVector3d());
}

Acad::ErrorStatus AcDbSpline::getFitData(AcGePoint3dArray& fitPoints, int& deg, double& fitTolerance,
                                         bool& tangentsExist, AcGeVector3d& startTangent,
                                         AcGeVector3d& endTangent) const {
  if (!curve_.hasFitData()) return Acad::eNotApplicable;
  AcGeTol tol;
  bool any = false;
  curve_.getFitData(fitPoints, tol, any, startTangent, endTangent);
  deg = curve_.degree();
  fitTolerance = fitTolerance_;
  tangentsExist = tangentsExist_;
  return Acad::eOk;
}

// The interpolation is cubic whatever degree is asked for.
Acad::ErrorStatus AcDbSpline::setFitData(const AcGePoint3dArray& fitPoints, int, double fitTolerance,
                                         const AcGeVector3d& startTangent, const AcGeVector3d& endTangent) {
  AcGeNurbCurve3d made = fitted(fitPoints, startTangent, endTangent, fitTolerance);
  if (!made.isValid()) return Acad::eInvalidInput;
  curve_ = made;
  fitTolerance_ = fitTolerance;
  tangentsExist_ = !startTangent.isZeroLength() || !endTangent.isZeroLength();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFitTangents(AcGeVector3d& startTangent, AcGeVector3d& endTangent) const {
  AcGePoint3dArray fit;
  AcGeTol tol;
  bool any = false;
  if (!curve_.getFitData(fit, tol, any, startTangent, endTangent)) return Acad::eNotApplicable;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::purgeFitData() {
  if (!curve_.hasFitData()) return Acad::eOk;
  int deg;
  bool rational, periodic;
  AcGeKnotVector knots;
  AcGePoint3dArray control;
  AcGeDoubleArray weights;
  curve_.getDefinitionData(deg, rational, periodic, knots, control, weights);
  curve_ = rational ? AcGeNurbCurve3d(deg, knots, control, weights, periodic)
                    : AcGeNurbCurve3d(deg, knots, control, periodic);
  tangentsExist_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getControlPointAt(int index, AcGePoint3d& point) const {
  if (index < 0 || index >= curve_.numControlPoints()) return Acad::eInvalidIndex;
  point = curve_.controlPointAt(index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setControlPointAt(int index, const AcGePoint3d& point) {
  if (index < 0 || index >= curve_.numControlPoints()) return Acad::eInvalidIndex;
  curve_.setControlPointAt(index, point);
  tangentsExist_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getNurbsData(int& deg, bool& rational, bool& closed, bool& periodic,
                                           AcGePoint3dArray& controlPoints, AcGeDoubleArray& knots,
                                           AcGeDoubleArray& weights, double& controlPtTol, double& knotTol) const {
  if (!curve_.isValid()) return Acad::eDegenerateGeometry;
  AcGeKnotVector kv;
  curve_.getDefinitionData(deg, rational, periodic, kv, controlPoints, weights);
  knots.removeAll();
  for (int i = 0; i < kv.length(); ++i) knots.append(kv[i]);
  closed = isClosed();
  controlPtTol = AcGeContext::gTol.equalPoint();
  knotTol = kv.tolerance();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setNurbsData(int deg, bool rational, bool, bool periodic,
                                           const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots,
                                           const AcGeDoubleArray& weights, double, double) {
  AcGeNurbCurve3d made = rational ? AcGeNurbCurve3d(deg, AcGeKnotVector(knots), controlPoints, weights, periodic)
                                  : AcGeNurbCurve3d(deg, AcGeKnotVector(knots), controlPoints, periodic);
  if (!made.isValid()) return Acad::eInvalidInput;
  curve_ = made;
  tangentsExist_ = false;
  return Acad::eOk;
}

std::unique_ptr<AcGeCurve3d> AcDbSpline::geCurve() const {
  if (!curve_.isValid()) return nullptr;
  return std::make_unique<AcGeNurbCurve3d>(curve_);
}

Acad::ErrorStatus AcDbSpline::getArea(double& area) const {
  AcGePlane plane;
  if (!curve_.isValid() || !curve_.isPlanar(plane)) return Acad::eNotApplicable;
  std::unique_ptr<AcGeCurve2d> flat(curve_.toCurve2d(plane));
  AcGeInterval r = flat->interval();
  if (!flat->area(r.lowerBound(), r.upperBound(), area)) return Acad::eNotApplicable;
  area = std::fabs(area);
  return Acad::eOk;
}

// Sampled so that the base curve's chords stay within a thousandth of its
// size; the new spline runs through the offset samples.
Acad::ErrorStatus AcDbSpline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  AcGePlane plane;
  if (!curve_.isValid() || !curve_.isPlanar(plane)) return Acad::eNotApplicable;
  std::unique_ptr<AcGeCurve2d> flat(curve_.toCurve2d(plane));
  AcGeExtents3d box = curve_.boundBlock();
  double size = box.minPoint().distanceTo(box.maxPoint());
  AcGePoint2dArray samples;
  AcGeOffset::sampled(*flat, offsetDist, 1e-3 * size, samples);
  AcGePoint3dArray points;
  for (const AcGePoint2d& p : samples) points.append(plane.evalPoint(p));
  auto* spline = new AcDbSpline(points);
  if (spline->isNull()) {
    delete spline;
    return Acad::eInvalidOffset;
  }
  spline->setPropertiesFrom(this);
  offsetCurves.append(spline);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getSpline(AcDbSpline*& spline) const {
  spline = AcDbSpline::cast(clone());
  return spline ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbSpline::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  if (!curve_.isValid()) return Acad::eDegenerateGeometry;
  AcGeInterval range = curve_.interval();
  std::vector<double> cuts;
  if (!acdbSplitCuts(range.lowerBound(), range.upperBound(), params, cuts)) return Acad::eInvalidInput;
  std::vector<AcGeNurbCurve3d> pieces;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    AcGeNurbCurve3d piece = AcGeNurbCurve3d(curve_).hardTrimByParams(cuts[i], cuts[i + 1]);
    // A sliver between cuts that meet on one knot is no piece: the curve is
    // left untrimmed. A cut near a knot is taken at the knot, so a piece may
    // end past its cut by as much as a point's rounding far from the origin
    // moves its parameter, and is still a piece.
    const AcGeInterval kept = piece.interval();
    const bool untrimmed = kept.lowerBound() == range.lowerBound() && kept.upperBound() == range.upperBound();
    if (!untrimmed || cuts.size() == 2) pieces.push_back(std::move(piece));
  }
  if (isClosed() && pieces.size() > 1) {
    pieces.back().joinWith(pieces.front());
    pieces.erase(pieces.begin());
  }
  for (const AcGeNurbCurve3d& piece : pieces) {
    auto* spline = AcDbSpline::cast(clone());
    spline->curve_ = piece;
    spline->tangentsExist_ = false;
    spline->fitTolerance_ = 0.0;
    curves.append(spline);
  }
  return Acad::eOk;
}

// Fit points run backwards (tangents turned round); control data likewise
// with the knots mirrored.
Acad::ErrorStatus AcDbSpline::reverseCurve() {
  if (!curve_.isValid()) return Acad::eDegenerateGeometry;
  AcGePoint3dArray fit;
  int deg = 3;
  double tol = 0.0;
  bool tangents = false;
  AcGeVector3d s, e;
  if (getFitData(fit, deg, tol, tangents, s, e) == Acad::eOk) {
    fit.reverse();
    return setFitData(fit, deg, tol, tangents ? -e : AcGeVector3d(), tangents ? -s : AcGeVector3d());
  }
  bool rational, periodic;
  AcGeKnotVector kv;
  AcGePoint3dArray control;
  AcGeDoubleArray weights;
  curve_.getDefinitionData(deg, rational, periodic, kv, control, weights);
  AcGeDoubleArray knots;
  double sum = kv[0] + kv[kv.length() - 1];
  for (int i = kv.length() - 1; i >= 0; --i) knots.append(sum - kv[i]);
  control.reverse();
  weights.reverse();
  curve_ = rational ? AcGeNurbCurve3d(deg, AcGeKnotVector(knots), control, weights, periodic)
                    : AcGeNurbCurve3d(deg, AcGeKnotVector(knots), control, periodic);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subTransformBy(const AcGeMatrix3d& xform) {
  AcGePoint3dArray fit;
  int deg = 3;
  double tol = 0.0;
  bool tangents = false;
  AcGeVector3d s, e;
  if (getFitData(fit, deg, tol, tangents, s, e) == Acad::eOk) {
    for (AcGePoint3d& p : fit) p.transformBy(xform);
    s.transformBy(xform);
    e.transformBy(xform);
    return setFitData(fit, deg, tol, tangents ? s : AcGeVector3d(), tangents ? e : AcGeVector3d());
  }
  curve_.transformBy(xform);
  return Acad::eOk;
}

bool acdbCloseFitData(AcGePoint3dArray& fit, AcGeVector3d& tangent) {
  const bool endsMeet = fit.length() > 1 && fit.last().isEqualTo(fit[0]);
  const int points = fit.length() - (endsMeet ? 1 : 0);
  if (points < 3) return false;
  if (tangent.isZeroLength()) tangent = fit[1] - fit[points - 1];
  if (!endsMeet) fit.append(fit[0]);
  return true;
}
