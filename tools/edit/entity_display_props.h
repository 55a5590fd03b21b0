#pragma once
// The colour index, linetype and lineweight that the edit tools carry from a source entity to what they make
// from it.
#include "db/objectid.h"
#include "ui/cstring.h"

// Reads the three properties; 1 on success. When they cannot be read the outputs hold the fallbacks: colour
// 7, linetype "CONTINUOUS" and lineweight 25 (0.25 mm).
int GetEntityDisplayProps(AcDbObjectId id, int& colorIndex, CString& linetype, int& lineweight);
