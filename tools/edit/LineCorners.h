#pragma once
// Fillets and chamfers at corners that involve a line: two lines, or a line and a polyline segment (the
// polyline lightweight or 2D). Picks are in the current UCS; distances and radii come as the user entered
// them.
#include "db/objectid.h"
#include "ge/point3d.h"

// Each line is cut or stretched so that it runs from the new point at the corner to the end it keeps: the
// end farther from the corner when the corner lies outside the line, else the end on the picked side. The
// chamfer line, or the fillet arc, takes the (first) line's properties. A polyline segment moves its vertex
// on the corner's side (the nearer one when the corner lies outside the segment). Nothing changes when the
// carriers are parallel, a pick lands on a polyline vertex, the radius does not fit or a piece cannot be
// opened for write. A zero distance or radius brings both pieces to the corner without a new entity.
void ChamferLines(AcDbObjectId line1, AcGePoint3d pick1, double distance1, AcDbObjectId line2, AcGePoint3d pick2,
                  double distance2);
void ChamferLineAndPolyline(AcDbObjectId line, AcGePoint3d linePick, double lineDistance, AcDbObjectId polyline,
                            AcGePoint3d polylinePick, double polylineDistance);
void FilletLines(AcDbObjectId line1, AcGePoint3d pick1, AcDbObjectId line2, AcGePoint3d pick2, double radius);
void FilletLineAndPolyline(AcDbObjectId line, AcGePoint3d linePick, AcDbObjectId polyline, AcGePoint3d polylinePick,
                           double radius);
