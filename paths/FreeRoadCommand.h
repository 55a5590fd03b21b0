#pragma once
// DRAWTARVOROAD: free paths of paving tiles, in three modes chosen in the
// dialog. Mode 1 starts the host's SPLINE and returns; when the command has
// ended, FinishFreeRoad lays the path along the spline that was appended.
#include "db/objectid.h"

void CmdDrawFreeRoad();

// The end of a mode-1 run: with the spline appended during the command, on
// layer "自由小路", the edge lines (when asked) and the tiles; the spline is
// erased and the layer that was current before is current again. Nothing
// happens in the other modes or when the object is no spline.
void FinishFreeRoad(AcDbObjectId lastAppended);
