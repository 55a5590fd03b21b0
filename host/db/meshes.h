#pragma once
// Polyface and polygon meshes, as drawing files hold them: a POLYLINE whose
// sequence of VERTEX records holds the mesh. A polyface mesh lists its
// vertices, then its faces, each face naming up to four of those vertices by
// their place (from 1) in the list; a negative number hides the edge that
// starts at that vertex. A polygon mesh is an M by N grid of vertices, row by
// row, its flags saying which way it closes and how a fitted surface is made.
// The host keeps them and writes them back, and draws them by their edges;
// it does not edit them.
#include "db/vertex.h"

class AcDbPolyFaceMeshVertex : public AcDbVertex {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPolyFaceMeshVertex);
  AcDbPolyFaceMeshVertex() = default;
  ACDB_DXF_FIELDS(AcDbPolyFaceMeshVertex)

  AcGePoint3d position() const { return position_; }

 private:
  AcGePoint3d position_;
  Adesk::Int16 flags_ = 0;
};

class AcDbFaceRecord : public AcDbVertex {
 public:
  ACRX_DECLARE_MEMBERS(AcDbFaceRecord);
  AcDbFaceRecord() = default;
  ACDB_DXF_FIELDS(AcDbFaceRecord)

  // The mesh vertex of corner `index` (0..3), as filed: 0 for no corner.
  Adesk::Int16 vertexAt(int index) const { return index >= 0 && index < 4 ? vertices_[index] : 0; }

 private:
  AcGePoint3d point_;  // unused by the format, kept as filed
  Adesk::Int16 flags_ = 0;
  Adesk::Int16 vertices_[4] = {0, 0, 0, 0};
};

class AcDbPolyFaceMesh : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPolyFaceMesh);
  AcDbPolyFaceMesh() = default;
  ACDB_DXF_FIELDS(AcDbPolyFaceMesh)

  AcDbEntitySequence* sequence() override { return &seq_; }

 protected:
  // Each visible edge of its faces once: an edge that one face hides and
  // another shows is drawn, in the colour of the face that shows it first.
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  // The box of its vertices.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 private:
  AcDbEntitySequence seq_{{}, {}, true};
  AcGePoint3d point_;  // the polyline's dummy point, kept as filed
  Adesk::Int16 flags_ = 0;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};

class AcDbPolygonMeshVertex : public AcDbVertex {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPolygonMeshVertex);
  AcDbPolygonMeshVertex() = default;
  ACDB_DXF_FIELDS(AcDbPolygonMeshVertex)

  AcGePoint3d position() const { return position_; }
  // Whether it is a vertex of the surface a fit made (flag 8), not of the
  // mesh as it was drawn.
  bool isFitVertex() const { return (flags_ & 8) != 0; }

 private:
  AcGePoint3d position_;
  Adesk::Int16 flags_ = 0;
};

class AcDbPolygonMesh : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPolygonMesh);
  AcDbPolygonMesh() = default;
  ACDB_DXF_FIELDS(AcDbPolygonMesh)

  AcDbEntitySequence* sequence() override { return &seq_; }
  Adesk::Int16 mSize() const { return mSize_; }
  Adesk::Int16 nSize() const { return nSize_; }

 protected:
  // Its grid's rows and columns, each closed where the mesh is closed that
  // way (flags 1 and 32): the surface a fit made of it (flag 4) when the
  // file holds that surface's mDensity by nDensity vertices, else its own
  // M by N vertices.
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  // The box of its vertices.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 private:
  AcDbEntitySequence seq_{{}, {}, true};
  AcGePoint3d point_;  // the polyline's dummy point, kept as filed
  Adesk::Int16 flags_ = 0;
  Adesk::Int16 mSize_ = 0, nSize_ = 0;
  Adesk::Int16 mDensity_ = 0, nDensity_ = 0, surfaceType_ = 0;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
