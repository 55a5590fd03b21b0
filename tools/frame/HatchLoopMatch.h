#pragma once
// Matching a picked outline with a hatch loop, and the ring through the four corner points of a text.
#include <array>

#include "ge/arrays.h"
#include "ge/point3d.h"

// 1 when each outline point, up to the loop's point count, equals some loop point in x and y (global
// tolerance); 0 for an empty outline or the first point that finds no equal.
int MatchOutlineToLoop(AcGePoint2dArray loop, AcGePoint3dArray outline);
// The order in which the four points make a ring: from the first to the nearer in y of the second and third,
// then to the nearer in x of the two left, then the last; a tie takes the lower-numbered point.
std::array<int, 4> TextCornerRing(const std::array<AcGePoint3d, 4>& corners);
