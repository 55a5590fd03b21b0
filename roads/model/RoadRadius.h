#pragma once
// MODIFYROADRADIUS: rounded corners filleted anew with another radius. The two lines or polylines that meet the
// ends of a picked corner arc are cut back or extended to the new tangent points, and the corner piece takes
// the new arc. Geometry only: no road record is read or written, so road edges and plain lines alike qualify.
#include <optional>

#include "db/objectid.h"
#include "ge/point3d.h"
#include "roads/model/RoadGeometry.h"

// Of working segment k (1 for the first) of a polyline of n vertices, whether its end vertex k (1) or its start
// vertex k − 1 (0) lies at the corner I.
int IsCornerAtSegmentEnd(int n, AcGePoint3d corner, int k, AcGePoint3d segmentStart, AcGePoint3d segmentEnd);

// Refillets two curves (lines or 2D / lightweight polylines, each with a point that chooses its working segment
// and kept end) with the radius and moves their ends to the tangent points; the new arc from the first curve's
// tangent point to the second's comes back. Nothing, and nothing changed, for an arc or 3D polyline among them,
// parallel working segments, a nearest point at a polyline vertex, a radius that does not fit, or a curve that
// cannot be opened for write.
std::optional<Fillet> FilletRoadEdges(AcDbObjectId first, AcGePoint3d firstPoint, AcDbObjectId second,
                                      AcGePoint3d secondPoint, double radius);

// Gives the picked corner (a polyline or an arc) the radius: finds the curves at its two ends, refillets them
// and reshapes the corner to the new arc. False when its points or neighbours cannot be read.
bool ModifyCornerRadius(AcDbObjectId corner, double radius);
