#pragma once
// A hatch re-made over a new boundary with its pattern name, scale and angle (radians) by the host's
// "-bhatch".
#include "db/objectid.h"
#include "ui/cstring.h"

// The new hatch when the run made one of exactly that pattern (case counts); null otherwise, with nothing the
// run made left behind.
AcDbObjectId RehatchBoundary(AcDbObjectId hatch, const AcDbObjectIdArray& boundary, const CString& pattern,
                             double scale, double angle);
// The hatch re-made with its pattern laid at the origin it records (PatternOriginUcs): 1 when the new hatch was
// made and the old one erased; 0 with the old hatch untouched otherwise. The boundary entities stay; the caller
// erases them.
int RebuildHatchWithOrigin(AcDbObjectId hatch, AcDbObjectIdArray boundary, CString pattern, double scale,
                           double angle);
