#pragma once
// blockRefDragJig: the crown-radius jig of tree insertion. A preview
// reference of the tree is dragged first for its crown radius (the cursor's
// distance from the insertion point P over the unit crown radius |PQ| gives
// the scale), then for its angle. The block library has a jig of the same
// name with other prompts; this one lives in the planting module's namespace.
#include <memory>

#include "db/blockref.h"
#include "ed/jig.h"

namespace planting {

class blockRefDragJig : public AcEdJig {
 public:
  blockRefDragJig();

  // P and Q in WCS; Q is where the crown edge lies at scale 1.
  void Init(AcGePoint3d insertion, AcGePoint3d unitEdge, AcDbObjectId block, int unitFlag);
  // The radius stage, then the angle stage; the status of the second drag (kCancel when either was cancelled).
  DragStatus doIt();

  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override { return m_reference.get(); }

  double m_dScale = 1.0;
  double m_dAngle = 0.0;  // radians
  AcGePoint3d m_crownEdge;

 private:
  DragStatus SampleRadius();
  DragStatus SampleAngle();
  // Whether the scale of the cursor's radius was taken.
  bool ApplyScale();
  // The preview and the jig take a scale or an angle a reference can hold;
  // one it refuses (a radius of 0) leaves both as they were (false).
  bool SetScale(double scale);
  void SetAngle(double radians);

  int m_nUnitFlag = 0;
  int m_nStage = 1;
  double m_dUcsXAngle = 0.0;
  AcGePoint3d m_unitEdge;
  AcGePoint3d m_current;
  AcGePoint3d m_insertion;
  AcDbObjectId m_block;
  std::unique_ptr<AcDbBlockReference> m_reference;
};

}  // namespace planting
