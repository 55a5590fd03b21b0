#pragma once
// AcDbXline: an unbounded line through its base point along its direction
// (see AcDbUnboundedLine). Its parameter is the signed distance from the
// base point.
#include "db/unbounded_line.h"

class AcDbXline : public AcDbUnboundedLine {
 public:
  ACRX_DECLARE_MEMBERS(AcDbXline);
  AcDbXline();
  ACDB_DXF_FIELDS(AcDbXline)

  std::unique_ptr<AcGeCurve3d> geCurve() const override;

 protected:
  bool subWorldDraw(AcGiWorldDraw* wd) override;
};
