/*
 * Turns a picked point into figures: find the enclosing boundary, read its area, list the entities
 * inside and measure them. What an entity counts as is decided by its xdata records, not by its
 * shape. Measuring buildings changes the drawing for a moment, since each offset outline is
 * created, measured and erased in turn.
 */
#include "indices/SiteFigures.h"

#include <limits>
#include <vector>

#include "base/ArxCurve.h"
#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "db/open.h"
#include "db/ray.h"
#include "ed/display.h"
#include "ed/select_by_application.h"
#include "indices/IndexRecords.h"
#include "indices/IndexXdName.h"
#include "indices/OutlineOffset.h"
#include "indices/plot_figures.h"

namespace {

constexpr double kOutlineOffset = 1.5;

}  // namespace

// Only a boundary whose extents meet the ray can cross it: the plots and red lines are looked for along the
// ray, from the point down, so that a pick does not grow with the drawing; they come in the order of the
// whole drawing's plots, then its red lines.
bool FindBoundaryAtPoint(AcGePoint3d point, AcDbObjectId& boundary) {
  boundary = AcDbObjectId();
  const AcGePoint3d below(point.x, std::numeric_limits<double>::lowest(), point.z);
  // The box has no width: both corners share x and z, and y runs from the lowest double up to the
  // point.
  AcDbObjectIdArray candidates = korvelSelectByApplicationInBox(TarvoIndex_XdName::Plot, below, point);
  candidates.append(korvelSelectByApplicationInBox(TarvoIndex_XdName::RedLine, below, point));
  AcDbRay ray;
  ray.setBasePoint(point);
  ray.setUnitDir(AcGeVector3d(0, -1, 0));
  std::vector<std::vector<AcGePoint3d>> crossings;
  // Kept parallel to crossings. An entity that cannot be opened is skipped in both, so best
  // indexes this list and not candidates: if candidate 0 fails to open, best = 0 means candidate
  // 1.
  std::vector<AcDbObjectId> opened;
  for (const AcDbObjectId& id : candidates) {
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) continue;
    AcGePoint3dArray points;
    // A boundary the ray misses leaves points empty, an even count, so NearestEnclosing passes
    // over it.
    ray.intersectWith(entity.object(), AcDb::kOnBothOperands, points);
    crossings.emplace_back(points.begin(), points.end());
    opened.push_back(id);
  }
  const int best = NearestEnclosing(point, crossings);
  if (best < 0) return false;
  boundary = opened[best];
  return true;
}

double GetRoadArea(AcDbObjectId centreLine) {
  double length = 0.0;
  ArxPolyline::Arx_getPLineDist(centreLine, length);
  CString width;
  ReadRoadWidth(centreLine, width);
  // A 100 long centre line with the width text "24" gives 2400.
  return length * RecordNumber(width);
}

double BoundaryArea(AcDbObjectId boundary, CString& sort) {
  // Tested first, so an entity carrying both records counts as a red line.
  if (IsPlanRedLine(boundary)) {
    sort = L"规划红线";
    double area = 0.0;
    ArxCurve::Arx_GetCurveArea(boundary, area);
    return area;
  }
  ReadPlotType(boundary, sort);
  CString hectares;
  ReadPlotArea(boundary, hectares);
  // The area comes from the record, not from the outline: "0.5000" hectares gives 5000, whatever
  // the polyline now measures.
  return RecordNumber(hectares) * 10000.0;
}

AcDbObjectIdArray EntitiesInside(AcDbObjectId boundary) {
  AcArray<AcGePoint3d> vertices;
  ArxPolyline::Arx_TakeAllPLinePtArr(boundary, vertices);
  // The selection takes its polygon in UCS coordinates, while the vertices are stored in WCS.
  for (AcGePoint3d& vertex : vertices) vertex = ArxTransClass::Arx_WcsToUcsPoint(vertex);
  AcDbObjectIdArray inside;
  ArxSelectEntity::Arx_SelectEntOfPointArr(vertices, L"WP", inside);
  return inside;
}

RoadsAndBuildings MeasureRoadsAndBuildings(const AcDbObjectIdArray& entities) {
  RoadsAndBuildings figures;
  acedSetStatusBarProgressMeter(L"请稍候...", 0, entities.length());
  for (int i = 0; i < entities.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    const AcDbObjectId id = entities[i];
    // An entity marked as both road and building counts as a road only.
    if (IsRoadEntity(id)) {
      figures.roads += GetRoadArea(id);
      continue;
    }
    if (!IsArchEntity(id)) continue;
    double area = 0.0;
    // A 10 x 10 outline offset with square corners counts as 13 x 13 = 169; when no offset
    // polyline comes back, its own 100 is used.
    const AcDbObjectId pushed = OffsetOutlineToPolyline(id, kOutlineOffset);
    if (pushed.isNull()) {
      ArxCurve::Arx_GetCurveArea(id, area);
    } else {
      ArxCurve::Arx_GetCurveArea(pushed, area);
      ArxEntity::Arx_EraseEntity(pushed);
    }
    figures.buildings += area;
  }
  acedRestoreStatusBar();
  return figures;
}
