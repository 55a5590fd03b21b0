#pragma once
// DISPOSETREEONTHELINE: rows of trees along selected curves, or along a polyline drawn for the purpose, by arc
// length from the setback at the curve's start; with an offset, one row along each parallel curve at that
// distance instead (the curve itself gets none).
#include <vector>

#include "db/curve.h"
#include "roads/annotation/TreePlanting.h"

void DisposeTreesAlongLine();
// One row along the curve; the references planted ("\n插入树失败!" and none when there is no tree).
AcDbObjectIdArray PlaceTreesAlongCurve(const AcDbCurve& curve, const std::vector<PreparedTree>& trees);
