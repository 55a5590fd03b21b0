#pragma once
// The geometry of a colonnade: where its grid lines run, where row and column lines cross, and the outline
// of a column. Pure functions over points in one plane.
#include <vector>

#include "ge/point3d.h"
#include "rx/array.h"

// low + spacing, low + 2 x spacing, ... strictly below high; none when the spacing is not positive.
std::vector<double> GridPositions(double low, double high, double spacing);

// Where the segments a1-a2 and b1-b2 cross in the XY plane (both limited to their extent); false when
// they do not meet or are parallel.
bool SegmentCrossing(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2, AcGePoint3d& at);

enum ColumnType { kRoundColumn = 1, kSquareColumn = 2 };

// The polyline of a column at the crossing, in the crossing's plane, its X axis turned by `angle`: a round
// column is a ring of two half circles of radius 0.75 (bulges 1, 1, 0), a square one a segment 3.5 long at
// 90 degrees to the X axis. With the width 2.0 given to it, either covers a fixed size in drawing units.
void PlanColumn(AcGePoint3d crossing, int type, double angle, AcArray<AcGePoint3d>& points, AcArray<double>& bulges);
