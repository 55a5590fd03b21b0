/*
 * Fills a region with points in two stages: the boundary is first reduced to a centre and radius
 * that steer where candidates fall, then the real boundary and the inner contours decide which
 * candidates become points. The pass, erase and grouping steps share one array of point ids, which
 * must match the points of the current generation.
 */
#include "planting/LawnCommand.h"

#include "base/ArxCalculate.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPoint.h"
#include "common/drawing_scale.h"
#include "db/open.h"
#include "db/ray.h"
#include "ed/frame.h"
#include "planting/CDlgLawn.h"
#include "common/CurrentLayerScope.h"
#include "planting/PlantGenerations.h"
#include "planting/PlantRegion.h"
#include "planting/PlantingRegionInput.h"
#include "planting/TarvoSoftResources.h"
#include "planting/plant_scatter.h"

int IsPointEnclosedBy(AcGePoint3d pt, AcDbObjectId curveId) {
  AcDbEntityPointer curve(curveId, AcDb::kForRead);
  if (!curve) return 0;
  AcDbRay ray;
  ray.setBasePoint(pt);
  // The third direction is handed over as it is, not of unit length: only its direction counts.
  const AcGeVector3d directions[] = {{0, -1, 0}, {-1, 0, 0}, {1, 1, 0}};
  for (const AcGeVector3d& direction : directions) {
    AcGePoint3dArray crossings;
    ray.setUnitDir(direction);
    if (ray.intersectWith(curve.object(), AcDb::kOnBothOperands, crossings) != Acad::eOk) return 0;
    // An even count, zero included, means outside. For a square from (0,0) to (10,10), the point
    // (5,5) crosses once on each ray, while (5,15) crosses twice going down and fails at the first
    // ray.
    if (crossings.length() % 2 == 0) return 0;
  }
  return 1;
}

void ScatterLawnDots(AcDbObjectId boundary, AcGePoint3d centre, double radius, AcDbObjectIdArray inner, int density) {
  int scale = 1000, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  const PlantObstacles contours(boundary, inner);
  CurrentLayerScope layer(L"草坪");
  AcDbObjectIdArray dots;
  const auto tryDot = [&](AcGePoint3d p) {
    if (contours.ClaimedByContour(p) || !IsPointEnclosedBy(p, boundary)) return false;
    const AcDbObjectId dot = ArxPoint::Arx_CreatePoint(p, 3);
    if (dot.isNull()) return false;
    ArxDraw::Arx_RefreshDisplay();
    dots.append(dot);
    return true;
  };
  // Every point made from a candidate gets ten satellites around it, each within its distance from the centre.
  const auto tryCandidate = [&](AcGePoint3d p) {
    // Satellites go through tryDot, not tryCandidate, so they pass the same region tests but never
    // get satellites of their own. A rejected candidate gets none.
    if (!tryDot(p)) return;
    // The spread grows with the distance from the centre: a candidate 200 away throws satellites
    // up to 200 from itself, so one may land up to 400 from the centre.
    const double reach = p.distanceTo(centre);
    for (int i = 0; i < 10; ++i) {
      const double s = ArxCalculate::Arx_getRandNum(0, reach);
      const double b = ArxCalculate::Arx_getRandAngle();
      tryDot(PolarOffsetPoint(p, s, b));
    }
  };
  RunPlantGenerations(
      LawnDensityFactor(density),
      {[&](double f) { return LawnPassCount(radius, unitFlag != 0, f); },
       [&] { ForEachPlantCandidate(centre, radius, tryCandidate, kLawnRingReach); },
       [&] {
         // The ids are dropped together with the points, otherwise the next generation would
         // append to erased ids and the final group would be handed them too.
         for (AcDbObjectId dot : dots) ArxEntity::Arx_EraseEntity(dot);
         dots.removeAll();
       }},
      kLawnDensityQuestion);
  // Grouping waits until the loop has returned, so only the generation the user kept is grouped.
  GroupPlants(dots);
}

void ScatterLawnInPolyline(AcDbObjectId boundary, AcDbObjectIdArray inner, int density) {
  if (!ArxJudgeClass::Arx_JudgeIsPolyline(boundary)) return;
  ScatterLawnInBoundary(boundary, inner, density);
}

void ScatterLawnInBoundary(AcDbObjectId boundary, AcDbObjectIdArray inner, int density) {
  const std::optional<RegionDisc> disc = ReadRegionDisc(boundary);
  if (!disc) return;
  ScatterLawnDots(boundary, disc->centre, disc->radius, inner, density);
}

void CmdDrawGrassLawn() {
  TarvoSoftResourceScope resources;
  CDlgLawn dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  const RegionInputStyle style{L"\n选择草坪外围:", true, false};
  TakePlantingRegions(dialog.mode, style, [&](AcDbObjectId boundary, const AcDbObjectIdArray& inner) {
    ScatterLawnInBoundary(boundary, inner, dialog.density);
  });
}
