#pragma once
// FILLROADMAKEUP: colour fills of single areas the road-by-road fill leaves open. Each picked point finds the
// curves around it by 180 rays, the user says carriageway or sidewalk, and the area is hatched in that colour
// on the colour-fill layer; every pick is one undo step that U takes back. At the end the run's fills form one
// "*RoadColor" group and go to the bottom of the draw order.
#include "db/objectid.h"
#include "ge/point3d.h"

class AcDbRay;

void FillRoadMakeup();
// The area around the world point: hatches is emptied and receives the fill made, if any.
void FillRegionAtPoint(AcGePoint3d pick, AcDbObjectIdArray& hatches);
// 1 and the curve of the intersection nearest to `from` when the ray meets any of the curves (the first found
// among equally near ones), else 0 and a null hit.
int FindNearestRayHit(const AcDbRay* ray, const AcDbObjectIdArray& curves, AcGePoint3d from, AcDbObjectId& hit);
