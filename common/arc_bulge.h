#pragma once
// Bulges of arcs of a given radius between two points: the minor arc (at most a half circle) and the major
// arc. Both are magnitudes; the caller gives the sign. Each module that draws fillets and bulbs of a known
// radius compiles this in.
#include "ge/point3d.h"

// (r - a) / (c / 2), a the distance from the chord's midpoint to the arc's centre and c the chord; 0 when no
// such arc exists (c > 2r) or the points coincide.
double MinorArcBulge(AcGePoint3d p, AcGePoint3d q, double r);
// (r + a) / (c / 2), with the same a and c; 0 when no such arc exists or the points coincide.
double MajorArcBulge(AcGePoint3d p, AcGePoint3d q, double r);
