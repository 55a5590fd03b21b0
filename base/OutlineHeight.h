#pragma once
// The height at which the inside and outside tests send their rays: an outline's own height when it lies
// level (an elevated contour or outline), else the ground plane.
#include "db/objectid.h"

namespace OutlineHeight {

// The entity's z when its extents are flat; 0 when they are not or the entity cannot be opened.
double of(AcDbObjectId id);

}  // namespace OutlineHeight
