/*
 * Keeps the width and justification from Init and sets them on the road that CreateEntity makes
 * for DoDrag.
 */
#include "paths/AcDbLineDrag.h"

#include "paths/AcDbLineRoad.h"

void AcDbLineDrag::Init(int justification, double width, const AcGePoint3d& start) {
  this->justification = justification;
  this->width = width;
  StartAt(start);
}

AcDbPathEntity* AcDbLineDrag::CreateEntity() const {
  auto* road = new AcDbLineRoad();
  road->setJustification(justification);
  road->setWidth(width);
  return road;
}
