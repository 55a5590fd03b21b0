#pragma once
// Where road-side trees stand, as pure functions: the two rows beside a straight road, the points of a straight
// row, and the distances along a curve. Spacings are taken in turn from the tree list, back to the first after
// the last; spacings not above zero are passed over (a row of them would never end).
#include <vector>

#include "ge/point3d.h"

struct TreeRow {
  AcGePoint3d start;
  AcGePoint3d end;
};

// The left and right rows beside the road from a to b (its first segment): each end that meets another road
// steps back by the setback along the road; the rows run at the side's carriageway width plus the offset from
// the centre line, at elevation 0. None when the road is shorter than twice the setback.
std::vector<TreeRow> RoadTreeRows(const AcGePoint3d& a, const AcGePoint3d& b, bool junctionAtA, bool junctionAtB,
                                  double leftWidth, double rightWidth, double offset, double setback);
// The tree points of a straight row: its start, then a tree after each spacing while it stays within the row,
// and its end (once, also when the last spacing lands on it). None for more trees than a drawing holds
// (ed/piece_count.h).
std::vector<AcGePoint3d> TreeRowPoints(const AcGePoint3d& start, const AcGePoint3d& end,
                                       const std::vector<double>& spacings);
// The distances along a curve of the length: the first at the setback, then one more after each spacing while
// the previous one lies within the setback of the far end; none beyond the curve, and none for more trees than a
// drawing holds.
std::vector<double> TreeDistancesAlongCurve(double length, double setback, const std::vector<double>& spacings);
