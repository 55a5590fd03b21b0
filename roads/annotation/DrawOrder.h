#pragma once
// The draw order of the road fills: a whole list of model-space entities sent to the bottom with one move of
// the draw-order table, rather than one table rebuild per entity.
#include "db/objectid.h"

// Leaves the entities under everything else as moving each to the bottom in list order would: the last one
// lowest. Entities that cannot be opened or lie outside model space are passed over.
void MoveToBottomInOrder(const AcDbObjectIdArray& ids);
