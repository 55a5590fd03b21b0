#include "db/polygonmesh.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPolygonMesh, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, POLYLINE, AcDb);
ACRX_DXF_DEFINE_MEMBERS(AcDbPolygonMeshVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX,
                        AcDb);
ACDB_REGISTER_CLASS(AcDbPolygonMesh)
ACDB_REGISTER_CLASS(AcDbPolygonMeshVertex)

namespace {

enum PolylineFlag { kPolygonMesh = 16 };
enum VertexFlag { kMeshVertex = 64 };

}  // namespace

Acad::ErrorStatus AcDbPolygonMesh::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbPolygonMesh");
  Adesk::Int16 follows = 1;
  f.integer(66, follows, static_cast<Adesk::Int16>(0));
  f.point(10, point_);
  Adesk::Int16 flags = static_cast<Adesk::Int16>(flags_ | kPolygonMesh);
  f.integer(70, flags);
  flags_ = flags;
  f.integer(71, mSize_);
  f.integer(72, nSize_);
  f.integer(73, mDensity_, static_cast<Adesk::Int16>(0));
  f.integer(74, nDensity_, static_cast<Adesk::Int16>(0));
  f.integer(75, surfaceType_, static_cast<Adesk::Int16>(0));
  f.vector(210, normal_, AcGeVector3d::kZAxis);
  return f.filerStatus();
}

Acad::ErrorStatus AcDbPolygonMeshVertex::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbVertex::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbPolygonMeshVertex");
  f.point(10, position_);
  Adesk::Int16 flags = static_cast<Adesk::Int16>(flags_ | kMeshVertex);
  f.integer(70, flags);
  flags_ = flags;
  return f.filerStatus();
}
