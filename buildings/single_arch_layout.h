#pragma once
// Where the copies of a library building go when it is arrayed: rows and columns from the placed one.
#include <vector>

#include "ge/point3d.h"

// The points of the copies at row i and column j, every pair but (0, 0), row by row. Rows lie a quarter
// turn to the left of `angle` (radians) when `rowOffset` is positive, else to its right, spaced by the
// building's depth plus |rowOffset|; columns lie along the angle when `colOffset` is positive, else against
// it, spaced by its width plus |colOffset|.
std::vector<AcGePoint3d> SingleArchArrayPositions(AcGePoint3d placed, int rows, int cols, double rowOffset,
                                                  double colOffset, double width, double depth, double angle);
