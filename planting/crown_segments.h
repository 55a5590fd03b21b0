#pragma once
// The segments of crown outlines: one segment from `from` to `to` as the
// vertices of a lightweight polyline (both ends included) with one bulge per
// vertex. Decorations stand on the right of the direction of travel.
#include "ge/arrays.h"
#include "ge/point3d.h"

// Broad-leaved forest: one scalloped arc (bulge 0.5).
void BuildBroadleafSegment(AcGePoint3d from, AcGePoint3d to, AcGePoint3dArray& points, AcGeDoubleArray& bulges);
// Conifer forest: an arc to 5/12 of the chord (set off by a fifth of the segment length), a spike
// `spikeLength` from the chord's middle, back at 7/12 and an arc to the end.
void BuildConiferSegment(AcGePoint3d from, AcGePoint3d to, double segmentLength, double spikeLength,
                         AcGePoint3dArray& points, AcGeDoubleArray& bulges);
// Shrubs: ten arcs of random bulge from [-0.7, 0.7] along the chord; returns 10.
int BuildShrubSegment(AcGePoint3d from, AcGePoint3d to, AcGePoint3dArray& points, AcGeDoubleArray& bulges);

// `from` moved by `distance` toward `to` in the XY plane (z 0).
AcGePoint3d PointTowards(AcGePoint3d from, AcGePoint3d to, double distance);
