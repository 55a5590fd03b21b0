// Reading and changing the vertices and bulges of polylines; length and the box of the vertices.
#include <memory>

#include "base/ArxCalculate.h"
#include "base/ArxPolyline.h"
#include "base/PolylineKinds.h"
#include "db/curve.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/vertex2d.h"

// Reads and edits the vertex positions and bulges of lightweight, 2D and 3D polylines, and inserts
// vertices, measures length and finds the box. Callers deal in world points and in bulges seen
// from above; the change to and from a polyline's own plane happens in here, through
// PolylineKinds. The functions that take an id open the polyline themselves, the "All" forms first
// choosing the class by kindOf, while those that take an entity pointer work on an object the
// caller already holds open for write. Both routes end in the same setPoint and setBulge
// overloads.
KORVEL_BASE_STATIC_CLASS_DEFINE(ArxPolyline)

using PolylineKinds::Kind;

namespace {

// Reads the lightweight polyline's vertices as world points, with their bulges when asked for (in the sense
// of the points, PolylineKinds.h).
int readLightweight(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>* bulges) {
  // Emptied before the open, so an id that does not open leaves empty arrays and not the caller's
  // earlier contents.
  points.removeAll();
  if (bulges) bulges->removeAll();
  AcDbObjectPointer<AcDbPolyline> polyline(id);
  if (!polyline) return 0;
  for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
    AcGePoint3d point;
    // The 3D overload already gives world coordinates, so unlike in read2d only the bulge needs
    // converting.
    polyline->getPointAt(i, point);
    points.append(point);
    if (!bulges) continue;
    double bulge = 0.0;
    polyline->getBulgeAt(i, bulge);
    // One bulge for each point, the last included: bulges[j] shapes the segment from points[j] to
    // points[j + 1].
    bulges->append(PolylineKinds::bulgeSeenFromAbove(polyline->normal(), bulge));
  }
  // A lone vertex answers 0, as it makes no segment, though its point stays in the array.
  return points.length() > 1 ? 1 : 0;
}

// The same for a 2D polyline, whose vertex objects hold their positions in its own coordinates.
int read2d(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>* bulges) {
  points.removeAll();
  if (bulges) bulges->removeAll();
  AcDbObjectPointer<AcDb2dPolyline> polyline(id);
  if (!polyline) return 0;
  const AcGeVector3d normal = polyline->normal();
  PolylineKinds::forEachVertex<AcDb2dVertex>(*polyline, AcDb::kForRead, [&](AcDb2dVertex* vertex) {
    // A vertex that does not open is left out of both arrays, so entry k of each still belongs to
    // the same vertex.
    if (!vertex) return;
    points.append(PolylineKinds::planeToWorld(normal, vertex->position()));
    if (bulges) bulges->append(PolylineKinds::bulgeSeenFromAbove(normal, vertex->bulge()));
  });
  return points.length() > 1 ? 1 : 0;
}

// Gives the vertex at `index` of the polyline's walk (counting every vertex), opened in `mode`, to `visit`.
template <typename Vertex, typename P, typename Visit>
void visitVertexAt(P& polyline, int index, AcDb::OpenMode mode, Visit&& visit) {
  int position = 0;
  PolylineKinds::forEachVertex<Vertex>(polyline, mode, [&](Vertex* vertex) {
    // The count moves on before the null test, so a vertex that does not open still uses up its
    // index: with the second one null, index 2 still names the third. A negative or too large
    // index matches nothing and `visit` is not called.
    if (position++ == index && vertex) visit(*vertex);
  });
}

// With 4 vertices, 0 to 3 pass. A negative index is turned away before the cast to unsigned.
bool isVertexOf(const AcDbPolyline& polyline, int index) {
  return index >= 0 && static_cast<unsigned int>(index) < polyline.numVerts();
}

// The world point's place in the lightweight polyline's own plane.
AcGePoint2d ownPoint(const AcDbPolyline& polyline, const AcGePoint3d& point) {
  const AcGePoint3d own = PolylineKinds::worldToPlane(polyline.normal(), point);
  // A lightweight vertex is stored in two coordinates, so the height over the plane is dropped: a
  // point off the plane lands at its foot along the normal.
  return AcGePoint2d(own.x, own.y);
}

// The writers by kind, on a polyline open for write: world points and bulges seen from above into the polyline's
// own plane. An index that names no vertex changes nothing; each answers 1.
int setPoint(AcDbPolyline& polyline, int index, const AcGePoint3d& point) {
  if (isVertexOf(polyline, index)) polyline.setPointAt(static_cast<unsigned int>(index), ownPoint(polyline, point));
  return 1;
}

int setPoint(AcDb2dPolyline& polyline, int index, const AcGePoint3d& point) {
  // The vertices are objects of their own, so the polyline being open for write is not enough; the
  // walk has to open them for write too.
  visitVertexAt<AcDb2dVertex>(polyline, index, AcDb::kForWrite, [&](AcDb2dVertex& vertex) {
    vertex.setPosition(PolylineKinds::worldToPlane(polyline.normal(), point));
  });
  return 1;
}

// Vertices of a 3D polyline hold world positions, so the point goes in unconverted.
int setPoint(AcDb3dPolyline& polyline, int index, const AcGePoint3d& point) {
  visitVertexAt<AcDb3dPolylineVertex>(polyline, index, AcDb::kForWrite,
                                      [&](AcDb3dPolylineVertex& vertex) { vertex.setPosition(point); });
  return 1;
}

int setBulge(AcDbPolyline& polyline, int index, double bulge) {
  if (isVertexOf(polyline, index))
    polyline.setBulgeAt(static_cast<unsigned int>(index), PolylineKinds::bulgeSeenFromAbove(polyline.normal(), bulge));
  return 1;
}

int setBulge(AcDb2dPolyline& polyline, int index, double bulge) {
  visitVertexAt<AcDb2dVertex>(polyline, index, AcDb::kForWrite, [&](AcDb2dVertex& vertex) {
    vertex.setBulge(PolylineKinds::bulgeSeenFromAbove(polyline.normal(), bulge));
  });
  return 1;
}

// Opens the polyline of class P for write and gives it to `write`: its answer, or 0 when it does not open.
template <typename P, typename Write>
int writeOpened(AcDbObjectId id, Write&& write) {
  AcDbObjectPointer<P> polyline(id, AcDb::kForWrite);
  // The answer is taken while the polyline is still open; the pointer closes it on leaving the
  // function.
  return polyline ? write(*polyline) : 0;
}

}  // namespace

int ArxPolyline::Arx_TakePolylinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  return readLightweight(id, points, &bulges);
}

int ArxPolyline::Arx_Take2dPolylinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  return read2d(id, points, &bulges);
}

int ArxPolyline::Arx_TakeAllPLinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  // Emptied here too, because the default branch returns without reaching a reader.
  points.removeAll();
  bulges.removeAll();
  switch (PolylineKinds::kindOf(id)) {
    case Kind::k2d: return Arx_Take2dPolylinePtArr(id, points, bulges);
    case Kind::kLightweight: return Arx_TakePolylinePtArr(id, points, bulges);
    // A 3D polyline has no bulges and ends here as well, with 0 and empty arrays; the form without
    // bulges does accept it.
    default: return 0;
  }
}

int ArxPolyline::Arx_TakePolylinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points) {
  return readLightweight(id, points, nullptr);
}

int ArxPolyline::Arx_Take2dPolylinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points) {
  return read2d(id, points, nullptr);
}

int ArxPolyline::Arx_Take3dPolylinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points) {
  points.removeAll();
  AcDbObjectPointer<AcDb3dPolyline> polyline(id);
  if (!polyline) return 0;
  PolylineKinds::forEachVertex<AcDb3dPolylineVertex>(*polyline, AcDb::kForRead, [&](AcDb3dPolylineVertex* vertex) {
    if (vertex) points.append(vertex->position());
  });
  return points.length() > 1 ? 1 : 0;
}

int ArxPolyline::Arx_TakeAllPLinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points) {
  points.removeAll();
  // The kind is taken even of an erased polyline; its reader then refuses it.
  switch (PolylineKinds::kindOf(id, true)) {
    case Kind::k3d: return Arx_Take3dPolylinePtArr(id, points);
    case Kind::k2d: return Arx_Take2dPolylinePtArr(id, points);
    case Kind::kLightweight: return Arx_TakePolylinePtArr(id, points);
    default: return 0;
  }
}

// The setters take world points and bulges in their sense, as the readers give them, into the polyline's own
// plane.
int ArxPolyline::Arx_SetPLPoint(AcDbObjectId id, int index, AcGePoint3d point) {
  return writeOpened<AcDbPolyline>(id, [&](AcDbPolyline& polyline) { return setPoint(polyline, index, point); });
}

int ArxPolyline::Arx_Set2dPLPoint(AcDbObjectId id, int index, AcGePoint3d point) {
  return writeOpened<AcDb2dPolyline>(id, [&](AcDb2dPolyline& polyline) { return setPoint(polyline, index, point); });
}

int ArxPolyline::Arx_Set3dPLPoint(AcDbObjectId id, int index, AcGePoint3d point) {
  return writeOpened<AcDb3dPolyline>(id, [&](AcDb3dPolyline& polyline) { return setPoint(polyline, index, point); });
}

int ArxPolyline::Arx_SetAllPLPoint(AcDbObjectId id, int index, AcGePoint3d point) {
  switch (PolylineKinds::kindOf(id)) {
    case Kind::k3d: return Arx_Set3dPLPoint(id, index, point);
    case Kind::k2d: return Arx_Set2dPLPoint(id, index, point);
    case Kind::kLightweight: return Arx_SetPLPoint(id, index, point);
    default: return 0;
  }
}

// Opens and closes no polyline itself: the entity must already be open for write and stays open
// for the caller. An entity of another class answers 0.
int ArxPolyline::Arx_SetAllPLPoint(AcDbEntity* polyline, int index, AcGePoint3d point) {
  if (auto* spatial = AcDb3dPolyline::cast(polyline)) return setPoint(*spatial, index, point);
  if (auto* old = AcDb2dPolyline::cast(polyline)) return setPoint(*old, index, point);
  if (auto* light = AcDbPolyline::cast(polyline)) return setPoint(*light, index, point);
  return 0;
}

int ArxPolyline::Arx_SetPLBugle(AcDbObjectId id, int index, double bulge) {
  return writeOpened<AcDbPolyline>(id, [&](AcDbPolyline& polyline) { return setBulge(polyline, index, bulge); });
}

int ArxPolyline::Arx_Set2dPLBugle(AcDbObjectId id, int index, double bulge) {
  return writeOpened<AcDb2dPolyline>(id, [&](AcDb2dPolyline& polyline) { return setBulge(polyline, index, bulge); });
}

int ArxPolyline::Arx_SetAllPLBugle(AcDbObjectId id, int index, double bulge) {
  switch (PolylineKinds::kindOf(id)) {
    case Kind::k2d: return Arx_Set2dPLBugle(id, index, bulge);
    case Kind::kLightweight: return Arx_SetPLBugle(id, index, bulge);
    default: return 0;
  }
}

int ArxPolyline::Arx_SetAllPLBugle(AcDbEntity* polyline, int index, double bulge) {
  if (auto* old = AcDb2dPolyline::cast(polyline)) return setBulge(*old, index, bulge);
  if (auto* light = AcDbPolyline::cast(polyline)) return setBulge(*light, index, bulge);
  return 0;
}

// Puts the new vertex behind the one at `after`, so nothing can be inserted ahead of the first.
// Unlike the setters, it answers 0 when the index names no vertex. The polyline must be open for
// write.
int ArxPolyline::Arx_InsertPLVertex(AcDbEntity* polyline, int after, AcGePoint3d point, double startWidth,
                                    double endWidth) {
  if (auto* light = AcDbPolyline::cast(polyline)) {
    if (!isVertexOf(*light, after)) return 0;
    const auto at = static_cast<unsigned int>(after + 1);
    // With `after` 2 the new vertex takes index 3 and the later ones move up by one. Its bulge of
    // 0 makes the segment leaving it straight, while the segment arriving at it keeps the bulge of
    // vertex `after`.
    return light->addVertexAt(at, ownPoint(*light, point), 0.0, startWidth, endWidth) == Acad::eOk ? 1 : 0;
  }
  auto* old = AcDb2dPolyline::cast(polyline);
  if (!old) return 0;
  AcDbObjectId afterId;
  // Only the id is kept from the walk, since insertVertexAt names the preceding vertex by id; it
  // stays null when the index matches none that opened.
  visitVertexAt<AcDb2dVertex>(*old, after, AcDb::kForRead, [&](AcDb2dVertex& vertex) { afterId = vertex.objectId(); });
  if (afterId.isNull()) return 0;
  auto vertex = std::make_unique<AcDb2dVertex>(PolylineKinds::worldToPlane(old->normal(), point), 0.0, startWidth,
                                               endWidth);
  // The vertex is an entity with its own layer and linetype, so it is given those of the polyline
  // it joins.
  vertex->setLayer(old->layerId());
  vertex->setLinetype(old->linetypeId());
  AcDbObjectId added;
  // Until this succeeds the unique_ptr owns the vertex and deletes it on failure.
  if (old->insertVertexAt(added, afterId, vertex.get()) != Acad::eOk) return 0;
  // The database owns the vertex now, so it must be closed, not deleted; release() keeps the
  // unique_ptr from freeing it.
  vertex.release()->close();
  return 1;
}

// Measures as the distance along the curve at its end parameter, so arcs count by their arc length
// and any AcDbCurve is accepted, not just polylines.
int ArxPolyline::Arx_getPLineDist(AcDbObjectId id, double& length) {
  length = 0.0;
  AcDbObjectPointer<AcDbCurve> curve(id);
  if (!curve) return 0;
  double endParam = 0.0;
  if (curve->getEndParam(endParam) != Acad::eOk) return 0;
  return curve->getDistAtParam(endParam, length) == Acad::eOk ? 1 : 0;
}

// Only the vertices count, as no bulges are read: a half circle from (0,0) to (10,0) passes on
// just those two points, without its rise of 5. With fewer than two points the answer is 0 and the
// corners are left as they were.
int ArxPolyline::Arx_getPLinePointOfLBRT(AcDbObjectId id, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
  AcArray<AcGePoint3d> points;
  if (!Arx_TakeAllPLinePtArr(id, points)) return 0;
  ArxCalculate::Arx_getPLinePointOfLBRT(points, lowerLeft, upperRight);
  return 1;
}
