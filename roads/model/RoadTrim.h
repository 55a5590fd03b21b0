#pragma once
// ROADTRIM: roads, or any lines and two-vertex polylines, cut at a cutter (a temporary line by two points, or a
// picked line or polyline) with the part on the picked side removed. A picked road centre line takes its live
// edge lines with it, each cut by its own crossing. Only end points move; records stay as they are.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

// The bulge of what is left of the arc from s to e (bulge b) when its end k (0: s, 1: e) moves to n, a point of
// the arc: the arc from n to e, or from s to n, on the same circle and in the same sense, any size.
double TrimmedArcBulge(const AcGePoint3d& s, const AcGePoint3d& e, double b, int k, const AcGePoint3d& n);

void TrimRoads();
void TrimWithCutter(AcDbObjectId cutter);
void TrimPickedLine(AcDbObjectId cutter, AcDbObjectId target, AcGePoint3d pick);
void TrimRoadLines(AcDbObjectId cutter, AcDbObjectId centre, AcDbObjectIdArray edges, AcGePoint3d pick);
void TrimCurveAtCutter(AcDbObjectId cutter, AcDbObjectId target, AcGePoint3d pick);
// Moves vertex 0 or 1 of a two-vertex lightweight polyline whose span is an arc to a point of that arc and gives
// the span the bulge of the shortened arc; other entities stay as they are.
void TrimArcPolylineEnd(AcDbObjectId polyline, int vertexIndex, AcGePoint3d newPoint);
