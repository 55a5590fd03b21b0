/*
 * Grows a polyline by whole segments during a drag and then closes it to its start. sampler moves
 * lastPoint and has BuildSegment fill the pending arrays, and update empties them into the
 * polyline; the derived classes supply the shape of a segment. Init and the segment length must be
 * set before DoDrag.
 */
#include "planting/CrownOutlineJig.h"

#include "ge/tolerance.h"
#include "planting/crown_segments.h"

void CrownOutlineJig::Init(AcGePoint3d start) { startPoint = lastPoint = previousPoint = start; }

void CrownOutlineJig::DoDrag() {
  outlineId.setNull();
  cancelled = false;
  // A length that is not positive never reaches the start again.
  if (!(segmentLength > 0)) return;
  outline = std::make_unique<AcDbPolyline>();
  outline->setColorIndex(3);
  setDispPrompt(L"\n移动或点取鼠标以确定下一个节点[闭合<C>]:");
  if (drag() == kCancel) {
    cancelled = true;
    outline.reset();
    return;
  }
  // Takes in a segment that sampler built but update has not added; with nothing pending it does
  // nothing.
  AddPending();
  // At a length of 10 and a gap of 25 this adds segments of 10, 10 and 5. The last step lowers
  // segmentLength to 5, which conifer segments read, so a further drag needs the length set again.
  while (!lastPoint.isEqualTo(startPoint, AcGeContext::gTol)) {
    const double d = lastPoint.distanceTo(startPoint);
    AcGePoint3d next = startPoint;
    if (d >= segmentLength)
      next = PointTowards(lastPoint, startPoint, segmentLength);
    else
      segmentLength = d;
    BuildSegment(lastPoint, next, pendingPoints, pendingBulges);
    AddPending();
    lastPoint = next;
  }
  if (outline->numVerts() == 0) {
    outline.reset();
    return;
  }
  outlineId = append();
  if (outlineId.isNull())
    outline.reset();
  else
    outline.release();  // the drawing owns it now
}

AcEdJig::DragStatus CrownOutlineJig::sampler() {
  setUserInputControls(kNullResponseAccepted);
  setKeywordList(L"Close ");
  AcGePoint3d point;
  const DragStatus status = acquirePoint(point, lastPoint);
  if (status != kNormal) return status;
  AcGeVector3d along(point.x - lastPoint.x, point.y - lastPoint.y, 0);
  // One sample adds at most one segment, however far away the cursor is. A cursor straight above
  // lastPoint gives no direction in plan, and a zero vector cannot be normalized.
  if (point.distanceTo(lastPoint) < segmentLength || along.length() == 0) return kNoChange;
  along.normalize();
  const AcGePoint3d next(lastPoint.x + along.x * segmentLength, lastPoint.y + along.y * segmentLength, point.z);
  previousPoint = lastPoint;
  lastPoint = next;
  BuildSegment(previousPoint, lastPoint, pendingPoints, pendingBulges);
  return kNormal;
}

Adesk::Boolean CrownOutlineJig::update() {
  AddPending();
  return Adesk::kTrue;
}

void CrownOutlineJig::AddPending() {
  for (int k = 0; k < pendingPoints.length(); ++k)
    outline->addVertexAt(outline->numVerts(), AcGePoint2d(pendingPoints[k].x, pendingPoints[k].y), pendingBulges[k],
                         -1, -1);
  pendingPoints.removeAll();
  pendingBulges.removeAll();
}

void LatifoliateJig::BuildSegment(AcGePoint3d from, AcGePoint3d to, AcGePoint3dArray& points,
                                  AcGeDoubleArray& bulges) {
  BuildBroadleafSegment(from, to, points, bulges);
}

void CConiferJip::BuildSegment(AcGePoint3d from, AcGePoint3d to, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  BuildConiferSegment(from, to, segmentLength, spikeLength, points, bulges);
}

void FrutexJig::BuildSegment(AcGePoint3d from, AcGePoint3d to, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  BuildShrubSegment(from, to, points, bulges);
}
