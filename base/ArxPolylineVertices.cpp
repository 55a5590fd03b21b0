// Reading and changing the vertices and bulges of polylines; length and the box of the vertices.
#include "base/ArxCalculate.h"
#include "base/ArxPolyline.h"
#include "base/PolylineKinds.h"
#include "db/curve.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxPolyline)

using PolylineKinds::Kind;

namespace {

// Reads the lightweight polyline's vertices as world points, with their bulges when asked for (in the sense
// of the points, PolylineKinds.h).
int readLightweight(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>* bulges) {
  points.removeAll();
  if (bulges) bulges->removeAll();
  AcDbObjectPointer<AcDbPolyline> polyline(id);
  if (!polyline) return 0;
  for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
    AcGePoint3d point;
    polyline->getPointAt(i, point);
    points.append(point);
    if (!bulges) continue;
    double bulge = 0.0;
    polyline->getBulgeAt(i, bulge);
    bulges->append(PolylineKinds::bulgeSeenFromAbove(polyline->normal(), bulge));
  }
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
    if (!vertex) return;
    points.append(PolylineKinds::planeToWorld(normal, vertex->position()));
    if (bulges) bulges->append(PolylineKinds::bulgeSeenFromAbove(normal, vertex->bulge()));
  });
  return points.length() > 1 ? 1 : 0;
}

// Opens the polyline of class P for write and gives it with the vertex at `index` of its walk (counting every
// vertex) to `change`; 1 once the polyline opened.
template <typename P, typename Vertex, typename Change>
int changeVertexAt(AcDbObjectId id, int index, Change&& change) {
  AcDbObjectPointer<P> polyline(id, AcDb::kForWrite);
  if (!polyline) return 0;
  int position = 0;
  PolylineKinds::forEachVertex<Vertex>(*polyline, AcDb::kForWrite, [&](Vertex* vertex) {
    if (position++ == index && vertex) change(*polyline, *vertex);
  });
  return 1;
}

// Opens the lightweight polyline for write and gives it to `change` when the index names a vertex.
template <typename Change>
int changeLightweightAt(AcDbObjectId id, int index, Change&& change) {
  AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
  if (!polyline) return 0;
  if (index >= 0 && static_cast<unsigned int>(index) < polyline->numVerts())
    change(*polyline, static_cast<unsigned int>(index));
  return 1;
}

}  // namespace

int ArxPolyline::Arx_TakePolylinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  return readLightweight(id, points, &bulges);
}

int ArxPolyline::Arx_Take2dPolylinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  return read2d(id, points, &bulges);
}

int ArxPolyline::Arx_TakeAllPLinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  points.removeAll();
  bulges.removeAll();
  switch (PolylineKinds::kindOf(id)) {
    case Kind::k2d: return Arx_Take2dPolylinePtArr(id, points, bulges);
    case Kind::kLightweight: return Arx_TakePolylinePtArr(id, points, bulges);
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
  return changeLightweightAt(id, index, [&](AcDbPolyline& polyline, unsigned int at) {
    const AcGePoint3d own = PolylineKinds::worldToPlane(polyline.normal(), point);
    polyline.setPointAt(at, AcGePoint2d(own.x, own.y));
  });
}

int ArxPolyline::Arx_Set2dPLPoint(AcDbObjectId id, int index, AcGePoint3d point) {
  return changeVertexAt<AcDb2dPolyline, AcDb2dVertex>(id, index, [&](AcDb2dPolyline& polyline, AcDb2dVertex& vertex) {
    vertex.setPosition(PolylineKinds::worldToPlane(polyline.normal(), point));
  });
}

int ArxPolyline::Arx_Set3dPLPoint(AcDbObjectId id, int index, AcGePoint3d point) {
  return changeVertexAt<AcDb3dPolyline, AcDb3dPolylineVertex>(
      id, index, [&](AcDb3dPolyline&, AcDb3dPolylineVertex& vertex) { vertex.setPosition(point); });
}

int ArxPolyline::Arx_SetAllPLPoint(AcDbObjectId id, int index, AcGePoint3d point) {
  switch (PolylineKinds::kindOf(id)) {
    case Kind::k3d: return Arx_Set3dPLPoint(id, index, point);
    case Kind::k2d: return Arx_Set2dPLPoint(id, index, point);
    case Kind::kLightweight: return Arx_SetPLPoint(id, index, point);
    default: return 0;
  }
}

int ArxPolyline::Arx_SetPLBugle(AcDbObjectId id, int index, double bulge) {
  return changeLightweightAt(id, index, [&](AcDbPolyline& polyline, unsigned int at) {
    polyline.setBulgeAt(at, PolylineKinds::bulgeSeenFromAbove(polyline.normal(), bulge));
  });
}

int ArxPolyline::Arx_Set2dPLBugle(AcDbObjectId id, int index, double bulge) {
  return changeVertexAt<AcDb2dPolyline, AcDb2dVertex>(id, index, [&](AcDb2dPolyline& polyline, AcDb2dVertex& vertex) {
    vertex.setBulge(PolylineKinds::bulgeSeenFromAbove(polyline.normal(), bulge));
  });
}

int ArxPolyline::Arx_SetAllPLBugle(AcDbObjectId id, int index, double bulge) {
  switch (PolylineKinds::kindOf(id)) {
    case Kind::k2d: return Arx_Set2dPLBugle(id, index, bulge);
    case Kind::kLightweight: return Arx_SetPLBugle(id, index, bulge);
    default: return 0;
  }
}

int ArxPolyline::Arx_getPLineDist(AcDbObjectId id, double& length) {
  length = 0.0;
  AcDbObjectPointer<AcDbCurve> curve(id);
  if (!curve) return 0;
  double endParam = 0.0;
  if (curve->getEndParam(endParam) != Acad::eOk) return 0;
  return curve->getDistAtParam(endParam, length) == Acad::eOk ? 1 : 0;
}

int ArxPolyline::Arx_getPLinePointOfLBRT(AcDbObjectId id, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
  AcArray<AcGePoint3d> points;
  if (!Arx_TakeAllPLinePtArr(id, points)) return 0;
  ArxCalculate::Arx_getPLinePointOfLBRT(points, lowerLeft, upperRight);
  return 1;
}
