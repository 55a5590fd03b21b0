#pragma once
// Heights on the terrain model's triangles, in plan: whether a point lies in a triangle, and the height of the
// triangle's plane above it (estimated from its edges when the plane is vertical).
#include "ge/point3d.h"

// By the sum of the plan angles the triangle's corners make at p: 2π inside or on an edge. A point at a corner is
// inside.
bool IsPointInTriangle(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c);
// The height at p of the plane through a, b and c (with their Z). For a vertical or degenerate triangle: the corner's
// height at a corner, else the mean of the estimates along the lines from each corner through p to the opposite
// edge; 0 when none meets its edge.
double ElevationInTriangle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, const AcGePoint3d& p);
// The height at p on the line through s and t, whichever side of them p lies.
double InterpolateOnLine(const AcGePoint3d& s, double zs, const AcGePoint3d& t, double zt, const AcGePoint3d& p);
