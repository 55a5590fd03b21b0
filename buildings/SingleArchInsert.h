#pragma once
// SINGLEARCHINSERT: a ready-made building from the building library ("单体图库" of the 平面 catalogue),
// picked by its thumbnail, dragged into place, scaled and turned with the block jig, optionally arrayed,
// and exploded into parts on the layer "建筑" of which the one with the most vertices becomes a building.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

// The command body.
void SingleArchInsert();
// Inserts the drawing at `path` as a block (or reuses the block of that name), lets it be dragged, scaled
// and turned, and hands the placed reference on to SetSingleArchAttributes.
void InsertSingleArchBlock(const CString& path);
// Runs the settings dialog for the placed reference (insertion point in the UCS), makes the array copies,
// explodes every placement and writes the building records.
void SetSingleArchAttributes(AcDbObjectId reference, AcDbObjectId block, AcGePoint3d insertion, double scale,
                             double rotation);
