#include "test_entity.h"

ACRX_DXF_DEFINE_MEMBERS(TestMarker, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, TESTMARKER, KorvelTests);
