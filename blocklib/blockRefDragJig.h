#pragma once
// blockRefDragJig: drags a block reference's scale, then its rotation, about
// its insertion point. In the first stage the block grows with the cursor's
// distance from the insertion point and has scale 1 at the reference point
// (its right extent); S asks for the scale. In the second it turns with the
// cursor's direction; A asks for the angle in degrees. Points are in the WCS.
#include <memory>

#include "db/blockref.h"
#include "ed/jig.h"

class blockRefDragJig : public AcEdJig {
 public:
  blockRefDragJig();

  void Init(const AcGePoint3d& basePoint, const AcGePoint3d& referencePoint, AcDbObjectId block);
  // Runs both stages; the status of the second.
  DragStatus doIt();

  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override { return m_reference.get(); }

  double m_dScale = 1.0;
  double m_dAngle = 0.0;

 private:
  DragStatus SampleScale();
  DragStatus SampleAngle();
  double ReferenceDistance() const { return m_referencePoint.distanceTo(m_basePoint); }
  // The preview and the jig take a scale or an angle a reference can hold;
  // one it refuses (a scale of 0, the cursor on the insertion point) leaves
  // both as they were.
  void SetScale(double scale);
  void SetAngle(double radians);

  int m_nStage = 1;
  double m_dUcsXAngle = 0.0;
  AcGePoint3d m_referencePoint;
  AcGePoint3d m_currentPoint;
  AcGePoint3d m_basePoint;
  AcDbObjectId m_block;
  // Dragged only: never added to the drawing.
  std::unique_ptr<AcDbBlockReference> m_reference;
};
