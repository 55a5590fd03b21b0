#pragma once
// The whole-drawing selection by which the annotation's records are found again.
#include "db/objectid.h"
#include "ui/cstring.h"

// Empties ids, then every entity of the drawing carrying xdata of the application, not erased, in selection
// order.
void SelectAllWithApplication(const ACHAR* application, AcDbObjectIdArray& ids);
