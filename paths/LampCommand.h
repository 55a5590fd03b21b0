#pragma once
// DISLAMPONLINE: street lamps along selected curves, on each curve or on
// both sides of it, cycling through the lamp list of the settings record.
#include "db/objectid.h"

void CmdDisLampOnLine();
// The stored lamps along one curve, on layer "路灯", gathered in a new
// group "*路灯".
void PlaceLampsAlongCurve(AcDbObjectId curve);
