#pragma once
// AcDb2dPolyline: the old-style 2D polyline, whose vertices are AcDb2dVertex
// entities of their own (see AcDbVertexPolyline). Its geometry runs through
// the vertices that are not spline control points, in its object
// coordinate system (normal and elevation); vertex i sits at parameter i.
#include "db/vertex2d.h"
#include "db/vertexpolyline.h"
#include "ge/polyVertex2d.h"

namespace AcDb {
enum Poly2dType { k2dSimplePoly = 0, k2dFitCurvePoly = 1, k2dQuadSplinePoly = 2, k2dCubicSplinePoly = 3 };
}

class AcDb2dPolyline : public AcDbVertexPolyline {
 public:
  ACRX_DECLARE_MEMBERS(AcDb2dPolyline);
  AcDb2dPolyline();
  // Vertices in object coordinates (their z is ignored; the elevation counts).
  AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray& vertices, double elevation = 0.0,
                 bool closed = false, double defaultStartWidth = 0.0, double defaultEndWidth = 0.0,
                 const AcGeDoubleArray* bulges = nullptr);
  ACDB_DXF_FIELDS(AcDb2dPolyline)

  AcDb::Poly2dType polyType() const { return type_; }
  Acad::ErrorStatus setPolyType(AcDb::Poly2dType type);
  // Spline types get spline-fit vertices from the control vertices (eight
  // per span), the fit-curve type an arc per segment that leaves each vertex
  // along the direction from its neighbour before to the one after; the
  // simple type drops generated vertices.
  Acad::ErrorStatus convertToPolyType(AcDb::Poly2dType type);
  double defaultStartWidth() const { return defaultStart_; }
  Acad::ErrorStatus setDefaultStartWidth(double width);
  double defaultEndWidth() const { return defaultEnd_; }
  Acad::ErrorStatus setDefaultEndWidth(double width);
  // Every vertex's widths.
  Acad::ErrorStatus constantWidth(double& width) const;
  Acad::ErrorStatus setConstantWidth(double width);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double elevation() const { return elevation_; }
  Acad::ErrorStatus setElevation(double elevation);
  bool isLinetypeGenerationOn() const { return plinegen_; }
  Acad::ErrorStatus setLinetypeGeneration(bool on);

  Acad::ErrorStatus appendVertex(AcDb2dVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDb2dVertex* vertex);
  // After the vertex `indexVertexId` (null: at the start).
  Acad::ErrorStatus insertVertexAt(AcDbObjectId& newId, AcDbObjectId indexVertexId, AcDb2dVertex* vertex);
  Acad::ErrorStatus openVertex(AcDb2dVertex*& vertex, AcDbObjectId id, AcDb::OpenMode mode,
                               bool openErased = false) const;
  // A vertex's position in world coordinates.
  AcGePoint3d vertexPosition(const AcDb2dVertex& vertex) const;

  // The outline the geometry runs through (object coordinates).
  AcGePolyVertex2dArray outline() const;
  AcGePlane plane() const { return acdbOcsPlane(normal_, elevation_); }

  std::unique_ptr<AcGeCurve3d> geCurve() const override;
  void getShape(bool extend, AcDbCurveShape& shape) const override;
  bool isPlanar() const override { return true; }
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus reverseCurve() override;

 protected:
  // A transform not even within the plane is refused where the outline has
  // arcs, which it would make elliptical.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Where the transform is refused, the copy is the spline of the outline's
  // image (acdbOutlineSpline).
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  bool subWorldDraw(AcGiWorldDraw* wd) override;

 private:
  bool hasArcs() const;
  // The vertices the outline runs through: all but spline control vertices.
  std::vector<const AcDb2dVertex*> outlineVertices() const;

  AcDb::Poly2dType type_ = AcDb::k2dSimplePoly;
  bool plinegen_ = false;
  double defaultStart_ = 0.0;
  double defaultEnd_ = 0.0;
  double thickness_ = 0.0;
  double elevation_ = 0.0;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
