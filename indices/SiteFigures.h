#pragma once
// What the plot statistics read from the drawing: the boundary around a picked point, the plot area, the entities
// wholly inside a boundary, and the road and building areas among them.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

// The land-use plot or planning red line enclosing the point (WCS): a ray towards -Y crosses it an odd number of
// times; among several, the one whose first crossing lies nearest. False, boundary null, when none encloses it.
bool FindBoundaryAtPoint(AcGePoint3d point, AcDbObjectId& boundary);
// The centre line's length times its record's total width (0 without one).
double GetRoadArea(AcDbObjectId centreLine);
// The boundary's area A and its class text: a red line's own area and "规划红线"; a plot's "地块面积" (hectares)
// x 10000 and its "地块类别".
double BoundaryArea(AcDbObjectId boundary, CString& sort);
// The entities lying wholly inside the boundary, by a window-polygon selection over its vertices.
AcDbObjectIdArray EntitiesInside(AcDbObjectId boundary);

struct RoadsAndBuildings {
  double roads = 0.0;      // R: length x total width of every road centre line
  double buildings = 0.0;  // B: each building outline pushed outwards by 1.5, or its own area
};
// R and B over the entities, with the status-bar meter "请稍候..." while they are measured.
RoadsAndBuildings MeasureRoadsAndBuildings(const AcDbObjectIdArray& entities);
