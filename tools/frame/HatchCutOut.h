#pragma once
// CAVERNHATCH: openings cut into pattern hatches along outlines the user picks or draws, each cut-out one undo
// group. The outline stays; the hatch around it is replaced by one whose boundary holds the outline too.
#include "db/objectid.h"

void CavernHatch();
// 1 when the one hatch that the outline's box crosses was replaced by a hatch with the opening; else 0, with
// every entity made for the cut-out erased again.
int CutOutlineIntoHatch(AcDbObjectId outline);
