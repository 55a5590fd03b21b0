#pragma once
// Cars placed in a row along a curve: the span between two picked points, the side of the row, and the car
// references with their stall outlines, gathered in the groups "*车" and "*车位" on layer "车".
#include "db/objectid.h"
#include "ge/point3d.h"

// startDist: the nearer picked point's distance along the curve from its start; endMargin: the curve's
// length beyond the farther one. Both stay 0 when the curve cannot be opened.
void MeasureCurveSpan(AcDbObjectId curve, AcGePoint3d a, AcGePoint3d b, double& startDist, double& endMargin);

// Asks for the side of the row; signedOffset is the distance from the curve to the cars' line, negative on
// the curve's left. 0 when the user cancels.
int AskRowSide(AcDbObjectId curve, double rowOffset, double& signedOffset);

// Places the settings' car rows along the curve from startDist to its length less endMargin.
void PlaceCarsAlongCurve(AcDbObjectId curve, AcGePoint3d start, AcGePoint3d end, double startDist, double endMargin);

// A closed stall outline about the centre (world), along the angle (radians).
void CarStallOutline(AcGePoint3d centre, double angle, double length, double width, AcDbObjectId& outline);
