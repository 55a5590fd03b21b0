#pragma once
// DRAWGRAVELROAD: gravel paths, rows of style tiles along a centre line drawn
// point by point or picked, scaled to the path's width, with edge lines.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/cstring.h"

void CmdDrawGravelRoad();
// The tiles of the style along picked centre lines.
void LayGravelAlongCentreLines(double width, CString style, int edgeLines);
// The tiles of one segment (WCS points, bulge) on layer "碎石路" and, with
// edgeLines, its two edge polylines (ids in edgeIds, left first); the number
// of tiles laid.
int LayGravelSegment(AcGePoint3d start, AcGePoint3d end, double bulge, double width, CString style, int edgeLines,
                     AcArray<AcDbObjectId>& edgeIds);
