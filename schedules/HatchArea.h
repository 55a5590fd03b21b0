#pragma once
// Hatch area statistics (HATCHAREASTART): the patterns of the chosen hatches, each with the total area of every
// visible hatch of that pattern in the drawing. A visible hatch is one on a layer that is not off.
#include "db/objectid.h"
#include "ui/array.h"

void CmdHatchAreaStart();
// The visible hatches, in selection order. 1 when the drawing has hatches at all, else 0.
int CollectVisibleHatches(AcDbObjectIdArray& hatches);
// Pattern names of the chosen hatches (distinct without regard to case, written as first met) and, at the same
// index, the total area of all visible hatches of that pattern, as "%0.4f". Each hatch is measured once.
void SumHatchAreasByPattern(AcDbObjectIdArray chosen, AcDbObjectIdArray visible, CStringArray& names,
                            CStringArray& areas);
