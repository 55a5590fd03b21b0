#pragma once
// The Z-coordinate tools: ZAXISCOPY (a copy of each selected entity moved along the world Z axis), ZAXISMOVE
// (each selected entity replaced by such a copy) and SETZAXISCOORDINATE (defining points brought to Z 0).
#include "db/objectid.h"
#include "rx/array.h"

void ZAxisCopy();
void ZAxisMove();
void SetZAxisCoordinate();

// Every entity of the drawing (model space and every layout), erased ones left out, in selection order.
void GetAllEntities(AcArray<AcDbObjectId>& ids);
// Brings the defining points of one line, circle, arc, ellipse, polyline, spline or block reference to Z 0.
void SetEntityZToZero(AcDbObjectId id);
