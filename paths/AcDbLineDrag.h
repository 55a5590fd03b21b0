#pragma once
// AcDbLineDrag: drags an AcDbLineRoad vertex by vertex.
#include "paths/AcDbPathDrag.h"

class AcDbLineDrag : public AcDbPathDrag {
 public:
  AcDbLineDrag() : AcDbPathDrag(0) {}
  void Init(int justification, double width, const AcGePoint3d& start);

 protected:
  AcDbPathEntity* CreateEntity() const override;

 private:
  int justification = 1;
  double width = 0.0;
};
