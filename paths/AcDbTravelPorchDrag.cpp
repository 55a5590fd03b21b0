/*
 * Holds the porch settings for the length of a drag and applies them to each entity it creates.
 * Init stores them before StartAt, so an entity created from then on carries them.
 */
#include "paths/AcDbTravelPorchDrag.h"

#include "paths/AcDbTravelPorch.h"

void AcDbTravelPorchDrag::Init(int justification, double porchWidth, double handrailWidth,
                               const AcGePoint3d& start) {
  this->justification = justification;
  this->porchWidth = porchWidth;
  this->handrailWidth = handrailWidth;
  StartAt(start);
}

AcDbPathEntity* AcDbTravelPorchDrag::CreateEntity() const {
  auto* porch = new AcDbTravelPorch();
  porch->setJustification(justification);
  porch->setPorchWidth(porchWidth);
  porch->setHandrailWidth(handrailWidth);
  return porch;
}
