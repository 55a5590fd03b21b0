#include "db/polyfacemesh.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPolyFaceMesh, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, POLYLINE, AcDb);
ACRX_DXF_DEFINE_MEMBERS(AcDbPolyFaceMeshVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX,
                        AcDb);
ACRX_DXF_DEFINE_MEMBERS(AcDbFaceRecord, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX, AcDb);
ACDB_REGISTER_CLASS(AcDbPolyFaceMesh)
ACDB_REGISTER_CLASS(AcDbPolyFaceMeshVertex)
ACDB_REGISTER_CLASS(AcDbFaceRecord)

namespace {

enum PolylineFlag { kPolyFaceMesh = 64 };
enum VertexFlag { kMeshVertex = 64, kPolyFaceVertex = 128 };

}  // namespace

// The counts are those of the sequence; a file's own are not kept.
Acad::ErrorStatus AcDbPolyFaceMesh::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbPolyFaceMesh");
  Adesk::Int16 follows = 1;
  f.integer(66, follows, static_cast<Adesk::Int16>(0));
  f.point(10, point_);
  Adesk::Int16 flags = static_cast<Adesk::Int16>(flags_ | kPolyFaceMesh);
  f.integer(70, flags);
  flags_ = flags;
  Adesk::Int16 vertices = 0, faces = 0;
  for (const AcDbObjectId& id : seq_.ids) {
    if (!f.isWriting() || !id.isValid() || id.isErased()) continue;
    if (AcDbFaceRecord::cast(id.stub()->object))
      ++faces;
    else
      ++vertices;
  }
  f.integer(71, vertices);
  f.integer(72, faces);
  f.vector(210, normal_, AcGeVector3d::kZAxis);
  return f.filerStatus();
}

Acad::ErrorStatus AcDbPolyFaceMeshVertex::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbVertex::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbPolyFaceMeshVertex");
  f.point(10, position_);
  Adesk::Int16 flags = static_cast<Adesk::Int16>(flags_ | kMeshVertex | kPolyFaceVertex);
  f.integer(70, flags);
  flags_ = flags;
  return f.filerStatus();
}

// A face record is a VERTEX without the vertex part: the entity, then the face.
Acad::ErrorStatus AcDbFaceRecord::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbFaceRecord");
  f.point(10, point_);
  Adesk::Int16 flags = static_cast<Adesk::Int16>(flags_ | kPolyFaceVertex);
  f.integer(70, flags);
  flags_ = flags;
  for (int k = 0; k < 4; ++k) f.integer(71 + k, vertices_[k], static_cast<Adesk::Int16>(0));
  return f.filerStatus();
}
