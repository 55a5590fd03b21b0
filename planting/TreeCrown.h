#pragma once
// A tree's crown as the shadow and clipping commands see it: a circle about
// the reference's insertion point whose radius is the mean of half the width
// and half the height of the reference's best-fit extents.
#include "db/objectid.h"
#include "ge/point3d.h"

// The crown circle; 0 with the radius 2 when the tree cannot be opened as a block reference or has no extents.
int GetCrownCircle(AcDbObjectId tree, AcGePoint3d& centre, double& radius);
