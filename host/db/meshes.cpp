#include "db/meshes.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPolyFaceMesh, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, POLYLINE, AcDb);
ACRX_DXF_DEFINE_MEMBERS(AcDbPolyFaceMeshVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX,
                        AcDb);
ACRX_DXF_DEFINE_MEMBERS(AcDbFaceRecord, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX, AcDb);
ACRX_DXF_DEFINE_MEMBERS(AcDbPolygonMesh, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, POLYLINE, AcDb);
ACRX_DXF_DEFINE_MEMBERS(AcDbPolygonMeshVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, VERTEX,
                        AcDb);
ACDB_REGISTER_CLASS(AcDbPolyFaceMesh)
ACDB_REGISTER_CLASS(AcDbPolyFaceMeshVertex)
ACDB_REGISTER_CLASS(AcDbFaceRecord)
ACDB_REGISTER_CLASS(AcDbPolygonMesh)
ACDB_REGISTER_CLASS(AcDbPolygonMeshVertex)

namespace {

enum PolylineFlag { kPolygonMesh = 16, kPolyFaceMesh = 64 };
enum VertexFlag { kMeshVertex = 64, kPolyFaceVertex = 128 };

// Flags as filed, with the bits that say what kind of record this is.
void fileFlags(AcDbDxfFiler& f, Adesk::Int16& flags, int kindBits) {
  Adesk::Int16 value = static_cast<Adesk::Int16>(flags | kindBits);
  f.integer(70, value);
  flags = value;
}

// What the two mesh polylines begin with: their marker, the vertices-follow
// flag, the dummy point and the flags.
void fileMeshHead(AcDbDxfFiler& f, const ACHAR* subclass, AcGePoint3d& point, Adesk::Int16& flags, int kindBits) {
  f.subclass(subclass);
  Adesk::Int16 follows = 1;
  f.integer(66, follows, static_cast<Adesk::Int16>(0));
  f.point(10, point);
  fileFlags(f, flags, kindBits);
}

}  // namespace

// The counts are those of the sequence; a file's own are not kept.
Acad::ErrorStatus AcDbPolyFaceMesh::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfFields(f); es != Acad::eOk) return es;
  fileMeshHead(f, L"AcDbPolyFaceMesh", point_, flags_, kPolyFaceMesh);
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
  fileFlags(f, flags_, kMeshVertex | kPolyFaceVertex);
  return f.filerStatus();
}

// A face record is a VERTEX without the vertex part: the entity, then the face.
Acad::ErrorStatus AcDbFaceRecord::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbFaceRecord");
  f.point(10, point_);
  fileFlags(f, flags_, kPolyFaceVertex);
  for (int k = 0; k < 4; ++k) f.integer(71 + k, vertices_[k], static_cast<Adesk::Int16>(0));
  return f.filerStatus();
}

Acad::ErrorStatus AcDbPolygonMesh::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfFields(f); es != Acad::eOk) return es;
  fileMeshHead(f, L"AcDbPolygonMesh", point_, flags_, kPolygonMesh);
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
  fileFlags(f, flags_, kMeshVertex);
  return f.filerStatus();
}
