#pragma once
// The wind rose of MAKEWINDROSE: axes, "北", the place name, one spoke per direction and the annual and summer
// polygons of the 16 wind values, the first at due north and the others turning counter-clockwise by 22.5°.
#include "db/dbarrays.h"
#include "ge/arrays.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

// The rose's shape around the origin (UCS, x and y): its size M (the largest value; 50, or 50000 in a millimetre
// drawing, when no value is positive), the spoke ends (each at the larger of the two values of its direction)
// and the corners of the two polygons. Pure.
struct WindRoseShape {
  double size = 0.0;
  AcGePoint3dArray spokeEnds;
  AcGePoint3dArray annual;
  AcGePoint3dArray summer;
};
WindRoseShape ComputeWindRose(const AcGePoint3d& origin, const AcGeDoubleArray& annual, const AcGeDoubleArray& summer,
                              int unitFlag);

// Draws the rose around the origin (world) and lists its entities, in the order made, in `ids` (emptied first);
// they form one new group "*风玫瑰". The polylines lie on the layer "风玫瑰层", made when missing.
void DrawWindRose(AcGePoint3d origin, CString placeName, AcGeDoubleArray annual, AcGeDoubleArray summer,
                  AcDbObjectIdArray& ids);
