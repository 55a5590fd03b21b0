#pragma once
// Trimming separator belts with lines. A trimmed belt is never cut in place: the piece that stays is built anew
// as a whole belt from the cut to the kept end's tip, takes the old belt's properties, and the old belt goes.
#include "db/objectid.h"
#include "ge/point3d.h"

// BELTSINGLELINETRIM: a trim line by two points or a picked line, then a point on the side to remove.
void TrimBeltsByLine();
// BELTTWOLINETRIM: two picked curves; every belt both cross loses the piece between them.
void TrimBeltsBetweenLines();
// Trims every belt of the drawing that the line crosses.
void TrimBeltsAtLine(AcDbObjectId trimLine, AcGePoint3d sidePoint);
// Cuts the belt where the line crosses it twice and removes the part on the side of the point; 1 when it was
// trimmed, 0 (the belt unchanged) otherwise.
int TrimOneBelt(AcDbObjectId belt, AcDbObjectId trimLine, AcGePoint3d sidePoint);
