/*
 * Files the two kinds of mesh polyline with their vertex and face records, draws their edges as
 * polylines and finds their boxes. A mesh reaches its parts through the ids of its sequence, and
 * drawing and boxes pick out the live parts of one type from it. The order of the sequence
 * matters: it gives a vertex its number for the faces, or its place in the grid.
 */
#include "db/meshes.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "db/extents.h"
#include "db/world_draw.h"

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

// The same bit differs by record: 64 is a polyface mesh on a POLYLINE, but a mesh vertex on a
// VERTEX.
enum PolylineFlag { kPolygonMesh = 16, kPolyFaceMesh = 64 };
enum VertexFlag { kMeshVertex = 64, kPolyFaceVertex = 128 };

// Flags as filed, with the bits that say what kind of record this is.
void fileFlags(AcDbDxfFiler& f, Adesk::Int16& flags, int kindBits) {
  // A polygon mesh with flags 1 is written as 1 | 16 = 17, and the member keeps the result.
  Adesk::Int16 value = static_cast<Adesk::Int16>(flags | kindBits);
  f.integer(70, value);
  flags = value;
}

// What the two mesh polylines begin with: their marker, the vertices-follow
// flag, the dummy point and the flags.
void fileMeshHead(AcDbDxfFiler& f, const ACHAR* subclass, AcGePoint3d& point, Adesk::Int16& flags, int kindBits) {
  f.subclass(subclass);
  // Written as 1 each time; the value a file gives goes into this local and is dropped.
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
    // Counting is for writing only. Erased parts are passed over, so the counts match the live
    // records; in reading, the two locals just take in groups 71 and 72.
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
  // Corners 0 to 3 go to groups 71 to 74, with 0 as the default for a corner the face lacks.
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

namespace {

enum MeshFlag { kClosedInM = 1, kFitted = 4, kClosedInN = 32 };

// The parts of a mesh's sequence that are of type T, in order.
template <typename T>
std::vector<const T*> partsOf(const AcDbEntitySequence& seq) {
  // The pointers are borrowed from the database objects and are meant for use at once, not for
  // keeping. A part of another type casts to null and is left out, which is how one sequence
  // yields both vertices and faces.
  std::vector<const T*> parts;
  for (const AcDbObjectId& id : seq.ids) {
    if (!id.isValid() || id.isErased()) continue;
    if (const T* part = T::cast(id.stub()->object)) parts.push_back(part);
  }
  return parts;
}

// Starts from an empty box so that nothing the caller passed in remains. A mesh without live
// vertices gives eInvalidExtents.
template <typename Vertex>
Acad::ErrorStatus vertexBox(const AcDbEntitySequence& seq, AcDbExtents& extents) {
  extents = AcDbExtents();
  const std::vector<const Vertex*> vertices = partsOf<Vertex>(seq);
  for (const Vertex* v : vertices) extents.addPoint(v->position());
  return vertices.empty() ? Acad::eInvalidExtents : Acad::eOk;
}

// A run of one point has no edge to show, as with the rows of a grid one column wide.
void drawRun(AcGiWorldDraw* wd, const std::vector<AcGePoint3d>& run) {
  if (run.size() > 1) wd->geometry().polyline(static_cast<Adesk::UInt32>(run.size()), run.data());
}

}  // namespace

bool AcDbPolyFaceMesh::subWorldDraw(AcGiWorldDraw* wd) {
  std::vector<AcGePoint3d> vertices;
  for (const AcDbPolyFaceMeshVertex* v : partsOf<AcDbPolyFaceMeshVertex>(seq_)) vertices.push_back(v->position());
  const auto count = static_cast<long>(vertices.size());
  // The edges drawn, each by the numbers of its ends, the lower first.
  std::unordered_set<long> drawn;
  for (const AcDbFaceRecord* face : partsOf<AcDbFaceRecord>(seq_)) {
    std::vector<int> corners;
    // Empty corners are dropped, so corners 1, 2, 3, 0 make a triangle whose last edge runs from 3
    // back to 1.
    for (int k = 0; k < 4; ++k)
      if (face->vertexAt(k) != 0) corners.push_back(face->vertexAt(k));
    // Its visible edges that have a length, edges that meet end to end drawn as one run.
    std::vector<std::vector<AcGePoint3d>> runs;
    for (size_t k = 0; k < corners.size(); ++k) {
      const long from = std::abs(corners[k]), to = std::abs(corners[(k + 1) % corners.size()]);
      // The sign of the starting corner alone hides an edge. A hidden edge is skipped before it is
      // noted in `drawn`, so that another face can still show it. Numbers beyond the vertex list
      // are skipped too, and zeros are already gone, so the lookups below stay in range.
      if (corners[k] < 0 || from > count || to > count) continue;
      const AcGePoint3d &a = vertices[from - 1], &b = vertices[to - 1];
      // Putting the lower number first gives both directions one key: with 8 vertices, 5 to 2 and
      // 2 to 5 are both 2 * 9 + 5 = 23.
      if (a == b || !drawn.insert(std::min(from, to) * (count + 1) + std::max(from, to)).second) continue;
      // A skipped edge breaks the run: corners 1, -2, 3, 4 give the runs 1-2 and 3-4-1 when no
      // edge was drawn before.
      if (runs.empty() || runs.back().back() != a) runs.push_back({a});
      runs.back().push_back(b);
    }
    if (runs.empty()) continue;
    wd->subEntityTraits().setTrueColor(face->color());
    for (const std::vector<AcGePoint3d>& run : runs) drawRun(wd, run);
  }
  return true;
}

Acad::ErrorStatus AcDbPolyFaceMesh::subGetGeomExtents(AcDbExtents& extents) const {
  return vertexBox<AcDbPolyFaceMeshVertex>(seq_, extents);
}

bool AcDbPolygonMesh::subWorldDraw(AcGiWorldDraw* wd) {
  std::vector<AcGePoint3d> fitted, own;
  for (const AcDbPolygonMeshVertex* v : partsOf<AcDbPolygonMeshVertex>(seq_))
    (v->isFitVertex() ? fitted : own).push_back(v->position());
  // The fitted surface is used only when its vertex count is exact: densities 5 and 4 need 20
  // fitted vertices.
  const bool fit = (flags_ & kFitted) != 0 && mDensity_ > 1 && nDensity_ > 1 &&
                   fitted.size() == static_cast<size_t>(mDensity_) * static_cast<size_t>(nDensity_);
  const std::vector<AcGePoint3d>& grid = fit ? fitted : own;
  const long columns = fit ? nDensity_ : nSize_;
  // Also keeps the division below from dividing by zero.
  if (columns < 1) return true;
  // Rows are cut to those the vertices fill: 10 vertices in 3 columns give 3 rows even if M is 4,
  // so `at` stays inside the grid.
  const long rows = std::min<long>(fit ? mDensity_ : mSize_, static_cast<long>(grid.size()) / columns);
  const auto at = [&](long row, long column) { return grid[static_cast<size_t>(row * columns + column)]; };
  std::vector<AcGePoint3d> run;
  for (long row = 0; row < rows; ++row) {
    run.clear();
    for (long column = 0; column < columns; ++column) run.push_back(at(row, column));
    // Closing in N joins the ends of each row. With two columns the closing line would only
    // retrace the row.
    if ((flags_ & kClosedInN) != 0 && columns > 2) run.push_back(at(row, 0));
    drawRun(wd, run);
  }
  for (long column = 0; column < columns; ++column) {
    run.clear();
    for (long row = 0; row < rows; ++row) run.push_back(at(row, column));
    // Going down a column steps through M, so here the M flag closes the run.
    if ((flags_ & kClosedInM) != 0 && rows > 2) run.push_back(at(0, column));
    drawRun(wd, run);
  }
  return true;
}

// Takes in fitted and own vertices alike, though drawing uses one set or the other.
Acad::ErrorStatus AcDbPolygonMesh::subGetGeomExtents(AcDbExtents& extents) const {
  return vertexBox<AcDbPolygonMeshVertex>(seq_, extents);
}
