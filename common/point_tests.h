#pragma once
// Point tests the scatter commands use to keep new blocks off block references and hatches.
#include "db/objectid.h"
#include "ge/point3d.h"

// 1 when the point lies strictly inside the reference's extents in X and Y.
int IsPointInBlockRefExtents(AcGePoint3d point, AcDbObjectId reference);
// 1 when the point lies inside one of the hatch's loops (in the plane z = 0).
int IsPointInHatch(AcGePoint3d point, AcDbObjectId hatch);
