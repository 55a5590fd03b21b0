#pragma once
// DRAWFGDAUTO: rows of separator belts along picked road centre lines, lines and polylines. Each straight piece
// gets a middle row on itself and two side rows at the set distance, each row a chain of belts in a group of
// its own ("*VirescentceBelt"); rows stop short of the ends by the step-back (a road only at its junctions).
// Every pick is one undo step, taken back by the keyword Undo.
#include "ge/point3d.h"

void DrawBeltsAlongRoad();
// The rows of one straight piece of a line or polyline, stepped back at both ends.
void LayBeltsOnSegment(AcGePoint3d p0, AcGePoint3d p1);
// The rows of a road centre line whose ends were stepped back at its junctions already.
void LayBeltsOnRoadSegment(AcGePoint3d p0, AcGePoint3d p1);
// One row of belts from start to end, in a new group.
void LayBeltRun(AcGePoint3d start, AcGePoint3d end, double length, double width, double spacing);
