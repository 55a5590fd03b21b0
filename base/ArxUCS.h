#pragma once
// Named user coordinate systems of the working drawing. The table operations take and give angles in
// degrees; the current UCS's angle is in radians.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/arrays.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxUCS {
  KORVEL_BASE_STATIC_CLASS(ArxUCS)

  // 1 with the id of the record of that name; 0 with the null id when there is none.
  static int Arx_getCoordinate(CString name, AcDbObjectId& id);
  // Erases every named record that exists; 1 when at least one was erased.
  static int Arx_DelCoordinate(CStringArray& names);
  // Creates or changes one record per name, its X axis turned by angles[i] degrees about Z.
  static int Arx_setAllCoordinate(CStringArray& names, AcArray<AcGePoint3d> origins, AcArray<double> angles);
  static int Arx_setAllCoordinate(CStringArray& names, AcArray<AcGePoint2d> origins, AcArray<double> angles);
  // Lists every record with its origin and the angle of its X axis in degrees, in (-180, 180].
  static int Arx_getAllCoordinate(CStringArray& names, AcArray<AcGePoint3d>& origins, AcArray<double>& angles);
  static int Arx_getAllCoordinate(CStringArray& names, AcArray<AcGePoint2d>& origins, AcArray<double>& angles);
  // The X axis angle of the current named UCS in [0, 2pi); 0 with angle 0 when the UCS has no name.
  static int Arx_getcCoordinateXangle(double& angle);
  // The axes of the current named UCS; 0 with both untouched when the UCS has no name.
  static int Arx_getcCoordinateaxisVector(AcGeVector3d& xAxis, AcGeVector3d& yAxis);
};
