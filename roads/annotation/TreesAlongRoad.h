#pragma once
// DISPOSETREEONTHEWAY: two rows of street trees beside every chosen straight road, at each side's carriageway
// width plus the offset from the centre line, stepped back by the setback where the road meets another one.
// The tree list is made into blocks once per command and planted row by row.
#include <vector>

#include "db/objectid.h"
#include "ge/point3d.h"
#include "roads/annotation/TreePlanting.h"

void DisposeTreesAlongRoads();
// The two rows of one road (its first segment); the tree references planted.
AcDbObjectIdArray PlaceTreesAlongRoad(AcDbObjectId road, const std::vector<PreparedTree>& trees);
// One straight row; the references planted ("\n插入树失败!" and none when there is no tree).
AcDbObjectIdArray PlaceTreeRow(AcGePoint3d start, AcGePoint3d end, const std::vector<PreparedTree>& trees);
