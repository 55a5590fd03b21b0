#pragma once
// Road measures and the road statistics table of CALROADTOTAL: road pieces counted and their length and area
// totalled by total road width, in metre or millimetre drawings.
#include "db/objectid.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

// Length × total width of one road piece; 0 when it is no curve or has no width.
double GetRoadArea(AcDbObjectId centre);
double SumRoadLengths(const AcDbObjectIdArray& curves);
double SumRoadAreas(const AcDbObjectIdArray& roads);
// The roads, in order, whose total-width text is present and within 1e-7 of the width.
void FilterRoadsByWidth(double width, const AcDbObjectIdArray& roads, AcDbObjectIdArray& out);

// The heading row the dialog opens with, and the one every computed table starts with.
void AppendStartHeadings(CStringArray& rows);
void AppendTableHeadings(CStringArray& rows);
// The six cells of one width class: class, count, metres, kilometres, square metres, hectares.
void AppendStatisticsRow(double width, int count, double length, double area, int unitFlag, CStringArray& rows);

// Replaces rows with the statistics table of the road centre lines: the heading row, then one row per distinct
// total width, ascending. Pieces whose first two vertices coincide and pieces without a width are left out.
void ComputeRoadStatistics(AcDbObjectIdArray roads, CStringArray& rows);
