#pragma once
// Interactive outline drawing: the loop with which drawing commands take an outline from the user, its
// building-outline form, the point inputs around it (relative to a reference point, measured from
// reference lines, arc segments through three points or leaving in a tangent direction) and the display
// refresh. Prompt points are in the current UCS; the outline is stored in world coordinates.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

class KORVEL_BASE_EXPORT ArxDraw {
  KORVEL_BASE_STATIC_CLASS(ArxDraw)

  // The outline loop. The drawing holds one lightweight polyline of the outline while it grows; id
  // receives it (null when none was made). 1 when a polyline exists at the end.
  static int Arx_Draw(AcDbObjectId& id);
  // The same loop for building outlines: segments keep to right angles with the last one from the
  // start, and Close squares the closing corner.
  static int Arx_DrawArch(AcDbObjectId& id);
  // A point typed or picked relative to a reference point; pt in the UCS. 0 when the user gives up.
  static int Arx_getPtOfReferToPt(AcGePoint3d& pt);
  // A point at given distances from one or two picked reference lines; pt in the UCS.
  static int Arx_getPtOfReferToLine(AcGePoint3d& pt);
  // An arc segment from start (UCS) through a second point to a dragged end point: end (UCS) and the
  // segment's bulge.
  static int Arx_DrawArcOf3pt(AcGePoint3d start, AcGePoint3d& end, double& bulge);
  // An arc segment from start (WCS) leaving in the direction tangentAngle (radians) to a dragged end
  // point: end (WCS) and the bulge.
  static int Arx_DrawArc(AcGePoint3d start, double tangentAngle, AcGePoint3d& end, double& bulge);
  // Flushes queued graphics of the current document and updates the display.
  static void Arx_RefreshDisplay();

 private:
  // The foot of the perpendicular from p to the unbounded line ab, in the XY plane with z 0; always 1.
  static int Arx_getPertPointFromP2L(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b, AcGePoint3d& foot);
  // The segment of a line or polyline nearest the pick point; start and end are left as they were for
  // any other entity.
  static void Arx_getLineOrPlinePtArr(AcDbObjectId ent, AcGePoint3d pick, AcGePoint3d* start, AcGePoint3d* end);
  // Squares the closing corner of a building outline in place.
  static void Arx_calArchClosePLine(AcArray<AcGePoint3d>& vertices, AcArray<double>& bulges);
  static int drawLoop(AcDbObjectId& id, int orthogonal);
};
