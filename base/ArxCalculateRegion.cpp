// The members of ArxCalculate that find points inside and outside closed polylines of the drawing.
#include <cmath>
#include <cstdlib>

#include "base/ArxCalculate.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/OutlineHeight.h"
#include "db/open.h"
#include "db/ray.h"

namespace {

// x and y of the point halfway from a to b; z stays.
void setHalfway(const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& point) {
  const AcGePoint3d mid = a + (b - a) * 0.5;
  point.x = mid.x;
  point.y = mid.y;
}

// Where a ray from the point straight down (along -y), at the outline's height like the inside test's
// rays, crosses the entity as it is.
AcGePoint3dArray crossingsBelow(const AcGePoint3d& from, AcDbObjectId id) {
  AcGePoint3dArray points;
  const double height = OutlineHeight::of(id);
  AcDbObjectPointer<AcDbEntity> entity(id);
  if (!entity) return points;
  AcDbRay ray;
  ray.setBasePoint(AcGePoint3d(from.x, from.y, height));
  ray.setUnitDir(AcGeVector3d(0, -1, 0));
  ray.intersectWith(entity, AcDb::kOnBothOperands, points);
  return points;
}

}  // namespace

int ArxCalculate::Arx_GetPointInRegion(AcDbObjectId polyline, AcGePoint3d& point) {
  AcArray<AcGePoint3d> vertices;
  ArxPolyline::Arx_TakeAllPLinePtArr(polyline, vertices);
  const int n = vertices.length();
  if (n < 3) return 0;
  if (n == 3) {
    // Halfway from the midpoint of the first side to the third vertex lies inside every triangle.
    setHalfway(vertices[0] + (vertices[1] - vertices[0]) * 0.5, vertices[2], point);
    return 1;
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (std::abs(i - j) <= 1) continue;
      setHalfway(vertices[i], vertices[j], point);
      if (ArxJudgeClass::Arx_JudgePointInRegion(point, polyline)) return 1;
    }
  }
  return 0;
}

int ArxCalculate::Arx_GetPointOutRegion(AcDbObjectId polyline, AcGePoint3d& point) {
  AcGePoint3d inside(0, 0, 0);
  if (!Arx_GetPointInRegion(polyline, inside)) return 0;
  for (const AcGePoint3d& crossing : crossingsBelow(inside, polyline)) {
    // Well beyond the crossing: |v| × (|v| + 10) from the inside point.
    const double vx = crossing.x - inside.x, vy = crossing.y - inside.y;
    const double k = std::hypot(vx, vy) + 10;
    point.x = inside.x + k * vx;
    point.y = inside.y + k * vy;
    if (!ArxJudgeClass::Arx_JudgePointInRegion(point, polyline)) return 1;
  }
  return 0;
}
