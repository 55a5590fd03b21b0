#pragma once
// DRAWBRIDGE: a bridge in plan along a centre line the user draws: two deck
// edges and two red railing lines inside them, for a pedestrian bridge step
// lines at both ends, one group on layer "桥梁".
#include "db/objectid.h"

void CmdDrawBridge();
void DrawPedestrianBridge(double bridgeWidth, double railingWidth, int drawSteps, double stepWidth, int stepCount);
void DrawVehicleBridge(double bridgeWidth, double railingWidth);
// Step lines across from the left railing to the right one: `stepCount`
// from each end of the left railing, a step width apart.
void DrawBridgeSteps(AcDbObjectId innerLeft, AcDbObjectId innerRight, double stepWidth, int stepCount,
                     AcDbObjectId group);
