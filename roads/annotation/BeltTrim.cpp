#include "roads/annotation/BeltTrim.h"

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "db/entname.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "roads/annotation/BeltGeometry.h"
#include "roads/annotation/BeltRecord.h"

namespace {

// A belt as the trims read it: its width and the centres of its start and end half circles.
struct BeltAxis {
  double width = 0.0;
  AcGePoint3d c1;
  AcGePoint3d c2;
};

AcGePoint3d Middle(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0};
}

bool ReadBeltAxis(AcDbObjectId belt, BeltAxis& axis) {
  AcArray<AcGePoint3d> v;
  ArxPolyline::Arx_TakeAllPLinePtArr(belt, v);
  if (v.length() != 4) return false;
  axis.width = AcGePoint3d(v[0].x, v[0].y, 0).distanceTo(AcGePoint3d(v[3].x, v[3].y, 0));
  axis.c1 = Middle(v[0], v[3]);
  axis.c2 = Middle(v[1], v[2]);
  return true;
}

// The cut of the belt by a curve: the midpoint of their two crossings; false unless they cross exactly twice.
bool CutPoint(AcDbObjectId belt, AcDbObjectId curve, AcGePoint3d& cut) {
  AcArray<AcGePoint3d> points;
  ArxEntity::Arx_GetintersectPtOfent(belt, curve, points, 0);
  if (points.length() != 2) return false;
  cut = Middle(points[0], points[1]);
  return true;
}

// The piece of the old belt from the cut to the kept tip, with the old belt's properties; null when it cannot
// be built.
AcDbObjectId RebuildPiece(AcDbObjectId old, const BeltAxis& axis, const AcGePoint3d& cut, const AcGePoint3d& side) {
  const BeltSpan kept = KeptBeltPiece(cut, axis.c1, axis.c2, axis.width, side);
  const AcDbObjectId piece = BuildBeltOutline(kept.start, kept.end, axis.width);
  if (!piece.isNull()) ArxEntity::Arx_SetPropertiesFrom(old, piece);
  return piece;
}

// A line or a two-vertex polyline picked with "\n选线:", until one is picked; false when the pick is given up.
bool PickTrimLine(AcGePoint3d& a, AcGePoint3d& b) {
  for (;;) {
    ads_name name;
    ads_point at;
    if (acedEntSel(L"\n选线:", name, at) != RTNORM) return false;
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    if (ArxLine::Arx_GetLineSEPoint(id, a, b)) return true;
    AcArray<AcGePoint3d> points;
    if (ArxJudgeClass::Arx_JudgeIsPolyline(id) && ArxPolyline::Arx_TakeAllPLinePtArr(id, points) &&
        points.length() == 2) {
      a = points[0];
      b = points[1];
      return true;
    }
  }
}

// The two ends of the trim line: typed or picked points (world), or a picked line; false on a cancel.
bool AskTrimLine(AcGePoint3d& a, AcGePoint3d& b) {
  acedInitGet(0, L"Select ");
  ads_point first, second;
  const int status = acedGetPoint(nullptr, L"\n指定起点[选线<S>]:", first);
  if (status == RTKWORD) return PickTrimLine(a, b);
  if (status != RTNORM || acedGetPoint(first, L"\n指定终点:", second) != RTNORM) return false;
  a = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(first[0], first[1], first[2]));
  b = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(second[0], second[1], second[2]));
  return true;
}

// A curve picked with the prompt, until one is picked; the null id when the pick is given up.
AcDbObjectId PickCurve(const ACHAR* prompt) {
  for (;;) {
    ads_name name;
    ads_point at;
    if (acedEntSel(prompt, name, at) != RTNORM) return {};
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    if (ArxJudgeClass::Arx_JudgeIsAcDbCurve(id)) return id;
  }
}

}  // namespace

void TrimBeltsByLine() {
  acutPrintf(L"\n绘制或指定一修剪线...");
  AcGePoint3d a, b;
  if (!AskTrimLine(a, b)) return;
  const AcDbObjectId line = ArxLine::Arx_CreateLine(a, b, 7, 0);
  ads_point side;
  if (acedGetPoint(nullptr, L"\n指定点以确定修剪所在一侧:", side) == RTNORM)
    TrimBeltsAtLine(line, ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(side[0], side[1], side[2])));
  ArxEntity::Arx_EraseEntity(line);
}

void TrimBeltsAtLine(AcDbObjectId trimLine, AcGePoint3d sidePoint) {
  AcDbObjectIdArray belts, crossed;
  SelectAllBelts(belts);
  for (const AcDbObjectId& belt : belts)
    if (ArxEntity::Arx_JudgeintersectPtOfent(belt, trimLine, 0)) crossed.append(belt);
  for (const AcDbObjectId& belt : crossed) TrimOneBelt(belt, trimLine, sidePoint);
}

int TrimOneBelt(AcDbObjectId belt, AcDbObjectId trimLine, AcGePoint3d sidePoint) {
  AcGePoint3d cut;
  BeltAxis axis;
  if (!CutPoint(belt, trimLine, cut) || !ReadBeltAxis(belt, axis)) return 0;
  if (RebuildPiece(belt, axis, cut, sidePoint).isNull()) return 0;
  ArxEntity::Arx_EraseEntity(belt);
  return 1;
}

void TrimBeltsBetweenLines() {
  const AcDbObjectId first = PickCurve(L"\n选择一线:");
  if (first.isNull()) return;
  ArxEntity::Arx_HightAllEnt(first);
  const AcDbObjectId second = PickCurve(L"\n选择另一线:");
  ArxEntity::Arx_UnHightAllEnt(first);
  if (second.isNull()) return;
  AcDbObjectIdArray belts;
  SelectAllBelts(belts);
  for (const AcDbObjectId& belt : belts) {
    // Only a belt cut cleanly by both curves loses its middle piece; any other stays whole.
    AcGePoint3d cut1, cut2;
    BeltAxis axis;
    if (!CutPoint(belt, first, cut1) || !CutPoint(belt, second, cut2) || !ReadBeltAxis(belt, axis)) continue;
    const AcDbObjectId outer1 = RebuildPiece(belt, axis, cut1, cut2);
    const AcDbObjectId outer2 = RebuildPiece(belt, axis, cut2, cut1);
    if (outer1.isNull() || outer2.isNull()) {
      ArxEntity::Arx_EraseEntity(outer1);
      ArxEntity::Arx_EraseEntity(outer2);
      continue;
    }
    ArxEntity::Arx_EraseEntity(belt);
  }
}
