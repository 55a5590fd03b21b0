#pragma once
// Fillets and chamfers of picked lines and polylines: the command CLIPCIRCLEANGLE and its dispatch by the kinds
// of the two pieces (the corners themselves are in LineCorners.h and PolylineCorners.h). Picks are in the
// current UCS; distances and radii come as the user entered them.
#include "db/objectid.h"
#include "ge/point3d.h"

// The body of CLIPCIRCLEANGLE: asks the mode once, then corner after corner until the user stops.
void ClipCircleAngle();

void ChamferCorner(AcDbObjectId first, AcGePoint3d pick1, double distance1, AcDbObjectId second, AcGePoint3d pick2,
                   double distance2);
void FilletCorner(AcDbObjectId first, AcGePoint3d pick1, AcDbObjectId second, AcGePoint3d pick2, double radius);
