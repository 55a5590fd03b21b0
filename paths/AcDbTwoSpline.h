#pragma once
// AcDbTwoSpline: draws two curves that it points at, one after the other. It
// owns neither curve and files nothing of its own, so one read from a
// drawing points at nothing and draws nothing.
#include "db/entity.h"

class AcDbTwoSpline : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbTwoSpline);
  AcDbTwoSpline() = default;

  AcDbEntity* curve1 = nullptr;
  AcDbEntity* curve2 = nullptr;

 protected:
  bool subWorldDraw(AcGiWorldDraw* wd) override;
};
