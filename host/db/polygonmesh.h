#pragma once
// Polygon meshes, as drawing files hold them: a POLYLINE whose sequence
// holds an M by N grid of vertices, row by row, with the flags saying which
// way it closes and how a fitted surface is made. The host keeps them and
// writes them back; it does not draw or edit them.
#include "db/vertex.h"

class AcDbPolygonMeshVertex : public AcDbVertex {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPolygonMeshVertex);
  AcDbPolygonMeshVertex() = default;
  ACDB_DXF_FIELDS(AcDbPolygonMeshVertex)

  AcGePoint3d position() const { return position_; }

 private:
  AcGePoint3d position_;
  Adesk::Int16 flags_ = 64;
};

class AcDbPolygonMesh : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPolygonMesh);
  AcDbPolygonMesh() = default;
  ACDB_DXF_FIELDS(AcDbPolygonMesh)

  AcDbEntitySequence* sequence() override { return &seq_; }
  Adesk::Int16 mSize() const { return mSize_; }
  Adesk::Int16 nSize() const { return nSize_; }

 private:
  AcDbEntitySequence seq_{{}, {}, true};
  AcGePoint3d point_;  // the polyline's dummy point, kept as filed
  Adesk::Int16 flags_ = 16;
  Adesk::Int16 mSize_ = 0, nSize_ = 0;
  Adesk::Int16 mDensity_ = 0, nDensity_ = 0, surfaceType_ = 0;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
