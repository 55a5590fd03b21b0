#pragma once
// AcDbTravelPorchDrag: drags an AcDbTravelPorch vertex by vertex, with the
// right-angle mode on from the start.
#include "paths/AcDbPathDrag.h"

class AcDbTravelPorchDrag : public AcDbPathDrag {
 public:
  AcDbTravelPorchDrag() : AcDbPathDrag(1) {}
  void Init(int justification, double porchWidth, double handrailWidth, const AcGePoint3d& start);

 protected:
  AcDbPathEntity* CreateEntity() const override;

 private:
  int justification = 1;
  double porchWidth = 0.0;
  double handrailWidth = 0.0;
};
