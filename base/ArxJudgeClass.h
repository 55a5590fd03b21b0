#pragma once
// Predicates: entity type tests, numeric texts, points on and inside curves, intersections and loaded
// modules. Every operation answers 1 for yes and 0 for no, and 0 whenever an object cannot be opened.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxJudgeClass {
  KORVEL_BASE_STATIC_CLASS(ArxJudgeClass)

  // 1 when the entity is a curve: lines, arcs, circles, ellipses, splines, polylines, rays, xlines.
  static int Arx_JudgeIsAcDbCurve(AcDbObjectId id);
  static int Arx_JudgeIsAcDbPoint(AcDbObjectId id);
  static int Arx_JudgeIsAcDbLine(AcDbObjectId id);
  static int Arx_JudgeIsAcDbXline(AcDbObjectId id);
  static int Arx_JudgeIsAcDbMline(AcDbObjectId id);
  static int Arx_JudgeIsAcDbCircle(AcDbObjectId id);
  static int Arx_JudgeIsAcDbArc(AcDbObjectId id);
  static int Arx_JudgeIsAcDbEllipse(AcDbObjectId id);
  // Texts, attributes, attribute definitions and multiline texts.
  static int Arx_JudgeIsAcDbText(AcDbObjectId id);
  static int Arx_JudgeIsAcDbHatch(AcDbObjectId id);
  static int Arx_JudgeIsAcDbRegion(AcDbObjectId id);
  static int Arx_JudgeIsAcDb3dSolid(AcDbObjectId id);
  static int Arx_JudgeIsAcDbSolid(AcDbObjectId id);
  // Any of the three kinds of polyline.
  static int Arx_JudgeIsPolyline(AcDbObjectId id);
  static int Arx_JudgeIsSpline(AcDbObjectId id);
  // The lightweight polyline only.
  static int Arx_JudgeIsAcDbPolyline(AcDbObjectId id);
  static int Arx_JudgeIsAcDb2dPolyline(AcDbObjectId id);
  // Block references, and what derives from them.
  static int Arx_JudgeIsAcDbBlockReference(AcDbObjectId id);

  // 1 when the text is not empty and holds only the ASCII digits 0 to 9.
  static int Arx_JudgeIsDigitOfText(CString text);
  // 1 when the curve's closest point (not extended) lies closer than 1e-6 to the point.
  static int Arx_JudgePointOnEnt(AcGePoint3d point, AcDbObjectId curve);
  // 1 when the point lies inside the closed curve, by the parity of a ray's
  // crossings (a second ray when the first does not find it inside). The
  // rays run level at the outline's own height when the outline is level.
  static int Arx_JudgePointInRegion(AcGePoint3d point, AcDbObjectId curve);
  // 1 when the two entities meet: both extended, or as they are.
  static int Arx_JudgeIsIntersect(AcDbObjectId first, AcDbObjectId second);
  static int Arx_JudgeIsIntersectNExt(AcDbObjectId first, AcDbObjectId second);
  // 1 when a loaded application has this file name, compared whole and without regard to case
  // ("KORVELArxBase.arx"; a path never matches).
  static int Arx_JudgeisModuleLoaded(CString moduleName);
  // 1 when a crossing selection of the unit square centred on the point finds the entity.
  static int Arx_JudgePointOnEnt2(AcGePoint3d point, AcDbObjectId entity);
  // 1 when the two polylines (lightweight or 2D) have the same corners, in any order and direction, open
  // or closed; the arcs between them are not compared.
  static int JudgeIsPLSame(AcDbObjectId first, AcDbObjectId second);
};
