#pragma once
// What the path entities share: colour index, lineweight and the picked
// vertices; vertex setters; grips on the vertices; transformation of the
// vertices; extents, drawing and explode of the two edge runs that each
// class computes from its vertices. Each class files its own record through
// the helpers here, in the order of its members.
#include "db/entity.h"
#include "ge/arrays.h"

class AcDbPathEntity : public AcDbEntity {
 public:
  int colorIndex() const;
  int lineWeightValue() const;
  Acad::ErrorStatus setVertices(AcGePoint3dArray points);
  Acad::ErrorStatus appendVertex(const AcGePoint3d& point);
  // Both do nothing on an empty list.
  Acad::ErrorStatus removeLastVertex();
  Acad::ErrorStatus setLastVertex(const AcGePoint3d& point);
  // Appends every vertex to the list.
  virtual Acad::ErrorStatus getVertices(AcGePoint3dArray& points) const;
  const AcGePoint3dArray& vertices() const;

  // The two runs that the entity draws and explodes to, left first.
  virtual void getEdgeRuns(AcGePoint3dArray& left, AcGePoint3dArray& right) const = 0;

 protected:
  AcDbPathEntity(int colorIndex, int lineWeight);

  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

  // The constant width of the exploded edge polylines.
  virtual double edgeWidth() const = 0;

  // Filing: the entity part and the birth maintenance release (written or
  // read, and given back in `maintenance`); the vertex list as a count and
  // its points. The statuses of single items are not checked: a record is
  // as good as its entity part.
  Acad::ErrorStatus dwgOutHead(AcDbDwgFiler* filer, Adesk::Int16& maintenance) const;
  Acad::ErrorStatus dwgInHead(AcDbDwgFiler* filer, Adesk::Int16& maintenance);
  void dwgOutVertices(AcDbDwgFiler* filer) const;
  void dwgInVertices(AcDbDwgFiler* filer);

  // Gives a new entity of the explode this entity's colour index, layer and
  // the lineweight.
  void takeProperties(AcDbEntity* piece, int lineWeight) const;

  int colorIndex_;
  int lineWeight_;
  AcGePoint3dArray vertices_{0, 8};
};
