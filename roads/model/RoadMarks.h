#pragma once
// Tests for the entities of the road annotation that line conversion leaves alone.
#include "db/objectid.h"

// A separator-belt outline: its record of "道路分隔带" has "分隔带" = "是".
int IsSeparatorBelt(AcDbObjectId id);
// A road hint fill: it carries a record of "道路示意填充" with the key "道路等级".
int IsRoadHintFill(AcDbObjectId id);
