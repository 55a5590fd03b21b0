#pragma once
// LINEBOTHOFFEST (a line or polyline replaced by copies on both sides) and LINETEAMOFFEST (groups of parallel
// copies of lines on the side of a picked point).
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

void LineBothOffest();
void LineTeamOffest();

void OffsetLineBothSides(AcDbObjectId line, double distance);
void OffsetPlineBothSides(AcDbObjectId polyline, double distance);
// Prints "\n选择直线:" and keeps the selected lines in selection order; 1 when something was selected (even
// without a line), 0 when nothing was.
int SelectLines(AcArray<AcDbObjectId>& lines);
// count groups: group i holds one copy of every line at i times the distance on the point's side, all on the
// first line's layer.
void OffsetLineGroups(const AcArray<AcDbObjectId>& lines, int count, double distance, AcGePoint3d sidePoint);
void OffsetLineToSide(AcDbObjectId line, double distance, AcGePoint3d sidePoint, AcDbObjectId& newLine);
