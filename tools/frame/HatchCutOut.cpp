#include "tools/frame/HatchCutOut.h"

#include <array>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "common/HatchOrigin.h"
#include "common/RebuildHatchWithOrigin.h"
#include "common/bhatch.h"
#include "common/command_echo.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/entity.h"
#include "db/entname.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/hatch_pick.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "ge/planar_arrangement.h"
#include "tools/edit/ConvergeCurves.h"
#include "tools/frame/HatchLoopMatch.h"
#include "tools/frame/hatch_boundary.h"

namespace {

struct LoopEntity {
  AcDbObjectId id;
  AcGePoint3d lowerLeft;
  AcGePoint3d upperRight;
};

AcDbObjectId ClosedPolyline(const AcArray<AcGePoint3d>& points) {
  AcArray<double> bulges;
  for (int k = 0; k < points.length(); ++k) bulges.append(0.0);
  return ArxPolyline::Arx_CreateClosePolyine(points, bulges);
}

// A closed polyline through the four stretch points of a text, in ring order; null with any other count.
AcDbObjectId TextLoop(AcDbObjectId text) {
  AcGePoint3dArray points;
  {
    AcDbObjectPointer<AcDbEntity> entity(text, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk || entity->getStretchPoints(points) != Acad::eOk) return AcDbObjectId();
  }
  if (points.length() != 4) return AcDbObjectId();
  std::array<AcGePoint3d, 4> corners;
  for (int k = 0; k < 4; ++k) corners[static_cast<size_t>(k)] = ArxTransClass::Arx_WcsToUcsPoint(points[k]);
  AcArray<AcGePoint3d> ring;
  for (int k : TextCornerRing(corners)) ring.append(ArxTransClass::Arx_UcsToWcsPoint(corners[static_cast<size_t>(k)]));
  return ClosedPolyline(ring);
}

// The closed copy of the outline that goes into the new boundary, and the outline's box.
bool MakeLoopEntity(AcDbObjectId outline, LoopEntity& loop) {
  if (ArxJudgeClass::Arx_JudgeIsPolyline(outline)) {
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    if (!ArxPolyline::Arx_TakeAllPLinePtArr(outline, points, bulges)) return false;
    if (!ArxPolyline::Arx_getPLinePointOfLBRT(outline, loop.lowerLeft, loop.upperRight)) return false;
    loop.id = ArxPolyline::Arx_CreateClosePolyine(points, bulges);
    return !loop.id.isNull();
  }
  if (!ArxEntity::Arx_GetEntityExtent(outline, loop.lowerLeft, loop.upperRight)) return false;
  if (ArxJudgeClass::Arx_JudgeIsAcDbCurve(outline)) {
    ArxEntity::Arx_CopyEntity(outline, loop.id);
  } else if (ArxJudgeClass::Arx_JudgeIsAcDbText(outline)) {
    loop.id = TextLoop(outline);
  } else {
    const AcGePoint3d& a = loop.lowerLeft;
    const AcGePoint3d& b = loop.upperRight;
    AcArray<AcGePoint3d> box;
    for (const AcGePoint3d& p : {a, AcGePoint3d(b.x, a.y, 0), b, AcGePoint3d(a.x, b.y, 0)}) box.append(p);
    loop.id = ClosedPolyline(box);
  }
  return !loop.id.isNull();
}

// Whether the point lies in the hatch's filled area: inside an odd number of its loops.
bool HatchCovers(AcDbObjectId id, const AcGePoint2d& point) {
  AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
  if (hatch.openStatus() != Acad::eOk) return false;
  int crossings = 0;
  for (const auto& pieces : korvel::hatchLoopPieces(*hatch.object(), 1e-4)) {
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    for (const AcGePlanar::Piece& piece : pieces) {
      vertices.append(piece.start);
      bulges.append(piece.bulge);
    }
    crossings += AcGePlanar::rayCount(vertices, bulges, point).crossings;
  }
  return crossings % 2 == 1;
}

// The hatches the box crosses. The selection meets a hatch's loops only, while its pattern lines cover its
// whole area: a hatch whose area holds the box's centre counts too.
AcDbObjectIdArray HatchesAtBox(const LoopEntity& loop) {
  AcArray<AcDbObjectId> crossing;
  ArxSelectEntity::Arx_SelectEntOfTwoPoint(ArxTransClass::Arx_WcsToUcsPoint(loop.lowerLeft),
                                           ArxTransClass::Arx_WcsToUcsPoint(loop.upperRight), crossing);
  AcDbObjectIdArray hatches;
  for (int k = 0; k < crossing.length(); ++k)
    if (ArxJudgeClass::Arx_JudgeIsAcDbHatch(crossing[k])) hatches.append(crossing[k]);
  const AcGePoint2d centre((loop.lowerLeft.x + loop.upperRight.x) / 2, (loop.lowerLeft.y + loop.upperRight.y) / 2);
  AcDbObjectPointer<AcDbBlockTableRecord> space(
      acdbHostApplicationServices()->workingDatabase()->modelSpaceId(), AcDb::kForRead);
  if (space.openStatus() != Acad::eOk) return hatches;
  for (const AcDbObjectId& id : space->entityIds())
    if (!id.isErased() && !hatches.contains(id) && ArxJudgeClass::Arx_JudgeIsAcDbHatch(id) && HatchCovers(id, centre))
      hatches.append(id);
  return hatches;
}

// The one hatch at the box; null when there is none or more than one.
AcDbObjectId HatchInBox(const LoopEntity& loop) {
  const AcDbObjectIdArray hatches = HatchesAtBox(loop);
  return hatches.length() == 1 ? hatches[0] : AcDbObjectId();
}

struct HatchPattern {
  CString name;
  double scale = 1;
  double angle = 0;
};

// The hatch's pattern; the hatch no longer follows its boundary objects from here on.
bool DetachHatch(AcDbObjectId id, HatchPattern& pattern) {
  AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForWrite);
  if (hatch.openStatus() != Acad::eOk) return false;
  pattern.name = hatch->patternName();
  pattern.scale = hatch->patternScale();
  pattern.angle = hatch->patternAngle();
  hatch->setAssociative(false);
  hatch->evaluateHatch();
  return true;
}

// The hatch re-made over the boundary where the host's hatch command lays it for the current UCS.
int RehatchInPlace(AcDbObjectId hatch, const AcDbObjectIdArray& boundary, const HatchPattern& pattern) {
  const AcDbObjectId made = RehatchBoundary(hatch, boundary, pattern.name, pattern.scale, pattern.angle);
  if (made.isNull()) return 0;
  ArxEntity::Arx_SetPropertiesFrom(hatch, made);
  ArxEntity::Arx_EraseEntity(hatch);
  return 1;
}

void EraseAll(const AcDbObjectIdArray& ids) {
  for (int k = 0; k < ids.length(); ++k)
    if (!ids[k].isErased()) ArxEntity::Arx_EraseEntity(ids[k]);
}

void CutInUndoGroup(AcDbObjectId outline) {
  acedCommand(RTSTR, L"UNDO", RTSTR, L"BE", 0);
  if (!CutOutlineIntoHatch(outline)) acutPrintf(L"\n填充图案挖空失败!");
  acedCommand(RTSTR, L"UNDO", RTSTR, L"E", 0);
}

bool IsFiltered(AcDbObjectId id) {
  return ArxJudgeClass::Arx_JudgeIsAcDbLine(id) || ArxJudgeClass::Arx_JudgeIsAcDbArc(id) ||
         ArxJudgeClass::Arx_JudgeIsAcDbHatch(id);
}

}  // namespace

int CutOutlineIntoHatch(AcDbObjectId outline) {
  LoopEntity loop;
  if (!MakeLoopEntity(outline, loop)) return 0;
  const AcDbObjectId hatch = HatchInBox(loop);
  HatchPattern pattern;
  if (hatch.isNull() || !DetachHatch(hatch, pattern)) {
    ArxEntity::Arx_EraseEntity(loop.id);
    return 0;
  }
  AcArray<AcDbObjectId> rebuilt;
  RebuildHatchBoundary(hatch, rebuilt);
  if (rebuilt.isEmpty()) {
    ArxEntity::Arx_EraseEntity(loop.id);
    return 0;
  }
  AcDbObjectIdArray boundary;
  if (rebuilt.length() == 1) {
    boundary = rebuilt;
  } else {
    ConvergeCurvesToPolylines(rebuilt, boundary);
    for (int k = 0; k < rebuilt.length(); ++k)
      if (!rebuilt[k].isErased()) boundary.append(rebuilt[k]);
  }
  boundary.append(loop.id);
  CString ucsx, ucsy;
  const int result = GetHatchOriginXdata(hatch, ucsx, ucsy)
                         ? RebuildHatchWithOrigin(hatch, boundary, pattern.name, pattern.scale, pattern.angle)
                         : RehatchInPlace(hatch, boundary, pattern);
  EraseAll(boundary);
  EraseAll(rebuilt);
  // The new hatch, the newest entity, goes under the outline and everything else, so that the outline stays
  // in sight and can be picked to take the opening away again.
  if (result) ArxEntity::Arx_MoveEntToBottom(NewestEntity());
  return result;
}

void CavernHatch() {
  CmdEchoOff echo;
  for (;;) {
    acedInitGet(0, L"Draw Undo");
    ads_name picked;
    ads_point at;
    const int rc = acedEntSel(L"\n选择挖空体[绘制<D>/放弃<U>]:", picked, at);
    if (rc == RTNORM) {
      AcDbObjectId outline;
      acdbGetObjectId(outline, picked);
      if (IsFiltered(outline)) {
        acutPrintf(L"\n该实体被过滤!");
        continue;
      }
      CutInUndoGroup(outline);
      continue;
    }
    if (rc != RTKWORD) return;
    ACHAR keyword[32] = {};
    acedGetInput(keyword, 32);
    if (std::wstring(keyword) == L"Draw") {
      AcDbObjectId drawn;
      if (ArxDraw::Arx_Draw(drawn) && !drawn.isNull()) CutInUndoGroup(drawn);
      continue;
    }
    acedCommand(RTSTR, L"UNDO", RTSTR, L"1", 0);
  }
}
