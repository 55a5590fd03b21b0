/*
 * Compares outlines through their vertex lists and uses those comparisons to find the islands of a
 * plot and subtract their area. CollectInnerOutlines selects candidates, drops open ones and
 * reduces nested or equal ones to one entry each, so that no island's area is subtracted twice;
 * the area functions build on its result. The functions only read the drawing and keep nothing
 * between calls.
 */
#include "plots/PlotOutlines.h"

#include <vector>

#include "base/ArkFind.h"
#include "base/ArxCurve.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "db/curve.h"
#include "db/open.h"
#include "plots/hectares.h"

namespace {

AcArray<AcGePoint3d> Vertices(AcDbObjectId id) {
  AcArray<AcGePoint3d> points;
  ArxPolyline::Arx_TakeAllPLinePtArr(id, points);
  return points;
}

// The geometric extents of an outline, widened by a little so that outlines that touch count as overlapping.
struct Box {
  AcGePoint3d low;
  AcGePoint3d high;
  // The comparisons include equality, and z plays no part.
  bool Overlaps(const Box& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
  }
};

// The margin grows with the size of the outline: a diagonal of 99 gives 1e-6 x 100 = 0.0001 on
// each side.
Box BoxOf(AcDbObjectId id) {
  Box box;
  ArxEntity::Arx_GetEntityExtent(id, box.low, box.high);
  const double margin = 1e-6 * (1.0 + (box.high - box.low).length());
  box.low -= AcGeVector3d(margin, margin, 0);
  box.high += AcGeVector3d(margin, margin, 0);
  return box;
}

// Stops at the first point outside; an empty list passes.
bool AllInRegion(const AcArray<AcGePoint3d>& points, AcDbObjectId region) {
  for (const AcGePoint3d& point : points)
    if (!ArxJudgeClass::Arx_JudgePointInRegion(point, region)) return false;
  return true;
}

}  // namespace

int IsClosedOutline(AcDbObjectId id) {
  const AcArray<AcGePoint3d> points = Vertices(id);
  if (points.isEmpty()) return 0;
  {
    AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
    if (curve && curve->isClosed()) return 1;
  }
  // A polyline not flagged as closed still counts when its last vertex returns to the first.
  return points.first().isEqualTo(points.last()) ? 1 : 0;
}

int IsSameOutline(AcDbObjectId a, AcDbObjectId b) {
  const AcArray<AcGePoint3d> pointsA = Vertices(a);
  const AcArray<AcGePoint3d> pointsB = Vertices(b);
  // One vertex of difference is allowed because a square may be stored with 4 vertices and a
  // closed flag, or with 5 where the last repeats the first.
  const int difference = pointsA.length() - pointsB.length();
  if (difference > 1 || difference < -1) return 0;
  for (const AcGePoint3d& point : pointsA)
    if (ArkFind::Arx_FindPointInPtArr(point, pointsB) < 0) return 0;
  return 1;
}

int IsOutlineInside(AcDbObjectId a, AcDbObjectId b, bool& aInsideB) {
  aInsideB = false;
  const AcArray<AcGePoint3d> pointsA = Vertices(a);
  const AcArray<AcGePoint3d> pointsB = Vertices(b);
  // This direction is tested first, so when both would hold, aInsideB stays false and the caller
  // keeps a.
  if (AllInRegion(pointsB, a)) return 1;
  if (!AllInRegion(pointsA, b)) return 0;
  aInsideB = true;
  return 1;
}

void CollectInnerOutlines(AcDbObjectId outline, AcArray<AcDbObjectId>& inner) {
  inner.removeAll();
  AcArray<AcGePoint3d> polygon = Vertices(outline);
  // The selection polygon has to be given in UCS.
  for (AcGePoint3d& point : polygon) point = ArxTransClass::Arx_WcsToUcsPoint(point);
  AcArray<AcDbObjectId> selected;
  ArxSelectEntity::Arx_SelectEntOfPointWP(polygon, selected);
  // Runs parallel to the inner list: boxes[i] belongs to inner[i], so every replacement or removal
  // below is made in both.
  std::vector<Box> boxes;
  for (const AcDbObjectId& id : selected) {
    if (id == outline || !IsClosedOutline(id)) continue;
    inner.append(id);
    boxes.push_back(BoxOf(id));
  }
  // Keep the outermost of nested outlines and one of equal ones: an entry that lies outside entry i takes its
  // place, and whatever entry i (as it then is) holds or equals leaves the list. Outlines whose extents are
  // apart can neither hold nor equal each other, so only overlapping ones are compared.
  for (int i = 0; i < inner.length() - 1; ++i) {
    int j = i + 1;
    while (j < inner.length()) {
      if (!boxes[i].Overlaps(boxes[j])) {
        ++j;
        continue;
      }
      bool iInsideJ = false;
      if (IsOutlineInside(inner[i], inner[j], iInsideJ)) {
        // Entry j is the outer one, so it moves into place i, and its old place is removed below
        // like that of any inner or equal entry.
        if (iInsideJ) {
          inner[i] = inner[j];
          boxes[i] = boxes[j];
        }
      } else if (!IsSameOutline(inner[i], inner[j])) {
        ++j;
        continue;
      }
      // j stays where it is, because the next entry has just moved into its place: with A, B, C
      // and B around A, the list becomes B, C and j now points at C.
      inner.removeAt(j);
      boxes.erase(boxes.begin() + j);
    }
  }
}

void GetInnerOutlinesArea(AcDbObjectId outline, double& area) {
  area = 0.0;
  AcArray<AcDbObjectId> inner;
  CollectInnerOutlines(outline, inner);
  for (const AcDbObjectId& id : inner) {
    double part = 0.0;
    // An outline whose area cannot be read adds nothing to the total.
    if (ArxCurve::Arx_GetCurveArea(id, part)) area += part;
  }
}

CString PlotAreaText(AcDbObjectId outline, double outlineArea, int unitFlag) {
  double holes = 0.0;
  GetInnerOutlinesArea(outline, holes);
  // An outline of 25000 with islands of 5000 leaves 20000, which is 2.0000 hectares in a drawing
  // in metres.
  return HectaresText(outlineArea - holes, unitFlag);
}
