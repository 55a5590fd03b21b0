#pragma once
// Splitting a road segment at a point into two chained segments (centre line and every edge line cut at the
// matching point), and the junction pieces: zero-length centre pieces at a junction point whose records own
// the junction edges that join the edge lines of two meeting roads, sharp, rounded or chamfered by the
// crossing type (1 sharp / sharp, 2 rounded / rounded, 3 rounded / chamfer, any other chamfer / chamfer for
// carriageway / sidewalk, at the junction kerb and red-line radii of the settings).
#include "db/objectid.h"
#include "ge/point3d.h"

// road becomes its part from vertex 0 to point, second the new part from point to the old vertex 1 (null when
// point is a vertex of road or road cannot be read). Chain: road → second → road's old next, whose previous
// link is set to second.
void SplitRoadAtPoint(AcDbObjectId road, AcGePoint3d point, AcDbObjectId& second);
// A zero-length centre piece at junction with the junction edges between first and joining and between second
// and joining (either part may be null). The piece is left unchained.
void CreateJunctionPiece(AcDbObjectId first, AcDbObjectId second, AcGePoint3d junction, AcDbObjectId joining,
                         int crossingType, AcDbObjectId& piece);
// The junction edge between the facing edges of road part and road joining; null when none was made.
void BuildJunctionCarriagewayEdge(AcDbObjectId part, AcDbObjectId joining, int crossingType, AcDbObjectId& edge);
void BuildJunctionSidewalkEdge(AcDbObjectId part, AcDbObjectId joining, int crossingType, AcDbObjectId& edge);
// Cuts back or extends both edge lines to their corner and makes the junction edge between them.
void JoinCarriagewayEdges(AcDbObjectId partEdge, AcDbObjectId joiningEdge, int crossingType, AcDbObjectId& edge);
void JoinSidewalkEdges(AcDbObjectId partEdge, AcDbObjectId joiningEdge, int crossingType, AcDbObjectId& edge);

// The bulge of the part a → b of the arc with the centre, running the way of the arc whose bulge is given
// (its sign): tan of a quarter of the swept angle. 0 for a part of zero length.
double ArcPartBulge(const AcGePoint3d& centre, const AcGePoint3d& a, const AcGePoint3d& b, double arcBulge);
// Whether the directions (radians, 0 to 2π) differ by more than an eighth of a turn, the short way round.
bool DirectionsDiffer(double angleA, double angleB);
