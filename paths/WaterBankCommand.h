#pragma once
// DRAWWATERBANK: the edge of a pond or stream drawn with the host's SPLINE,
// finished when the command has ended: the spline on layer "水域", a second
// water line inside it, and bank tiles along it.
#include "db/objectid.h"

void CmdDrawWaterBank();
// Finishes the water area of the spline the command's SPLINE appended.
void MakeWaterArea(AcDbObjectId spline);
// Bank tiles of the stored styles along the curve, in turn, one group "*驳岸".
void InsertBanksAlongCurve(AcDbObjectId curve);
// 1 when the curve's middle point (its start when it has none) lies inside the closed curve `region`.
int IsCurveInsideRegion(AcDbObjectId region, AcDbObjectId curve);
