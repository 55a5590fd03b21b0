#pragma once
// Conversions between the world (WCS), the current user coordinate system (UCS) and the display
// coordinate system of the current viewport (DCS). A failed conversion gives the zero point (value
// forms) or leaves the output untouched (three-double forms).
#include "base/base_export.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

class KORVEL_BASE_EXPORT ArxTransClass {
  KORVEL_BASE_STATIC_CLASS(ArxTransClass)

  static AcGePoint3d Arx_WcsToUcsPoint(AcGePoint3d point);
  // The two-dimensional forms convert (x, y, 0) and keep x and y.
  static AcGePoint2d Arx_WcsToUcsPoint(AcGePoint2d point);
  static void Arx_WcsToUcsPoint(double x, double y, double z, double& outX, double& outY, double& outZ);
  // Vectors are displacements: the UCS origin does not move them.
  static AcGeVector3d Arx_WcsToUcsVector(AcGeVector3d vector);
  static AcGeVector2d Arx_WcsToUcsVector(AcGeVector2d vector);

  static AcGePoint3d Arx_UcsToWcsPoint(AcGePoint3d point);
  static AcGePoint2d Arx_UcsToWcsPoint(AcGePoint2d point);
  static void Arx_UcsToWcsPoint(double x, double y, double z, double& outX, double& outY, double& outZ);
  static AcGeVector3d Arx_UcsToWcsVector(AcGeVector3d vector);
  static AcGeVector2d Arx_UcsToWcsVector(AcGeVector2d vector);

  static AcGePoint3d Arx_WcsToDcsPoint(AcGePoint3d point);
  static AcGePoint2d Arx_WcsToDcsPoint(AcGePoint2d point);
  static void Arx_WcsToDcsPoint(double x, double y, double z, double& outX, double& outY, double& outZ);
  static AcGePoint3d Arx_DcsToWcsPoint(AcGePoint3d point);
  // A display point in the UCS, as the cursor-position callers expect.
  static AcGePoint3d Arx_DcsToUcsPoint(AcGePoint3d point);
};
