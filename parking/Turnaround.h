#pragma once
// Turnarounds drawn at road ends: the road's carriageway width from its centre-line record, the end of the
// picked line, arc or polyline, and the outline of the chosen shape on layer "回车场".
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

// 1 when the entity carries the road centre-line record with its total width.
int HasRoadTotalWidth(AcDbObjectId entity);
// The left and right carriageway widths of the road centre-line record; 1 only when both are present.
int ReadRoadLaneWidths(AcDbObjectId entity, CString& left, CString& right);
// The road end nearest the pick (world) on a line, at the pick on an arc, or at the first or last vertex of a
// polyline, and the outline drawn there with the half carriageway width; nothing when no end is found.
void LocateTurnaroundEnd(AcDbObjectId curve, AcGePoint3d pick, double halfWidth);
// The settings' shape drawn from the end P0 away from P1.
void DrawTurnaroundShape(AcGePoint3d p0, AcGePoint3d p1, double halfWidth);
