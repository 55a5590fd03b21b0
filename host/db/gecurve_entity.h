#pragma once
// AcDbGeCurveEntity: the curve protocol answered through the curve's own
// geometry in host/ge. A curve class says what it is as a ge curve (whose
// parameters, times paramScale(), are the entity's parameters) and how it
// looks extended; parameters, points, distances, derivatives, closest
// points, extents and intersections all follow from that.
#include <memory>
#include <vector>

#include "db/curve.h"
#include "ge/curve3d.h"
#include "ge/plane.h"

// A curve as the intersection and closest-point code sees it: pieces of ge
// curves, each with the map from its ge parameter t to the entity's
// parameter (offset + factor · t). An extension piece keeps only the points
// that lie beyond its original stretch [keepBelow, keepAbove].
struct AcDbCurvePiece {
  std::unique_ptr<AcGeCurve3d> curve;
  double offset = 0.0;
  double factor = 1.0;
  bool extension = false;
  double keepBelow = 0.0;  // an extension keeps t < keepBelow ...
  double keepAbove = 0.0;  // ... or t > keepAbove
  bool keeps(double t) const { return !extension || t < keepBelow || t > keepAbove; }
};
using AcDbCurveShape = std::vector<AcDbCurvePiece>;

class AcDbGeCurveEntity : public AcDbCurve {
 public:
  // The curve in host/ge, in world coordinates; null when degenerate.
  virtual std::unique_ptr<AcGeCurve3d> geCurve() const = 0;
  // The curve as pieces, extended when asked (see AcDbCurvePiece).
  virtual void getShape(bool extend, AcDbCurveShape& shape) const;

  bool isClosed() const override;
  bool isPlanar() const override;
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;
  using AcDbCurve::getFirstDeriv;
  using AcDbCurve::getSecondDeriv;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& deriv) const override;
  Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& deriv) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      bool extend = false) const override;
  using AcDbCurve::getClosestPointTo;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curves) const override;
  using AcDbCurve::getSplitCurves;

 protected:
  // Entity parameter = ge parameter × paramScale() (a line's parameter is
  // the distance from its start, its ge segment's runs over [0, 1]).
  virtual double paramScale() const { return 1.0; }
  // The tolerance within which a point counts as on the curve.
  double onCurveTolerance(const AcGePoint3d& point) const;

  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Draws the curve as acdbDrawCurve does (rays and xlines draw themselves).
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points,
                                     Adesk::IntPtr thisGsMarker, Adesk::IntPtr otherGsMarker) const override;
};

// The full carrier of a line, circular arc or elliptical arc (line, circle,
// ellipse) with the same parameters; null for other kinds.
std::unique_ptr<AcGeCurve3d> acdbExtendedGeCurve(const AcGeCurve3d& curve);

// Draws a curve as the drawer draws curves (AcGiWorldGeometry::curve), or as
// a run of points within the drawer's deviation (a thousandth of its length
// when the drawer asks for none); an unbounded curve draws nothing.
void acdbDrawCurve(AcGiWorldDraw* wd, const AcGeCurve3d& curve);

// The object coordinate system of a normal (arbitrary-axis rule) as a plane
// at a height along the normal: plane coordinates are object coordinates.
AcGePlane acdbOcsPlane(const AcGeVector3d& normal, double elevation = 0.0);
// Where a curve running over [from, to] is cut at the parameters given: from,
// the parameters in order (within 1e-12 of the previous cut or of an end
// they add nothing), then to. False, with cuts unfinished, when a parameter
// lies outside [from, to] by more than 1e-9.
bool acdbSplitCuts(double from, double to, const AcGeDoubleArray& params, std::vector<double>& cuts);
// Degrees in a drawing file (taken as acdbDxfReadDegrees says), radians in
// memory; the value is always written.
void acdbFileAngle(AcDbDxfFiler& f, int code, double& radians);
