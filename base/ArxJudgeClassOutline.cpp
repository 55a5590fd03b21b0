// The member of ArxJudgeClass that compares polyline outlines.
#include "base/ArkFind.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "ge/tolerance.h"

namespace {

// The polyline's vertices, closed back to the first when the last is elsewhere; false when it cannot be
// read or has no vertex.
bool closedCorners(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  ArxPolyline::Arx_TakeAllPLinePtArr(id, points, bulges);
  if (points.isEmpty()) return false;
  if (!points.first().isEqualTo(points.last(), AcGeContext::gTol)) {
    points.append(points.first());
    bulges.append(bulges.first());
  }
  return true;
}

bool allFound(const AcArray<AcGePoint3d>& points, const AcArray<AcGePoint3d>& in) {
  for (const AcGePoint3d& point : points)
    if (ArkFind::Arx_FindPointInPtArr(point, in) < 0) return false;
  return true;
}

}  // namespace

int ArxJudgeClass::JudgeIsPLSame(AcDbObjectId first, AcDbObjectId second) {
  AcArray<AcGePoint3d> a, b;
  AcArray<double> aBulges, bBulges;
  if (!closedCorners(first, a, aBulges) || !closedCorners(second, b, bBulges)) return 0;
  if (a.length() != b.length() || aBulges.length() != bBulges.length()) return 0;
  // Both ways: with repeated corners one outline's vertices can all lie among the other's while the
  // other has a corner of its own.
  return allFound(a, b) && allFound(b, a) ? 1 : 0;
}
