#pragma once
// AcedCoordinateJig: drags the text direction of a label from its bend point, snapped to horizontal or vertical,
// previewing the label with an AcDbDimDrag. DragDirection returns the chosen angle even when the drag is
// cancelled: that of the last sampled direction, or 0 when the cursor never moved.
#include <memory>

#include "common/AcDbDimDrag.h"
#include "ed/jig.h"

class AcedCoordinateJig : public AcEdJig {
 public:
  // Points in the current UCS; the caller passes the base point also as the first direction point.
  AcedCoordinateJig(AcGePoint3d start, AcGePoint3d base, AcGePoint3d direction, double height, double gap,
                    double width);
  ~AcedCoordinateJig() override;
  void SetDrawMode(int mode) { drawMode = mode; }
  // The angle of the text line from the base point to the final direction point, in the UCS XY plane (0 to 2π).
  double DragDirection();

  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;

  // The direction point a cursor at `point` (UCS) snaps to: vertical above the base within the steep sectors,
  // horizontal otherwise.
  static AcGePoint3d SnapDirection(AcGePoint3d base, AcGePoint3d point);

 private:
  AcGePoint3d startPoint;
  AcGePoint3d basePoint;
  AcGePoint3d directionPoint;
  double textHeight;
  double textGap;
  double textWidth;
  double angle = 0;
  std::unique_ptr<AcDbDimDrag> dimEntity;
  int drawMode = 1;
};
