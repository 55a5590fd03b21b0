#pragma once
// Lawns. DRAWDOTSHAPELAWN places the dotted-lawn pattern block and lets the
// user drag further copies of it; DRAWGRASSLAWN stipples a region with green
// points, ring by ring from its centre, keeping its inner contours free, and
// regenerates the stipple at a new density until the user accepts it.
#include "db/objectid.h"
#include "ge/point3d.h"

void CmdDrawDotShapeLawn();
void CmdDrawGrassLawn();

// Stipples the region of a polyline, circle or ellipse boundary; nothing for other entities.
void ScatterLawnInBoundary(AcDbObjectId boundary, AcDbObjectIdArray inner, int density);
// Stipples the region of a polyline boundary (of at least three vertices); nothing for anything else.
void ScatterLawnInPolyline(AcDbObjectId boundary, AcDbObjectIdArray inner, int density);
// The stipple about the centre with its density question; its points end in one group "*NoName".
void ScatterLawnDots(AcDbObjectId boundary, AcGePoint3d centre, double radius, AcDbObjectIdArray inner, int density);
// 1 when rays from the point along (0,-1), (-1,0) and (1,1) each cross the curve an odd number of times.
int IsPointEnclosedBy(AcGePoint3d pt, AcDbObjectId curve);
