#pragma once
// AcDbRay: a half-line from its base point along its direction (see
// AcDbUnboundedLine). Its parameter is the distance from the base point.
#include "db/unbounded_line.h"

class AcDbRay : public AcDbUnboundedLine {
 public:
  ACRX_DECLARE_MEMBERS(AcDbRay);
  AcDbRay();
  ACDB_DXF_FIELDS(AcDbRay)

  std::unique_ptr<AcGeCurve3d> geCurve() const override;

 protected:
  bool subWorldDraw(AcGiWorldDraw* wd) override;
};
