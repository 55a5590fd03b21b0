/*
 * Runs a loop in which each pass adds a trial vertex, lets the jig move it, and then keeps it, or
 * drops it for a keyword or the end. The list `points` and the road's own vertices must change in
 * step.
 */
#include "paths/AcDbPathDrag.h"

#include "ed/printf.h"
#include "paths/AcDbPathEntity.h"
#include "paths/path_outline.h"

AcDbPathDrag::~AcDbPathDrag() {
  // Once appended to the drawing, the road belongs to the database and must not be deleted here.
  if (road && !road->isDatabaseResident()) delete road;
}

void AcDbPathDrag::StartAt(const AcGePoint3d& start) {
  points.removeAll();
  points.append(start);
  currentPoint = start;
}

void AcDbPathDrag::DoDrag() {
  road = CreateEntity();
  road->setVertices(points);
  for (;;) {
    setDispPrompt(L"\n下一点[正交<O>回退<U>]:");
    road->appendVertex(currentPoint);
    points.append(currentPoint);
    const DragStatus status = drag();
    // The trial vertex goes before the status is examined, so keywords and the end see only fixed
    // vertices.
    if (!points.isEmpty()) points.removeLast();
    road->removeLastVertex();
    if (status == kNormal) {
      road->appendVertex(currentPoint);
      points.append(currentPoint);
    } else if (status == kKW1) {
      orthoOn = !orthoOn;
      acutPrintf(orthoOn ? L"\n正交打开。" : L"\n正交关闭。");
    } else if (status == kKW2) {
      // The start point cannot be undone.
      if (points.length() >= 2) {
        points.removeLast();
        road->removeLastVertex();
        currentPoint = points.last();
      }
    } else {
      break;
    }
  }
  resultId = append();
}

AcEdJig::DragStatus AcDbPathDrag::sampler() {
  setUserInputControls(kNullResponseAccepted);
  setKeywordList(L"Orth Undo ");
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point);
  if (status != kNormal) return status;
  const int n = points.length();
  AcGePoint3d square;
  // The last point is the trial vertex, so n - 3 and n - 2 are the last two fixed ones.
  if (orthoOn && n > 2 && OrthoPoint(points[n - 3], points[n - 2], point, square)) point = square;
  if (point.isEqualTo(currentPoint)) return kNoChange;
  currentPoint = point;
  return kNormal;
}

Adesk::Boolean AcDbPathDrag::update() {
  road->setLastVertex(currentPoint);
  return true;
}

AcDbEntity* AcDbPathDrag::entity() const { return road; }
