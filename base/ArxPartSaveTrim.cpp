// Trimming lines and arcs at a closed boundary, and the bulges of parts of curves cut there.
#include <cmath>
#include <memory>
#include <vector>

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLine.h"
#include "base/ArxPartSave.h"
#include "base/BoundaryCut.h"
#include "base/ModelSpaceAppend.h"
#include "base/turns.h"
#include "db/arc.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/display.h"

namespace {

// The midpoint of the chord P1P2 at height 0 and a second point on its perpendicular bisector.
struct Bisector {
  AcGePoint3d mid, other;
  double halfChord = 0;
};

Bisector bisector(const AcGePoint3d& first, const AcGePoint3d& second) {
  Bisector b;
  b.mid = AcGePoint3d((first.x + second.x) / 2, (first.y + second.y) / 2, 0);
  AcGeVector3d toSecond = AcGePoint3d(second.x, second.y, 0) - b.mid;
  toSecond.rotateBy(ArxTurn::kQuarter, AcGeVector3d::kZAxis);
  b.other = b.mid + toSecond;
  b.halfChord = AcGePoint3d(first.x, first.y, 0).distanceTo(b.mid);
  return b;
}

// Keeps the outside pieces of a trimmed curve: the curve itself takes the first (through `reshape`), the
// others are appended as new entities with its properties; a curve with nothing outside is erased.
template <typename Curve, typename Reshape>
int keepOutside(AcDbObjectId boundary, AcDbObjectId id, Reshape&& reshape) {
  std::vector<BoundaryPiece> pieces;
  int crossings = 0;
  bool wholeInside = false;
  {
    AcDbObjectPointer<Curve> curve(id, AcDb::kForRead);
    if (!curve || !cutAtBoundary(*curve, boundary, crossings, pieces)) return 0;
    wholeInside = crossings == 0 && curveInside(*curve, boundary);
  }
  if (crossings == 0 && !wholeInside) return 1;
  std::vector<Curve*> outside;
  for (BoundaryPiece& piece : pieces) {
    if (!piece.inside) outside.push_back(Curve::cast(piece.curve.get()));
  }
  if (outside.empty()) return ArxEntity::Arx_EraseEntity(id);
  {
    AcDbObjectPointer<Curve> curve(id, AcDb::kForWrite);
    if (!curve) return 0;
    reshape(*curve, *outside.front());
  }
  for (size_t i = 1; i < outside.size(); ++i) {
    const AcDbObjectId made = appendToModelSpace(std::unique_ptr<AcDbEntity>(Curve::cast(outside[i]->clone())));
    if (!made.isNull()) ArxEntity::Arx_SetPropertiesFrom(id, made);
  }
  return 1;
}

}  // namespace

int ArxPartSave::CalPLineBugle(AcGePoint3d first, AcGePoint3d second, AcDbObjectId curve, double curveBulge,
                               double& bulge) {
  bulge = 0;
  const Bisector b = bisector(first, second);
  if (b.halfChord <= 0) return 0;
  AcArray<AcGePoint3d> points;
  ArxLine::Arx_GetInterOfLineThis(b.mid, b.other, curve, points, 1);
  if (points.isEmpty()) return 0;
  AcGePoint3d nearest = points.first();
  for (const AcGePoint3d& p : points) {
    if (p.distanceTo(b.mid) < nearest.distanceTo(b.mid)) nearest = p;
  }
  bulge = nearest.distanceTo(b.mid) / b.halfChord;
  if (curveBulge <= 0) bulge = -bulge;
  return 1;
}

int ArxPartSave::CalCircelBugle(AcGePoint3d first, AcGePoint3d second, AcDbObjectId circle, AcDbObjectId boundary,
                                double& bulge) {
  bulge = 0;
  if (!ArxJudgeClass::Arx_JudgeIsAcDbCircle(circle)) return 0;
  const Bisector b = bisector(first, second);
  if (b.halfChord <= 0) return 0;
  AcArray<AcGePoint3d> points;
  ArxLine::Arx_GetInterOfLineThis(b.mid, b.other, circle, points, 1);
  if (points.length() != 2) return 0;
  const AcGePoint3d top = ArxJudgeClass::Arx_JudgePointInRegion(points[0], boundary) ? points[0] : points[1];
  bulge = top.distanceTo(b.mid) / b.halfChord;
  // The arc from the first point to the second with this bulge runs through the bisector once; when that
  // point lies outside, the inside arc turns the other way.
  AcDbPolyline arc;
  arc.addVertexAt(0, AcGePoint2d(first.x, first.y), bulge);
  arc.addVertexAt(1, AcGePoint2d(second.x, second.y));
  AcDbLine line(b.mid, b.other);
  AcGePoint3dArray through;
  line.intersectWith(&arc, AcDb::kExtendThis, through);
  if (through.length() == 1 && !ArxJudgeClass::Arx_JudgePointInRegion(through[0], boundary)) bulge = -bulge;
  return 1;
}

int ArxPartSave::TrimEntityLine(AcDbObjectId boundary, AcDbObjectId line) {
  return keepOutside<AcDbLine>(boundary, line, [](AcDbLine& kept, const AcDbLine& part) {
    kept.setStartPoint(part.startPoint());
    kept.setEndPoint(part.endPoint());
  });
}

int ArxPartSave::TrimEntityArc(AcDbObjectId boundary, AcDbObjectId arc) {
  return keepOutside<AcDbArc>(boundary, arc, [](AcDbArc& kept, const AcDbArc& part) {
    kept.setStartAngle(part.startAngle());
    kept.setEndAngle(part.endAngle());
  });
}

int ArxPartSave::Arx_TrimEntity(AcDbObjectId boundary, AcArray<AcDbObjectId> ids) {
  acedSetStatusBarProgressMeter(L"正在处理...", 0, ids.length());
  for (int i = 0; i < ids.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    if (ArxJudgeClass::Arx_JudgeIsAcDbLine(ids[i])) {
      TrimEntityLine(boundary, ids[i]);
    } else if (ArxJudgeClass::Arx_JudgeIsAcDbArc(ids[i])) {
      TrimEntityArc(boundary, ids[i]);
    }
  }
  acedRestoreStatusBar();
  return 1;
}
