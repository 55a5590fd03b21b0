// Splines as polylines for line conversion: the spline's own curve sampled within 0.1 drawing units.
#include <memory>

#include "db/open.h"
#include "db/spline.h"
#include "ge/interval.h"
#include "ge/knotVector.h"
#include "ge/nurbCurve3d.h"
#include "roads/model/DrawRoad.h"

// Turns a spline entity into a geometry curve, and that curve into the vertex and bulge lists of a
// polyline. Fit data takes precedence; control points and knots are read only when there is none.
// The caller owns the returned curve. A null spline or a failed read gives null, and the lists
// then stay empty.
AcGeNurbCurve3d* SplineToNurbCurve(const AcDbSpline* spline) {
  if (!spline) return nullptr;
  if (spline->hasFitData()) {
    AcGePoint3dArray fitPoints;
    int degree = 0;
    double fitTolerance = 0.0;
    bool tangentsExist = false;
    AcGeVector3d startTangent, endTangent;
    if (spline->getFitData(fitPoints, degree, fitTolerance, tangentsExist, startTangent, endTangent) != Acad::eOk)
      return nullptr;
    AcGeTol tolerance;
    tolerance.setEqualPoint(fitTolerance);
    // An end tangent counts as given only if it has a length, since a zero vector holds no
    // direction.
    return new AcGeNurbCurve3d(fitPoints, startTangent, endTangent, tangentsExist && !startTangent.isZeroLength(),
                               tangentsExist && !endTangent.isZeroLength(), tolerance);
  }
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  AcGePoint3dArray controlPoints;
  AcGeDoubleArray knots, weights;
  double controlTolerance = 0.0, knotTolerance = 0.0;
  if (spline->getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlTolerance,
                           knotTolerance) != Acad::eOk)
    return nullptr;
  const AcGeKnotVector knotVector(knots, 1e-9);
  if (rational) return new AcGeNurbCurve3d(degree, knotVector, controlPoints, weights, periodic);
  return new AcGeNurbCurve3d(degree, knotVector, controlPoints, periodic);
}

void SampleSplineVertices(AcDbObjectId spline, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  points.removeAll();
  bulges.removeAll();
  std::unique_ptr<AcGeNurbCurve3d> curve;
  {
    // The curve is a separate object, so the entity is closed again before the sampling starts.
    AcDbObjectPointer<AcDbSpline> entity(spline, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return;
    curve.reset(SplineToNurbCurve(entity.object()));
  }
  if (!curve) return;
  AcGeInterval range;
  curve->getInterval(range);
  curve->getSamplePoints(range.lowerBound(), range.upperBound(), 0.1, points);
  // The chords between samples are straight, so each point gets bulge 0 and both lists keep one
  // length.
  for (int i = 0; i < points.length(); ++i) bulges.append(0.0);
}
