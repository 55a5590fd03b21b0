#pragma once
// LEGALDRAWROLE: a plan-layout sheet (图则) of a rectangular part of the drawing, built in a side database and
// saved as a drawing of its own: the map of the area in a map window, the sheet frame of a title block and a frame
// column, the project name, the plot numbers and the table of the plots' indices.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/array.h"

// Asks for the corners of the area and the boundary of the plots to tabulate; the copies of the drawing clipped to
// the area, the table of the plots inside the boundary and the corners (WCS). 1 when an area with entities was
// chosen.
int SelectSheetArea(AcArray<AcDbObjectId>& clipped, int& columns, CStringArray& cells, AcGePoint3d& lowerLeft,
                    AcGePoint3d& upperRight);
// The table of the plots lying wholly inside the boundary, sorted by number: the 13 headers, then a row per plot.
void BuildPlotTableCells(AcDbObjectId boundary, int& columns, CStringArray& cells);
