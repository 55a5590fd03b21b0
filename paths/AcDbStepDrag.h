/*
 * Holds the step dimensions between Init and CreateEntity. The base class receives 0, so the drag
 * starts with the right-angle mode off.
 */
#pragma once
// AcDbStepDrag: drags an AcDbStepRoad vertex by vertex.
#include "paths/AcDbPathDrag.h"

class AcDbStepDrag : public AcDbPathDrag {
 public:
  AcDbStepDrag() : AcDbPathDrag(0) {}
  void Init(double roadWidth, double treadWidth, int treadCount, double landingWidth, const AcGePoint3d& start);

 protected:
  AcDbPathEntity* CreateEntity() const override;

 private:
  double roadWidth = 0.0;
  double treadWidth = 0.0;
  int treadCount = 0;
  double landingWidth = 0.0;
};
