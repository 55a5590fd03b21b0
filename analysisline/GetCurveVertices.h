#pragma once
// The path of a new analysis line from a curve: the vertices and one bulge
// per vertex of a line, an arc (split at its middle), a circle (four quarter
// arcs in the UCS) or a lightweight or 2D polyline (closed ones end on their
// first vertex again). Both lists are emptied first; other curves give none.
#include "db/objectid.h"
#include "ge/arrays.h"

void GetCurveVertices(AcDbObjectId source, AcGePoint3dArray& vertices, AcGeDoubleArray& bulges);
