#pragma once
// DRAWSTEPROAD: a stepped path, dragged vertex by vertex on layer "台阶道路"
// and left as its edges and tread lines, grouped, on the layer that was
// current before.
#include "db/objectid.h"
#include "ge/point3d.h"

void CmdDrawStepRoad();

// Drags a stepped path of the settings' values from the start point (world
// coordinates) on the current layer; the id of the appended entity.
AcDbObjectId DragStepRoad(const AcGePoint3d& start);
