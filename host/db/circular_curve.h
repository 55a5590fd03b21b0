#pragma once
// AcDbCircularCurve: what circles and arcs share: a centre (world
// coordinates), a radius, a normal and a thickness, filed as the circle's
// fields in a drawing file, and the circular arc in host/ge that carries them.
#include <memory>

#include "db/extrusion.h"
#include "db/gecurve_entity.h"

class AcGeCircArc3d;

class AcDbCircularCurve : public AcDbGeCurveEntity {
 public:
  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& center);
  double radius() const { return radius_; }
  Acad::ErrorStatus setRadius(double radius);
  AcGeVector3d normal() const { return extrusion_.normal(); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double thickness() const { return extrusion_.thickness(); }
  Acad::ErrorStatus setThickness(double thickness);

  bool isPlanar() const override { return true; }
  // A positive distance grows the radius.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;

 protected:
  AcDbCircularCurve() = default;
  AcDbCircularCurve(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);

  // The subclass AcDbCircle: the file holds the centre in object coordinates.
  void fileCircleFields(AcDbDxfFiler& f);
  // The arc from one angle to the other about the normal, the angles counted
  // from the object X axis; null when the radius is not positive.
  std::unique_ptr<AcGeCircArc3d> geArc(double startAngle, double endAngle) const;
  // Moves the centre and turns the normal; the radius takes the scale within
  // the plane, the thickness the stretch along the normal. False, with
  // nothing changed, for a transform not even within the plane, under which
  // the circle is no circle.
  bool transformCircle(const AcGeMatrix3d& xform);
  // Under a transform that is not even within its plane the circle or arc
  // becomes an ellipse or elliptic arc: the copy is an AcDbEllipse through
  // the images of its points.
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const override;

  AcGePoint3d center_;
  double radius_ = 0.0;
  AcDbExtrusion extrusion_;
};
