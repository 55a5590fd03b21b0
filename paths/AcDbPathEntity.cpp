/*
 * Implements the entity's behaviour once for all path classes on top of the vertex list. Extents,
 * drawing and explode call getEdgeRuns each time, so they follow any change of the vertices or of
 * a class's parameters. Grips and transformations work on the vertices alone. For filing, a class
 * calls the head helper, then files its own fields, and calls the vertex helper at the place its
 * record has the list.
 */
#include "paths/AcDbPathEntity.h"

#include <algorithm>
#include <vector>

#include "db/polyline.h"
#include "ge/point2d.h"
#include "db/world_draw.h"

AcDbPathEntity::AcDbPathEntity(int colorIndex, int lineWeight) : colorIndex_(colorIndex), lineWeight_(lineWeight) {}

int AcDbPathEntity::colorIndex() const {
  assertReadEnabled();
  return colorIndex_;
}

int AcDbPathEntity::lineWeightValue() const {
  assertReadEnabled();
  return lineWeight_;
}

// The list comes by value, so an entity may be given its own vertices: emptying the member does
// not touch the copy.
Acad::ErrorStatus AcDbPathEntity::setVertices(AcGePoint3dArray points) {
  assertWriteEnabled();
  vertices_.removeAll();
  vertices_.append(points);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPathEntity::appendVertex(const AcGePoint3d& point) {
  assertWriteEnabled();
  vertices_.append(point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPathEntity::removeLastVertex() {
  assertWriteEnabled();
  if (!vertices_.isEmpty()) vertices_.removeLast();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPathEntity::setLastVertex(const AcGePoint3d& point) {
  assertWriteEnabled();
  if (!vertices_.isEmpty()) vertices_.last() = point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPathEntity::getVertices(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points.append(vertices_);
  return Acad::eOk;
}

const AcGePoint3dArray& AcDbPathEntity::vertices() const {
  assertReadEnabled();
  return vertices_;
}

// The whole record travels in the dwg stream, which the drawing file keeps.
Acad::ErrorStatus AcDbPathEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  AcDbEntity::dxfOutFields(filer);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPathEntity::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  AcDbEntity::dxfInFields(filer);
  return Acad::eOk;
}

// Only the vertices are transformed here. Scaling by 2 doubles the length of the path, while a
// width held by a class stays as it is.
Acad::ErrorStatus AcDbPathEntity::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (int i = 0; i < vertices_.length(); ++i) vertices_[i].transformBy(xform);
  return Acad::eOk;
}

// The grips are added in vertex order, so a grip's index is its vertex's index, which
// subMoveGripPointsAt depends on.
Acad::ErrorStatus AcDbPathEntity::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  points.append(vertices_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPathEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // Returning before the write assertion avoids marking the entity as modified when nothing moves.
  if (indices.isEmpty() || offset.isZeroLength()) return Acad::eOk;
  assertWriteEnabled();
  // Marking first and moving afterwards shifts a vertex once even if its index is repeated. With
  // three vertices, the indices {1, 1, 9} move vertex 1 by a single offset and ignore 9.
  std::vector<bool> moves(static_cast<size_t>(vertices_.length()), false);
  for (int k = 0; k < indices.length(); ++k)
    if (indices[k] >= 0 && indices[k] < vertices_.length()) moves[static_cast<size_t>(indices[k])] = true;
  for (int i = 0; i < vertices_.length(); ++i)
    if (moves[static_cast<size_t>(i)]) vertices_[i] += offset;
  return Acad::eOk;
}

// The box covers the edges, not just the picked vertices, so it includes the width. Without edge
// points the caller's extents are left unchanged.
Acad::ErrorStatus AcDbPathEntity::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcGePoint3dArray left, right;
  getEdgeRuns(left, right);
  if (left.isEmpty() && right.isEmpty()) return Acad::eInvalidExtents;
  AcDbExtents box;
  for (const AcGePoint3dArray* run : {&left, &right})
    for (int i = 0; i < run->length(); ++i) box.addPoint((*run)[i]);
  extents = box;
  return Acad::eOk;
}

// The two runs are drawn side by side, one two-point segment at a time.
bool AcDbPathEntity::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(colorIndex_));
  wd->subEntityTraits().setLineWeight(static_cast<AcDb::LineWeight>(lineWeight_));
  AcGePoint3dArray left, right;
  getEdgeRuns(left, right);
  // The runs may differ in length, so the loop follows the longer one and each run stops at its
  // own end.
  const int n = std::max(left.length(), right.length());
  for (int i = 0; i + 1 < n; ++i)
    for (const AcGePoint3dArray* run : {&left, &right})
      if (i + 1 < run->length()) {
        const AcGePoint3d segment[2] = {(*run)[i], (*run)[i + 1]};
        wd->geometry().polyline(2, segment);
      }
  return true;
}

// Makes two polylines, left first, even when a run is empty. They are flat: z is dropped, and the
// edge width is set at both ends of each segment. The new entities are handed to the caller, who
// then owns them.
Acad::ErrorStatus AcDbPathEntity::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  AcGePoint3dArray left, right;
  getEdgeRuns(left, right);
  const double width = edgeWidth();
  for (const AcGePoint3dArray* run : {&left, &right}) {
    auto* edge = new AcDbPolyline();
    for (int i = 0; i < run->length(); ++i)
      edge->addVertexAt(static_cast<unsigned>(i), AcGePoint2d((*run)[i].x, (*run)[i].y), 0.0, width, width);
    takeProperties(edge, lineWeight_);
    entities.append(edge);
  }
  return Acad::eOk;
}

void AcDbPathEntity::takeProperties(AcDbEntity* piece, int lineWeight) const {
  piece->setColorIndex(static_cast<Adesk::UInt16>(colorIndex_));
  piece->setLayer(layerId());
  piece->setLineWeight(static_cast<AcDb::LineWeight>(lineWeight));
}

// The release goes in before the fields of the class, so that a reader knows which of them to
// expect. It is also returned, letting the writer make the same choice.
Acad::ErrorStatus AcDbPathEntity::dwgOutHead(AcDbDwgFiler* filer, Adesk::Int16& maintenance) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  AcDb::AcDbDwgVersion version;
  AcDb::MaintenanceReleaseVersion release;
  getObjectBirthVersion(version, release);
  maintenance = static_cast<Adesk::Int16>(release);
  filer->writeInt16(maintenance);
  return Acad::eOk;
}

// Empties the vertex list even when reading the entity part then fails; in that case `maintenance`
// keeps the caller's value.
Acad::ErrorStatus AcDbPathEntity::dwgInHead(AcDbDwgFiler* filer, Adesk::Int16& maintenance) {
  vertices_.removeAll();
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  filer->readInt16(&maintenance);
  return Acad::eOk;
}

void AcDbPathEntity::dwgOutVertices(AcDbDwgFiler* filer) const {
  filer->writeInt32(vertices_.length());
  for (int i = 0; i < vertices_.length(); ++i) filer->writePoint3d(vertices_[i]);
}

// Appends to the list and so relies on dwgInHead having emptied it; otherwise reading into a used
// entity would join both paths.
void AcDbPathEntity::dwgInVertices(AcDbDwgFiler* filer) {
  Adesk::Int32 count = 0;
  filer->readInt32(&count);
  // Checking the filer's status ends the loop when the data runs out, however large the count; a
  // count of zero or less reads nothing.
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    vertices_.append(p);
  }
}
