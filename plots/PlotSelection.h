#pragma once
// Finding plots in the drawing: all of them, those of a class (with or without its subclasses), of city or
// village land, of planned or existing land; sorting them by number; the plot under a point. Every output list
// is emptied before it is filled.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/cstring.h"

// Every entity of the drawing that carries the application "地块类", in selection order.
void SelectAllPlots(AcArray<AcDbObjectId>& ids);
// Every entity of the drawing that carries the red-line application "规划红线", in selection order.
void SelectAllRedLines(AcArray<AcDbObjectId>& ids);
// Whether a plot of the class is one of the code's: the class equals the code (case-sensitive) or, with
// includeSubclasses, is longer and begins with it.
bool PlotClassMatches(const CString& plotClass, const CString& code, int includeSubclasses);
// The plots whose class matches the code so (PlotClassMatches).
void SelectPlotsByClass(CString code, int includeSubclasses, AcArray<AcDbObjectId>& ids);
// The same class test over a given list, in list order.
void FilterPlotsByClass(AcArray<AcDbObjectId> candidates, CString code, int includeSubclasses,
                        AcArray<AcDbObjectId>& ids);
// The plots of the class and its subclasses whose IsCityPlot equals city and IsPlannedPlot equals planned.
void SelectPlotsByClassAndKind(CString code, int city, int planned, AcArray<AcDbObjectId>& ids);
// Sorts in place by plot number (its leading integer), ascending when the flag is non-zero, with the exchanges
// of a fixed exchange sort, so that the order among equal numbers is fixed too.
void SortPlotsByNumber(AcArray<AcDbObjectId>& ids, int ascending);
// The exchange sort of SortPlotsByNumber over numbers read once: permutes `numbers`, and `order` with them.
void SortPlotNumbers(AcArray<int>& numbers, AcArray<int>& order, int ascending);
// The plot under the point (WCS): the plot whose outline a ray from the point towards -Y crosses an odd number
// of times, nearest crossing first (the first found among equals); 1 when one was found, else 0 and null.
int FindPlotAtPoint(const AcGePoint3d& point, AcDbObjectId& plot);
