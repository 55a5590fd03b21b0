#pragma once
// The road cross-section of DRAWTRANSECT drawn from the module's settings: the top-surface outline, the lamp and
// tree elevations standing on it, the element and total width dimensions and the title, on the layer "道路断面"
// in one "*Road" group. PlaceTransect drags a first drawing at the origin into place and draws it again at
// the picked point.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "roads/annotation/TransectGeometry.h"
#include "ui/cstring.h"

// The nine widths and the total of the module's settings.
TransectWidths TransectWidthsFromSettings();

// Drags the section (label, scale denominator) into place; a scale not above 0 draws nothing.
void PlaceTransect(CString label, double scale);
// One whole section at the world point; `ids` receives every entity made, in drawing order, and `group` (when
// given) the section's group.
void DrawTransectAt(AcGePoint3d point, CString label, double scale, AcDbObjectIdArray& ids,
                    AcDbObjectId* group = nullptr);
// The six parts of a section at the world point; each empties its list and appends what it made.
void DrawTransectOutline(AcGePoint3d point, double scale, AcDbObjectIdArray& ids);
void DrawTransectLamps(AcGePoint3d point, double scale, AcDbObjectIdArray& ids);
void DrawTransectTrees(AcGePoint3d point, double scale, AcDbObjectIdArray& ids);
void DrawTransectWidthDims(AcGePoint3d point, double scale, AcDbObjectIdArray& ids);
void DrawTransectTotalDim(AcGePoint3d point, double scale, AcDbObjectIdArray& ids);
void DrawTransectTitle(AcGePoint3d point, CString label, double scale, AcDbObjectIdArray& ids);
// One dimension span of the width from the UCS cursor, which moves to the span's end.
void DrawTransectDimSpan(AcGePoint3d& cursor, double width, double scale, AcDbObjectIdArray& ids);
// One dimension end mark at the UCS point.
void DrawTransectDimMark(AcGePoint3d point, AcDbObjectIdArray& ids);
