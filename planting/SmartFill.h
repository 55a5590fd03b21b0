#pragma once
// Fills of areas that need no closed outline. The user picks a point; rays
// from it are cast against the entities of a rough area around it, their
// nearest hits make the area's outline, bridging gaps in the linework, and
// when the user accepts it the outline is filled: FILLGRASSLAWN with the lawn
// stipple, stepped back from the lines, FILLCOLORPATTERN with a solid hatch
// of a chosen colour, inner contours left as islands. Each fill is one undo
// step; the commands repeat for further points.
#include "ge/point3d.h"

void CmdFillGrassLawn();
void CmdFillColorPattern();

// One lawn fill at a point given in world coordinates.
void SmartFillLawnAt(AcGePoint3d pick, int density, double stepBack);
// One colour fill at a point given in world coordinates.
void SmartFillColorAt(AcGePoint3d pick, int colourIndex);
