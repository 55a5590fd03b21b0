/*
 * Links the plane corner geometry to drawing entities. A pick arrives in the current UCS, is
 * turned into a world point on the curve, and is then matched against the polyline's world
 * vertices to find its segment. Widths and closing branch on the polyline's kind, because a
 * lightweight polyline holds its vertex data itself while a 2D one keeps separate vertex objects.
 * A fillet solved in the UCS goes back to the world as a new arc.
 */
#include "tools/edit/CornerPieces.h"

#include <memory>

#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "db/arc.h"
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
  // The iterator belongs to the caller, so the smart pointer frees it on either return.
  std::unique_ptr<AcDbObjectIterator> it(polyline.vertexIterator());
  int k = 0;
  for (it->start(); !it->done(); it->step(), ++k)
    if (k == index) return it->objectId();
  return AcDbObjectId();
}

// Runs `change` on the index-th vertex of a 2D polyline, opened for write.
template <typename Change>
bool changeVertex(AcDb2dPolyline& polyline, int index, Change&& change) {
  // An index that names no vertex gives a null id; the open then fails and `change` is not run.
  AcDbObjectPointer<AcDb2dVertex> vertex(vertexIdAt(polyline, index), AcDb::kForWrite);
  if (!vertex) return false;
  change(*vertex);
  return true;
}

// The test is made on the signed index, since a negative one cast to unsigned would become a huge
// number.
bool isVertexOf(const AcDbPolyline& polyline, int index) {
  return index >= 0 && index < static_cast<int>(polyline.numVerts());
}

}  // namespace

AcGePoint3d ToUcs(const AcGePoint3d& wcs) { return ArxTransClass::Arx_WcsToUcsPoint(wcs); }

AcGePoint3d ToWcs(const AcGePoint3d& ucs) { return ArxTransClass::Arx_UcsToWcsPoint(ucs); }

bool NearPointOfPick(AcDbObjectId curve, const AcGePoint3d& pickUcs, AcGePoint3d& nearWcs) {
  AcDbObjectPointer<AcDbCurve> entity(curve, AcDb::kForRead);
  if (!entity) return false;
  // The curve works in world coordinates, so the pick is converted first.
  return entity->getClosestPointTo(ToWcs(pickUcs), nearWcs, false) == Acad::eOk;
}

bool TakePolylineVertices(AcDbObjectId polyline, PolylineVertices& vertices) {
  {
    // The inner block closes the curve before its vertices are fetched through the id.
    AcDbObjectPointer<AcDbCurve> curve(polyline, AcDb::kForRead);
    if (!curve) return false;
    vertices.closed = curve->isClosed();
  }
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(polyline, vertices.points, vertices.bulges)) return false;
  // Makes both lists equally long, so an index valid for a point is valid for its bulge.
  vertices.bulges.setLogicalLength(vertices.points.length());
  return true;
}

bool PickSegment(AcDbObjectId polyline, const AcGePoint3d& pickUcs, PickedSegment& segment) {
  if (!TakePolylineVertices(polyline, segment.vertices)) return false;
  if (!NearPointOfPick(polyline, pickUcs, segment.nearPoint)) return false;
  // Vertices and near point are both world points here, so they are compared without conversion,
  // by x and y alone.
  segment.k =
      SegmentHoldingPoint(segment.vertices.points, segment.vertices.bulges, segment.vertices.closed, segment.nearPoint);
  return segment.k >= 1;
}

bool GetPolylineWidths(AcDbEntity* polyline, int index, double& startWidth, double& endWidth) {
  if (auto* light = AcDbPolyline::cast(polyline))
    return isVertexOf(*light, index) &&
           light->getWidthsAt(static_cast<unsigned>(index), startWidth, endWidth) == Acad::eOk;
  if (auto* old = AcDb2dPolyline::cast(polyline)) {
    // The caller's widths are written only once the vertex is open, so a wrong index leaves them
    // as they were.
    return changeVertex(*old, index, [&](AcDb2dVertex& vertex) {
      startWidth = vertex.startWidth();
      endWidth = vertex.endWidth();
    });
  }
  return false;
}

bool ClosePolyline(AcDbEntity* polyline) {
  if (auto* light = AcDbPolyline::cast(polyline)) {
    light->setClosed(true);
    return true;
  }
  if (auto* old = AcDb2dPolyline::cast(polyline)) return old->makeClosed() == Acad::eOk;
  return false;
}

AcDbArc* NewFilletArc(const FilletArc& arc, const AcGePoint3d& corner) {
  double startAngle = 0.0;
  double endAngle = 0.0;
  FilletArcAngles(arc, corner, startAngle, endAngle);
  // Exact comparison works because FilletArcAngles gets its unswapped start from this same call; a
  // difference means that the ends were swapped.
  const bool turned = startAngle != PlaneAngle(arc.centre, arc.tangent1);
  const AcGePoint3d centre = ToWcs(arc.centre);
  // Angles are measured anew between world points, since the UCS may be turned: with the UCS
  // rotated 90° about Z, its angle 0 is π/2 in the world.
  const AcGePoint3d from = ToWcs(turned ? arc.tangent2 : arc.tangent1);
  const AcGePoint3d to = ToWcs(turned ? arc.tangent1 : arc.tangent2);
  // The arc is only created here, not added to a drawing; the caller owns it.
  return new AcDbArc(centre, AcGeVector3d(0, 0, 1), arc.radius, PlaneAngle(centre, from), PlaneAngle(centre, to));
}
