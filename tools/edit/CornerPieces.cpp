#include "tools/edit/CornerPieces.h"

#include <memory>

#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "db/curve.h"
#include "db/objectiterator.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/vertex2d.h"
#include "tools/edit/CornerGeometry.h"

namespace {

// The id of the index-th vertex of a 2D polyline; null past its end.
AcDbObjectId vertexIdAt(const AcDb2dPolyline& polyline, int index) {
  std::unique_ptr<AcDbObjectIterator> it(polyline.vertexIterator());
  int k = 0;
  for (it->start(); !it->done(); it->step(), ++k)
    if (k == index) return it->objectId();
  return AcDbObjectId();
}

// Runs `change` on the index-th vertex of a 2D polyline, opened for write.
template <typename Change>
bool changeVertex(AcDb2dPolyline& polyline, int index, Change&& change) {
  AcDbObjectPointer<AcDb2dVertex> vertex(vertexIdAt(polyline, index), AcDb::kForWrite);
  if (!vertex) return false;
  change(*vertex);
  return true;
}

bool isVertexOf(const AcDbPolyline& polyline, int index) {
  return index >= 0 && index < static_cast<int>(polyline.numVerts());
}

}  // namespace

AcGePoint3d ToUcs(const AcGePoint3d& wcs) { return ArxTransClass::Arx_WcsToUcsPoint(wcs); }

AcGePoint3d ToWcs(const AcGePoint3d& ucs) { return ArxTransClass::Arx_UcsToWcsPoint(ucs); }

bool NearPointOfPick(AcDbObjectId curve, const AcGePoint3d& pickUcs, AcGePoint3d& nearWcs) {
  AcDbObjectPointer<AcDbCurve> entity(curve, AcDb::kForRead);
  if (!entity) return false;
  return entity->getClosestPointTo(ToWcs(pickUcs), nearWcs, false) == Acad::eOk;
}

bool TakePolylineVertices(AcDbObjectId polyline, PolylineVertices& vertices) {
  {
    AcDbObjectPointer<AcDbCurve> curve(polyline, AcDb::kForRead);
    if (!curve) return false;
    vertices.closed = curve->isClosed();
  }
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(polyline, vertices.points, vertices.bulges)) return false;
  vertices.bulges.setLogicalLength(vertices.points.length());
  return true;
}

bool PickSegment(AcDbObjectId polyline, const AcGePoint3d& pickUcs, PickedSegment& segment) {
  if (!TakePolylineVertices(polyline, segment.vertices)) return false;
  if (!NearPointOfPick(polyline, pickUcs, segment.nearPoint)) return false;
  segment.k =
      SegmentHoldingPoint(segment.vertices.points, segment.vertices.bulges, segment.vertices.closed, segment.nearPoint);
  return segment.k >= 1;
}

bool SetPolylineVertex(AcDbEntity* polyline, int index, const AcGePoint3d& point) {
  if (auto* light = AcDbPolyline::cast(polyline)) {
    return isVertexOf(*light, index) &&
           light->setPointAt(static_cast<unsigned>(index), AcGePoint2d(point.x, point.y)) == Acad::eOk;
  }
  if (auto* old = AcDb2dPolyline::cast(polyline))
    return changeVertex(*old, index, [&](AcDb2dVertex& vertex) { vertex.setPosition(point); });
  return false;
}

bool SetPolylineBulge(AcDbEntity* polyline, int index, double bulge) {
  if (auto* light = AcDbPolyline::cast(polyline))
    return isVertexOf(*light, index) && light->setBulgeAt(static_cast<unsigned>(index), bulge) == Acad::eOk;
  if (auto* old = AcDb2dPolyline::cast(polyline))
    return changeVertex(*old, index, [&](AcDb2dVertex& vertex) { vertex.setBulge(bulge); });
  return false;
}

bool GetPolylineWidths(AcDbEntity* polyline, int index, double& startWidth, double& endWidth) {
  if (auto* light = AcDbPolyline::cast(polyline))
    return isVertexOf(*light, index) &&
           light->getWidthsAt(static_cast<unsigned>(index), startWidth, endWidth) == Acad::eOk;
  if (auto* old = AcDb2dPolyline::cast(polyline)) {
    return changeVertex(*old, index, [&](AcDb2dVertex& vertex) {
      startWidth = vertex.startWidth();
      endWidth = vertex.endWidth();
    });
  }
  return false;
}

bool InsertPolylineVertex(AcDbEntity* polyline, int after, const AcGePoint3d& point, double startWidth,
                          double endWidth) {
  if (auto* light = AcDbPolyline::cast(polyline)) {
    return isVertexOf(*light, after) &&
           light->addVertexAt(static_cast<unsigned>(after + 1), AcGePoint2d(point.x, point.y), 0.0, startWidth,
                              endWidth) == Acad::eOk;
  }
  auto* old = AcDb2dPolyline::cast(polyline);
  if (!old) return false;
  const AcDbObjectId afterId = vertexIdAt(*old, after);
  if (afterId.isNull()) return false;
  auto* vertex = new AcDb2dVertex(point, 0.0, startWidth, endWidth);
  vertex->setLayer(old->layerId());
  vertex->setLinetype(old->linetypeId());
  AcDbObjectId newId;
  if (old->insertVertexAt(newId, afterId, vertex) != Acad::eOk) {
    delete vertex;
    return false;
  }
  vertex->close();
  return true;
}

bool ClosePolyline(AcDbEntity* polyline) {
  if (auto* light = AcDbPolyline::cast(polyline)) {
    light->setClosed(true);
    return true;
  }
  if (auto* old = AcDb2dPolyline::cast(polyline)) return old->makeClosed() == Acad::eOk;
  return false;
}
