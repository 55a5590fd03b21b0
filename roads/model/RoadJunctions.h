#pragma once
// Road junctions: a new road segment joined to every road it crosses or meets. Roads met are split at the
// junction point and zero-length junction pieces with their junction edges are chained in; a segment that
// ends at a road is cut back or lengthened to it; the new segment's end is chained to the roads found there.
// Crossing type 0 leaves everything alone.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/cstring.h"

// For a segment drawn point by point. road: on return the part of the new road still open at its end, null when
// its end was closed by a junction, corner or chain link. junctionPoint: where the new road was closed by the
// last road it met, else the origin.
void ProcessRoadJunctions(AcDbObjectId& road, const AcGePoint3d& start, const AcGePoint3d& end, int crossingType,
                          int cornerType, CString grade, AcGePoint3d& junctionPoint);
// For a converted segment: roads that touch it at its start or end are never crossed.
void ProcessConvertedRoadJunctions(AcDbObjectId& road, const AcGePoint3d& start, const AcGePoint3d& end,
                                   int crossingType, int cornerType, CString grade, AcGePoint3d& junctionPoint);
// For further converted segments at a point where two or more roads meet.
void ProcessConvertedRoadJunctionsAlt(AcDbObjectId& road, const AcGePoint3d& start, const AcGePoint3d& end,
                                      int crossingType, int cornerType, CString grade, AcGePoint3d& junctionPoint);
// The road centre lines whose edges the segment a–b meets, then those with a vertex at a or at b; each once.
void FindCrossedRoads(AcGePoint3d a, AcGePoint3d b, AcDbObjectIdArray& roads);
// Orders the roads by where the line start–end meets their first span, nearest to start first.
void SortRoadsAlongSegment(AcDbObjectIdArray& roads, AcGePoint3d start, AcGePoint3d end);
// A T junction of the new road with other: the end of one at the other.
void BuildTeeJunction(AcDbObjectId& road, AcDbObjectId other, int crossingType);
// An X junction: road becomes the part of the new road beyond the crossing.
void BuildCrossJunction(AcDbObjectId& road, AcDbObjectId other, int crossingType);
