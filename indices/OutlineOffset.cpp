/*
 * Lets the OFFSET command do the geometry and identifies its result by comparing the newest entity
 * before and after the run. The raw result is replaced by a copy built from its vertices and
 * bulges, so arc segments keep their curvature.
 */
#include "indices/OutlineOffset.h"

#include "base/ArxCalculate.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "common/bhatch.h"
#include "common/command_echo.h"
#include "db/entname.h"

AcDbObjectId OffsetOutlineToPolyline(AcDbObjectId outline, double distance) {
  AcGePoint3d outside;
  if (!ArxCalculate::Arx_GetPointOutRegion(outline, outside)) return AcDbObjectId();
  ads_name name;
  if (acdbGetAdsName(name, outline) != Acad::eOk) return AcDbObjectId();
  // Points passed to a command are read in the current UCS, not in WCS.
  const AcGePoint3d side = ArxTransClass::Arx_WcsToUcsPoint(outside);
  // Must be taken before the command runs, or its result could not be told from older entities.
  const AcDbObjectId before = NewestEntity();
  {
    CmdEchoOff echo;
    const ads_point at = {side.x, side.y, 0.0};
    acedCommand(RTSTR, L"OFFSET", RTREAL, distance, RTENAME, name, RTPOINT, at, RTSTR, L"", 0);
  }
  // Only an entity newer than the newest before the run is OFFSET's: an older
  // polyline is never taken.
  const AcDbObjectId made = NewestEntity();
  if (made.isNull() || made == before) return AcDbObjectId();
  // Offsetting a circle, for one, gives another circle; such a result is erased and reported as
  // null.
  if (!ArxJudgeClass::Arx_JudgeIsPolyline(made)) {
    ArxEntity::Arx_EraseEntity(made);
    return AcDbObjectId();
  }
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  ArxPolyline::Arx_TakeAllPLinePtArr(made, points, bulges);
  const AcDbObjectId copy = ArxPolyline::Arx_CreateClosePolyine(points, bulges);
  ArxEntity::Arx_EraseEntity(made);
  return copy;
}
