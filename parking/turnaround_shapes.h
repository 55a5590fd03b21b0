#pragma once
// The outlines of the six turnaround shapes at a road end, as plane geometry. Each is one open polyline from
// one road edge around the widened end to the other edge, built in the frame of the road end: P0 the end,
// f pointing out of the road (away from P1), n to the right of f, the edges E1 = P0 + w·n and E2 = P0 - w·n.
#include "ge/arrays.h"

struct TurnaroundDimensions {
  double A = 10, B = 0, C = 0, D = 0, L = 18, R = 6;
};

enum class TurnaroundOutcome {
  Built,
  // The far edge L is shorter than the carriageway (shapes 1, 2, 4 and 6).
  TooNarrow,
  // No outline: an unknown shape, or a bulb whose fillets have no centres.
  None,
};

// Fills the vertices and bulges (one per vertex, the last 0) of the shape, or leaves both empty.
TurnaroundOutcome BuildTurnaroundShape(int shape, const TurnaroundDimensions& d, const AcGePoint2d& p0,
                                       const AcGePoint2d& p1, double w, AcGePoint2dArray& vertices,
                                       AcGeDoubleArray& bulges);
