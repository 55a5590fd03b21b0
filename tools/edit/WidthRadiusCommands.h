#pragma once
// One value set on many entities at once: LINEWEIGHTADJUST (a constant polyline width; lines, arcs and circles
// become polylines first), MODIFYRADIUS, TEXTADJUST and PEDITFPLINE (a fit curve through the host's PEDIT).
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

void LineWeightAdjust();
void ModifyRadius();
void TextAdjust();
void PeditFPline();

// The vertices and bulges of the polyline that draws a circle as two half circles: east, west, east with
// bulges 1, 1, 0 (the radius taken as its absolute value). 0 with both lists empty when the circle cannot be
// opened.
int TakeCircleVertices(AcDbObjectId circle, AcArray<AcGePoint3d>& vertices, AcArray<double>& bulges);
// The same from a centre and radius.
void CircleAsHalfCircles(const AcGePoint3d& centre, double radius, AcArray<AcGePoint3d>& vertices,
                         AcArray<double>& bulges);
