#pragma once
// Fillets and chamfers between polyline segments, for CLIPCIRCLEANGLE when both picks are polylines
// (lightweight or 2D): two adjacent segments of one polyline (the shared vertex is cut or rounded), the first
// and the last segment of one polyline (the polyline is closed across their corner), or one segment each of
// two polylines (both end at the new points and a new two-vertex polyline joins them). Any other pair changes
// nothing. Picks are in the current UCS.
#include "db/objectid.h"
#include "ge/point3d.h"

void ChamferPolylines(AcDbObjectId first, AcGePoint3d pick1, double distance1, AcDbObjectId second,
                      AcGePoint3d pick2, double distance2);
// Prints "\n圆角半径太大!" when the radius does not fit the corner.
void FilletPolylines(AcDbObjectId first, AcGePoint3d pick1, AcDbObjectId second, AcGePoint3d pick2, double radius);

// For the picked segment k (start vertex m, end points a and b) of a polyline that is joined to another one at
// the corner: 1 when the segment's start stays and its end vertex moves, 0 when its start vertex moves. The
// polyline's own end moves when the segment is its first or last one (vertex 0 for the first, the end vertex
// for the last and for a closed polyline's closing segment); otherwise, as for a two-vertex polyline, the
// vertex nearer the corner moves. 0 when the polyline cannot be read.
int IsSegmentStartKept(AcDbObjectId polyline, AcGePoint3d corner, int m, int k, AcGePoint3d a, AcGePoint3d b);
