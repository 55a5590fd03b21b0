#pragma once
// SETARCHTHICKNESS: selected lines, circles, arcs and polylines get a thickness, so that outlines stand as walls
// in the 3D views. The height offered is the last one entered, kept for the session.
#include "db/objectid.h"
#include "rx/array.h"

// The height offered at the next prompt (0 until the user enters one).
double DefaultArchThickness();
void ResetDefaultArchThickness();

// Gives each line, circle, arc, lightweight or 2D polyline of the ids the thickness; other entities, and
// entities that cannot be opened for writing, keep theirs.
void ApplyArchThickness(const AcArray<AcDbObjectId>& ids, double thickness);

void CmdSetArchThickness();
