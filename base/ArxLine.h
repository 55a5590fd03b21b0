#pragma once
// Lines: creation in model space, points of lines, and where a line or segment through two points meets
// another line, segment, ray or any entity. A line through two points is a temporary entity that never
// enters the drawing. Every query answers 1 for yes or success and 0 otherwise, and writes its out
// points only on success.
#include "base/base_export.h"
#include "db/color.h"
#include "db/objectid.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "rx/array.h"

class AcDbLine;
class AcDbPolyline;

class KORVEL_BASE_EXPORT ArxLine {
  KORVEL_BASE_STATIC_CLASS(ArxLine)

  // New lines with linetype "Continuous"; the id is null when the line could not be appended.
  static AcDbObjectId Arx_CreateLine(AcGePoint3d start, AcGePoint3d end);
  static AcDbObjectId Arx_CreateLine(AcGePoint2d start, AcGePoint2d end);
  static AcDbObjectId Arx_CreateLine(AcGePoint3d start, AcGePoint3d end, int colorIndex, int lineWeight);
  static AcDbObjectId Arx_CreateLine(AcGePoint3d start, AcGePoint3d end, AcCmColor color, int lineWeight);

  // The foot of the point on the unbounded line through a and b.
  static int Arx_getClosestPointTo(AcGePoint3d a, AcGePoint3d b, AcGePoint3d point, AcGePoint3d& foot);
  static int Arx_GetLineSEPoint(AcDbObjectId line, AcGePoint3d& start, AcGePoint3d& end);

  // Where the two unbounded lines meet.
  static int Arx_GetintersectPtOfLine(AcDbObjectId first, AcDbObjectId second, AcGePoint3d& point);
  static int Arx_GetintersectPtOfLine(AcDbLine* first, AcDbLine* second, AcGePoint3d& point);
  static int Arx_GetintersectPtOfLine(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2,
                                      AcGePoint3d& point);
  // Whether the segments a1a2 and b1b2 meet; both names answer alike.
  static int Arx_JudgeIsInterOfLine(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2);
  static int Arx_JudgeIsInterOfLineNotBoth(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2);
  // Whether the unbounded line a1a2 meets the segment b1b2.
  static int Arx_JudgeIsInterOfLinethis(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2);
  static int Arx_GetInterOfLineNotBoth(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2,
                                       AcGePoint3d& point);
  static int Arx_GetInterOfLineThis(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2,
                                    AcGePoint3d& point);
  // The segment ab against the entity as it is, and against the entity extended.
  static int Arx_JudgeInterOfLineNotBoth(AcGePoint3d a, AcGePoint3d b, AcDbObjectId entity);
  static int Arx_JudgeInterOfLineArg(AcGePoint3d a, AcGePoint3d b, AcDbObjectId entity);
  // The unbounded line ab against the entity.
  static int Arx_GetInterOfLineThis(AcGePoint3d a, AcGePoint3d b, AcDbObjectId entity, AcGePoint3d& point);
  static int Arx_GetInterOfLineThis(AcGePoint3d a, AcGePoint3d b, AcDbPolyline* polyline, AcGePoint3d& point);
  // Every point where the segment ab meets the entity, extended by mode 1, 2 or 3 (any other mode
  // extends neither); 1 whenever the entity could be opened, even when nothing was found.
  static int Arx_GetInterOfLineThis(AcGePoint3d a, AcGePoint3d b, AcDbObjectId entity,
                                    AcArray<AcGePoint3d>& points, int mode);
  // The ray from a through b against the entity: 1 only when they meet exactly once.
  static int Arx_GetInterOfRay(AcGePoint3d a, AcGePoint3d b, AcDbObjectId entity, AcGePoint3d& point);
  // Of the points where the unbounded line ab meets the extended entity, those with the least and the
  // greatest x (y) of the current UCS, the earliest among equals; 0 when fewer than two points.
  static int Arx_GetintersectPtOfLineX(AcGePoint3d a, AcGePoint3d b, AcDbObjectId entity, AcGePoint3d& minPoint,
                                       AcGePoint3d& maxPoint);
  static int Arx_GetintersectPtOfLineY(AcGePoint3d a, AcGePoint3d b, AcDbObjectId entity, AcGePoint3d& minPoint,
                                       AcGePoint3d& maxPoint);
};
