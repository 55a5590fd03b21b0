#pragma once
// Turning corner pieces from one kind into the other, one pick at a time (the command TRANSVCIRCELANGLE): an
// arc, or an arc segment of a polyline, becomes its chord; a chamfer (a line, or a straight polyline segment,
// cutting the corner between two neighbouring pieces) becomes the fillet arc tangent to both neighbours, the
// neighbour at the chamfer's end farther from the corner brought to the new tangent point. Neighbours are the
// lines and polylines found within 0.5 of the chamfer's ends. Nothing is reported; what cannot be done is
// passed over and the drawing stays as it was.
#include "db/objectid.h"
#include "ge/point3d.h"

// The body of TRANSVCIRCELANGLE.
void TransvCircelAngle();

void ConvertChamferLine(AcDbObjectId line);
// The pick is in the current UCS.
void ConvertPolylineSegment(AcDbObjectId polyline, AcGePoint3d pick);
// The chamfer (a line, or a two-vertex polyline) from start to end (current UCS) with the neighbours found at
// its start and its end becomes a fillet arc with its properties; the chamfer is erased.
void ChamferToFillet(AcDbObjectId chamfer, AcGePoint3d start, AcGePoint3d end, AcDbObjectId atStart,
                     AcDbObjectId atEnd);
// The straight segment `index` of a polyline from s to t (current UCS) with the entities found at its ends: a
// segment between two of the polyline's own becomes an arc tangent to both (it bulges the way the polyline
// turns there); a two-vertex polyline between two other pieces is replaced by a fillet arc.
void ChamferSegmentToFillet(AcDbObjectId polyline, AcGePoint3d s, AcGePoint3d t, int index, AcDbObjectId atS,
                            AcDbObjectId atT);
