#pragma once
// The base of the space curves; the same protocol as AcGeCurve2d, with
// transforms. The generic operations work numerically through evalPoint and
// the derivatives; the line and arc classes answer in closed form.
#include <vector>

#include "ge/arrays.h"
#include "ge/entity_id.h"
#include "ge/extents3d.h"
#include "ge/interval.h"

class AcGeCurve2d;
class AcGePlane;

class AcGeCurve3d {
 public:
  virtual ~AcGeCurve3d() = default;

  virtual AcGe::EntityId type() const = 0;
  virtual bool isKindOf(AcGe::EntityId kind) const;
  virtual AcGeCurve3d* copy() const = 0;

  virtual void getInterval(AcGeInterval& range) const = 0;
  AcGeInterval interval() const {
    AcGeInterval r;
    getInterval(r);
    return r;
  }
  virtual AcGePoint3d evalPoint(double param) const = 0;
  virtual AcGeVector3d firstDeriv(double param) const = 0;
  virtual AcGeVector3d secondDeriv(double param) const;
  virtual std::vector<double> breakParams() const { return {}; }

  virtual double paramOf(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  virtual AcGePoint3d closestPointTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint3d& point, double& param, const AcGeTol& tol = AcGeContext::gTol) const;

  bool hasStartPoint(AcGePoint3d& point) const;
  bool hasEndPoint(AcGePoint3d& point) const;
  AcGePoint3d startPoint() const { return evalPoint(interval().lowerBound()); }
  AcGePoint3d endPoint() const { return evalPoint(interval().upperBound()); }
  virtual bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;
  // True with the curve's plane when it lies in one (a line lies in many:
  // then the plane holds it and is otherwise arbitrary).
  virtual bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const;

  virtual double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const;
  double length() const;
  virtual double paramAtLength(double datumParam, double length, double tol = AcGeContext::gTol.equalPoint()) const;

  virtual void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                               AcGeDoubleArray& params) const;
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points) const;
  void getSamplePoints(int numSample, AcGePoint3dArray& points) const;

  virtual AcGeExtents3d boundBlock() const;
  virtual AcGeCurve3d& transformBy(const AcGeMatrix3d& m) = 0;
  // A new plane curve: this curve in the coordinates of a plane that holds
  // it (or is parallel to it), with the same parameters. The caller owns it.
  virtual AcGeCurve2d* toCurve2d(const AcGePlane& plane) const = 0;

 protected:
  std::vector<double> searchGrid(double a, double b) const;
};

using AcGeCurve3dArray = AcArray<AcGeCurve3d*>;
