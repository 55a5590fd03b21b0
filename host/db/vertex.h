#pragma once
// AcDbVertex: the base of the vertex entities that 2D and 3D polylines own
// and that a drawing file writes after their polyline (DXF "VERTEX").
#include "db/entity.h"

class AcDbVertex : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbVertex);
  AcDbVertex();
  ACDB_DXF_FIELDS(AcDbVertex)
};
