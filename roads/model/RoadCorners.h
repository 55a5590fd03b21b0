#pragma once
// Corners where a new road segment meets several road centre lines at one point: a corner with the nearest
// road on each side (centre piece always sharp, only the inner edges rounded or chamfered by the corner type),
// and the edges of the old corner pieces there that the new segment replaces made invisible.
#include "db/objectid.h"
#include "rx/array.h"
#include "ui/cstring.h"

void ProcessRoadCorners(AcDbObjectIdArray roads, AcDbObjectId newSegment, int cornerType, CString grade);
// 1 when an inner edge (facing the corner of a and b) was found for both roads.
int FindCornerInnerEdges(AcDbObjectId a, AcDbObjectId b, AcDbObjectIdArray roadsAtPoint, AcDbObjectIdArray edgesOfA,
                         AcDbObjectIdArray edgesOfB, AcDbObjectId& edgeOfA, AcDbObjectId& edgeOfB);
// 1 when road c lies across the corner between a and b.
int RoadLiesBetween(AcDbObjectId c, AcDbObjectId a, AcDbObjectId b);
void HideReplacedCornerEdges(AcDbObjectId first, AcDbObjectId second, AcDbObjectId newSegment,
                             AcDbObjectIdArray roadsAtPoint, AcDbObjectIdArray& replacedPieces);
// Keeps of three roads or more the nearest one on each side of the new segment in angle.
void SelectNeighbourRoads(AcDbObjectId newSegment, AcDbObjectIdArray& roads);
