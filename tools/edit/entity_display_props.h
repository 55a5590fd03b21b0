#pragma once
// What the edit tools carry from a source entity to what they make from it: its records, and its colour index,
// linetype and lineweight.
#include "db/objectid.h"
#include "ui/cstring.h"

class AcDbEntity;

// Gives `to` the records (xdata) of `from`, so that an entity the tools replace keeps what the modules stored on
// it.
void CopyRecords(const AcDbEntity& from, AcDbEntity& to);

// Reads the three properties; 1 on success. When they cannot be read the outputs hold the fallbacks: colour
// 7, linetype "CONTINUOUS" and lineweight 25 (0.25 mm).
int GetEntityDisplayProps(AcDbObjectId id, int& colorIndex, CString& linetype, int& lineweight);
