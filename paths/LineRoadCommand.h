#pragma once
// DRAWLINEROAD: a straight path of constant width, dragged vertex by vertex
// and left as its two edge polylines on layer "直道".
#include "db/dbarrays.h"

void CmdDrawLineRoad();

// Asks the start point, drags the path and replaces it by its edges; their
// ids (the array is emptied first).
void DrawLineRoadByJig(int justification, double width, AcDbObjectIdArray& ids);
