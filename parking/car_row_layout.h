#pragma once
// Cars in a row along a curve as plane geometry: where each car stands along the curve, how it is turned,
// and its rectangular stall outline. The car rows of the settings are used in turn along the curve.
#include <vector>

#include "ge/arrays.h"

// One row of the car grid: the stall's length and width, the spacing value and the car's angle to the curve
// in degrees.
struct CarRow {
  double length = 2.5;
  double width = 1.5;
  double interval = 0;
  double angle = 0;
};

// Half of the length a car of the row takes along the curve: half its length at 0 degrees, otherwise half
// its width over the sine of its angle (the width across the curve at 90 degrees).
double CarHalfFootprint(const CarRow& row);
// Half the depth of the row across the curve: half the width at 0 degrees, half the length at 90, otherwise
// half the stall's diagonal times the sine of its angle.
double CarRowHalfDepth(const CarRow& row);

// A car's place: its distance along the curve and the row it belongs to.
struct CarStation {
  double distance = 0;
  int row = 0;
};
// The cars from startDist up to limit, the rows taken in turn: each car takes its half footprint on both
// sides of its place and half its row's spacing value after it, and stands only where its footprint still
// ends before the limit. A row that would not advance ends the span; a span of more cars than a drawing holds
// (ed/piece_count.h) gets none.
std::vector<CarStation> PlanCarStations(const std::vector<CarRow>& rows, double startDist, double limit);

// The rotation of each car: its angle (degrees) plus the direction from its place to the next one's (the
// last from the one before); a single car takes its angle alone.
std::vector<double> CarRotations(const AcGePoint2dArray& places, const std::vector<double>& angles);

// The stall outline of a car at the centre turned by the angle (radians): length along the angle, width
// across it, first corner at the front left.
AcGePoint2dArray CarStallCorners(const AcGePoint2d& centre, double angle, double length, double width);
