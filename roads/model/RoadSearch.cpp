/*
 * Finds the road centre lines with a vertex at a given point, first by a box selection and then by
 * exact distance.
 */
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "roads/model/DrawRoad.h"
#include "roads/model/RoadRecords.h"

void FindRoadsAtPoint(AcGePoint3d point, AcDbObjectIdArray& roads) {
  roads.removeAll();
  AcDbObjectIdArray near;
  ArxSelectEntity::Arx_SelectEntOfTwoPoint(
      ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d(point.x - 2, point.y - 2, 0)),
      ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d(point.x + 2, point.y + 2, 0)), near);
  for (int i = 0; i < near.length(); ++i) {
    if (!IsRoadCenterLine(near[i]) || roads.contains(near[i])) continue;
    AcArray<AcGePoint3d> vertices;
    ArxPolyline::Arx_TakeAllPLinePtArr(near[i], vertices);
    for (int v = 0; v < vertices.length(); ++v) {
      // The box reaches 2 units each way and also catches roads merely passing by; only a vertex
      // closer than 0.001 counts.
      if (vertices[v].distanceTo(point) >= 0.001) continue;
      roads.append(near[i]);
      break;
    }
  }
}
