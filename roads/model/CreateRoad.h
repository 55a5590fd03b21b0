#pragma once
// Road creation from a centre line: the carriageway and sidewalk edges offset from it on both sides, every line
// on its road layer with its linetype and width, each edge linked to the centre line and the centre line's
// record written.
#include "db/objectid.h"
#include "ui/cstring.h"

// `centre` is an open lightweight or 2D polyline of at least two vertices, already in the drawing; widths are
// drawing units, and a sidewalk of 1e-8 or less makes no sidewalk edge on its side. Only the period "远期"
// dashes the edges. 1 when the segment was made; 0 leaves no new edge behind.
int CreateRoadFromCenterLine(AcDbObjectId centre, CString period, CString grade, double totalWidth,
                             double leftCarriagewayWidth, double rightCarriagewayWidth, double leftSidewalkWidth,
                             double rightSidewalkWidth);
