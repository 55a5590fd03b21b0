#pragma once
// DRAWTREESHADOW: a hatched crescent on layer "树木阴影" beside every selected
// tree, on the side that faces the chosen shadow direction, redrawn at once
// for every new hatch scale the user types.
#include "db/objectid.h"

void CmdDrawTreeShadow();
// The closed shadow outline of one tree in model space on the current layer; a null id when the tree cannot be
// opened as a block reference.
void DrawTreeShadow(AcDbObjectId tree, double angle, double overhang, AcDbObjectId& outline);
