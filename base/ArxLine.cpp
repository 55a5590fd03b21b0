#include "base/ArxLine.h"

#include "base/ArxEntity.h"
#include "base/ModelSpaceAppend.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/ray.h"
#include "ed/ucs.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxLine)

namespace {

AcDb::Intersect modeOf(int mode) {
  switch (mode) {
    case 1: return AcDb::kExtendThis;
    case 2: return AcDb::kExtendArg;
    case 3: return AcDb::kExtendBoth;
    default: return AcDb::kOnBothOperands;
  }
}

// All points where the first entity meets the second; false when the intersection itself fails.
bool meet(const AcDbEntity* first, const AcDbEntity* second, AcDb::Intersect mode, AcGePoint3dArray& points) {
  points.setLogicalLength(0);
  return first->intersectWith(second, mode, points) == Acad::eOk;
}

// The first point where the two meet; the out point is left alone when they do not.
int firstPoint(const AcDbEntity* first, const AcDbEntity* second, AcDb::Intersect mode, AcGePoint3d& point) {
  AcGePoint3dArray points;
  if (!meet(first, second, mode, points) || points.isEmpty()) return 0;
  point = points.first();
  return 1;
}

int firstPoint(const AcDbEntity* first, AcDbObjectId second, AcDb::Intersect mode, AcGePoint3d& point) {
  AcDbEntityPointer entity(second, AcDb::kForRead);
  return entity ? firstPoint(first, entity.object(), mode, point) : 0;
}

int segmentsMeet(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2,
                 AcDb::Intersect mode) {
  AcDbLine first(a1, a2), second(b1, b2);
  AcGePoint3d unused;
  return firstPoint(&first, &second, mode, unused);
}

AcDbObjectId appendLine(AcDbLine* line) {
  return appendToModelSpace(std::unique_ptr<AcDbEntity>(line));
}

AcDbLine* continuousLine(const AcGePoint3d& start, const AcGePoint3d& end) {
  auto* line = new AcDbLine(start, end);
  line->setLinetype(_T("Continuous"));
  return line;
}

// The extreme points along one axis of the current UCS (0 for x, 1 for y).
int extremes(const AcGePoint3d& a, const AcGePoint3d& b, AcDbObjectId id, int axis, AcGePoint3d& minPoint,
             AcGePoint3d& maxPoint) {
  AcDbEntityPointer entity(id, AcDb::kForRead);
  if (!entity) return 0;
  AcDbLine line(a, b);
  AcGePoint3dArray points;
  if (!meet(&line, entity.object(), AcDb::kExtendBoth, points) || points.length() < 2) return 0;
  AcGeMatrix3d ucsToWorld;
  acedGetCurrentUCS(ucsToWorld);
  const AcGeMatrix3d worldToUcs = ucsToWorld.inverse();
  AcGePoint3d low = worldToUcs * points.first(), high = low;
  for (int i = 1; i < points.length(); ++i) {
    const AcGePoint3d p = worldToUcs * points[i];
    if (p[axis] < low[axis]) low = p;
    if (p[axis] > high[axis]) high = p;
  }
  minPoint = ucsToWorld * low;
  maxPoint = ucsToWorld * high;
  return 1;
}

}  // namespace

AcDbObjectId ArxLine::Arx_CreateLine(AcGePoint3d start, AcGePoint3d end) {
  return appendLine(continuousLine(start, end));
}

AcDbObjectId ArxLine::Arx_CreateLine(AcGePoint2d start, AcGePoint2d end) {
  return Arx_CreateLine(AcGePoint3d(start.x, start.y, 0), AcGePoint3d(end.x, end.y, 0));
}

AcDbObjectId ArxLine::Arx_CreateLine(AcGePoint3d start, AcGePoint3d end, int colorIndex, int lineWeight) {
  AcDbLine* line = continuousLine(start, end);
  line->setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
  line->setLineWeight(static_cast<AcDb::LineWeight>(lineWeight));
  return appendLine(line);
}

AcDbObjectId ArxLine::Arx_CreateLine(AcGePoint3d start, AcGePoint3d end, AcCmColor color, int lineWeight) {
  AcDbLine* line = continuousLine(start, end);
  line->setColor(color);
  line->setLineWeight(static_cast<AcDb::LineWeight>(lineWeight));
  return appendLine(line);
}

int ArxLine::Arx_getClosestPointTo(AcGePoint3d a, AcGePoint3d b, AcGePoint3d point, AcGePoint3d& foot) {
  AcDbLine line(a, b);
  AcGePoint3d found;
  if (line.getClosestPointTo(point, found, true) != Acad::eOk) return 0;
  foot = found;
  return 1;
}

int ArxLine::Arx_GetLineSEPoint(AcDbObjectId id, AcGePoint3d& start, AcGePoint3d& end) {
  AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
  if (!line) return 0;
  start = line->startPoint();
  end = line->endPoint();
  return 1;
}

int ArxLine::Arx_GetintersectPtOfLine(AcDbObjectId first, AcDbObjectId second, AcGePoint3d& point) {
  AcDbObjectPointer<AcDbLine> a(first, AcDb::kForRead);
  if (!a) return 0;
  AcDbObjectPointer<AcDbLine> b(second, AcDb::kForRead);
  return b ? Arx_GetintersectPtOfLine(a.object(), b.object(), point) : 0;
}

int ArxLine::Arx_GetintersectPtOfLine(AcDbLine* first, AcDbLine* second, AcGePoint3d& point) {
  if (!first || !second) return 0;
  return firstPoint(first, second, AcDb::kExtendBoth, point);
}

int ArxLine::Arx_GetintersectPtOfLine(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2,
                                      AcGePoint3d& point) {
  AcDbLine first(a1, a2), second(b1, b2);
  return Arx_GetintersectPtOfLine(&first, &second, point);
}

int ArxLine::Arx_JudgeIsInterOfLine(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2) {
  return segmentsMeet(a1, a2, b1, b2, AcDb::kOnBothOperands);
}

int ArxLine::Arx_JudgeIsInterOfLineNotBoth(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2) {
  return Arx_JudgeIsInterOfLine(a1, a2, b1, b2);
}

int ArxLine::Arx_JudgeIsInterOfLinethis(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2) {
  return segmentsMeet(a1, a2, b1, b2, AcDb::kExtendThis);
}

int ArxLine::Arx_GetInterOfLineNotBoth(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2,
                                       AcGePoint3d& point) {
  AcDbLine first(a1, a2), second(b1, b2);
  return firstPoint(&first, &second, AcDb::kOnBothOperands, point);
}

int ArxLine::Arx_GetInterOfLineThis(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2,
                                    AcGePoint3d& point) {
  AcDbLine first(a1, a2), second(b1, b2);
  return firstPoint(&first, &second, AcDb::kExtendThis, point);
}

int ArxLine::Arx_JudgeInterOfLineNotBoth(AcGePoint3d a, AcGePoint3d b, AcDbObjectId entity) {
  AcDbLine line(a, b);
  AcGePoint3d unused;
  return firstPoint(&line, entity, AcDb::kOnBothOperands, unused);
}

int ArxLine::Arx_JudgeInterOfLineArg(AcGePoint3d a, AcGePoint3d b, AcDbObjectId entity) {
  AcDbLine line(a, b);
  AcGePoint3d unused;
  return firstPoint(&line, entity, AcDb::kExtendArg, unused);
}

int ArxLine::Arx_GetInterOfLineThis(AcGePoint3d a, AcGePoint3d b, AcDbObjectId entity, AcGePoint3d& point) {
  AcDbLine line(a, b);
  return firstPoint(&line, entity, AcDb::kExtendThis, point);
}

int ArxLine::Arx_GetInterOfLineThis(AcGePoint3d a, AcGePoint3d b, AcDbPolyline* polyline, AcGePoint3d& point) {
  if (!polyline) return 0;
  AcDbLine line(a, b);
  return firstPoint(&line, polyline, AcDb::kExtendThis, point);
}

int ArxLine::Arx_GetInterOfLineThis(AcGePoint3d a, AcGePoint3d b, AcDbObjectId id, AcArray<AcGePoint3d>& points,
                                    int mode) {
  points.setLogicalLength(0);
  AcDbEntityPointer entity(id, AcDb::kForRead);
  if (!entity) return 0;
  AcDbLine line(a, b);
  meet(&line, entity.object(), modeOf(mode), points);
  return 1;
}

int ArxLine::Arx_GetInterOfRay(AcGePoint3d a, AcGePoint3d b, AcDbObjectId id, AcGePoint3d& point) {
  // Through a point equal to its base a ray has no direction.
  if (a.isEqualTo(b)) return 0;
  AcDbEntityPointer entity(id, AcDb::kForRead);
  if (!entity) return 0;
  AcDbRay ray;
  ray.setBasePoint(a);
  ray.setUnitDir((b - a).normal());
  AcGePoint3dArray points;
  if (!meet(&ray, entity.object(), AcDb::kOnBothOperands, points) || points.length() != 1) return 0;
  point = points.first();
  return 1;
}

int ArxLine::Arx_GetintersectPtOfLineX(AcGePoint3d a, AcGePoint3d b, AcDbObjectId entity, AcGePoint3d& minPoint,
                                       AcGePoint3d& maxPoint) {
  return extremes(a, b, entity, 0, minPoint, maxPoint);
}

int ArxLine::Arx_GetintersectPtOfLineY(AcGePoint3d a, AcGePoint3d b, AcDbObjectId entity, AcGePoint3d& minPoint,
                                       AcGePoint3d& maxPoint) {
  return extremes(a, b, entity, 1, minPoint, maxPoint);
}
