#pragma once
// AcDb3dPolyline: straight segments through AcDb3dPolylineVertex entities
// in space (see AcDbVertexPolyline); vertex i sits at parameter i. A spline
// type runs through spline-fit vertices made from the control vertices.
#include "db/vertex3d.h"
#include "db/vertexpolyline.h"

namespace AcDb {
enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };
}

class AcDb3dPolyline : public AcDbVertexPolyline {
 public:
  ACRX_DECLARE_MEMBERS(AcDb3dPolyline);
  AcDb3dPolyline();
  AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, bool closed = false);
  ACDB_DXF_FIELDS(AcDb3dPolyline)

  AcDb::Poly3dType polyType() const { return type_; }
  Acad::ErrorStatus setPolyType(AcDb::Poly3dType type);
  Acad::ErrorStatus convertToPolyType(AcDb::Poly3dType type);

  Acad::ErrorStatus appendVertex(AcDb3dPolylineVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDb3dPolylineVertex* vertex);
  Acad::ErrorStatus insertVertexAt(AcDbObjectId& newId, AcDbObjectId indexVertexId, AcDb3dPolylineVertex* vertex);
  Acad::ErrorStatus openVertex(AcDb3dPolylineVertex*& vertex, AcDbObjectId id, AcDb::OpenMode mode,
                               bool openErased = false) const;

  // The points the polyline runs through.
  AcGePoint3dArray points() const;

  std::unique_ptr<AcGeCurve3d> geCurve() const override;
  void getShape(bool extend, AcDbCurveShape& shape) const override;
  // The area of a planar polyline, closed back to its start.
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus reverseCurve() override;

 protected:
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

 private:
  AcDb::Poly3dType type_ = AcDb::k3dSimplePoly;
  // Group 10 of the polyline itself, a point that says nothing of its shape:
  // zero as saved here, kept as a file gave it.
  AcGePoint3d fileOrigin_;
};
