/*
 * Keeps the step dimensions from Init and sets them on the road that CreateEntity makes. Init also
 * sets the first vertex, so it comes before DoDrag, which calls CreateEntity.
 */
#include "paths/AcDbStepDrag.h"

#include "paths/AcDbStepRoad.h"

void AcDbStepDrag::Init(double roadWidth, double treadWidth, int treadCount, double landingWidth,
                        const AcGePoint3d& start) {
  this->roadWidth = roadWidth;
  this->treadWidth = treadWidth;
  this->treadCount = treadCount;
  this->landingWidth = landingWidth;
  StartAt(start);
}

AcDbPathEntity* AcDbStepDrag::CreateEntity() const {
  auto* road = new AcDbStepRoad();
  road->setRoadWidth(roadWidth);
  road->setTreadWidth(treadWidth);
  road->setTreadCount(treadCount);
  road->setLandingWidth(landingWidth);
  return road;
}
