#pragma once
// The copy drag of the planting commands: one placed reference dragged from
// the settings' drag base point with the cursor.
#include "db/objectid.h"
#include "ge/point3d.h"

// Drags the one reference from the settings' drag base point (UCS); the drag's status, its point (UCS) in
// `picked`.
int DragReference(AcDbObjectId reference, const wchar_t* prompt, AcGePoint3d& picked);
