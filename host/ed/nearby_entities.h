#pragma once
// Model-space entities near a place, for commands that must look only at
// what lies around a point rather than at the whole drawing.
#include <vector>

#include "db/database.h"
#include "ge/extents2d.h"

namespace korvel {

// The live model-space entities whose extents meet the box (world XY), in
// creation order.
std::vector<AcDbObjectId> modelSpaceEntitiesMeeting(AcDbDatabase* db, const AcGeExtents2d& box);
// A box around every model-space entity (world XY; it may be larger than
// their extents); invalid for an empty space.
AcGeExtents2d modelSpaceExtents(AcDbDatabase* db);

}  // namespace korvel
