#pragma once
// Polylines.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/circarc2d.h"
#include "ge/curve2d.h"
#include "ge/lineseg2d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "rx/array.h"

class AcDb2dPolyline;

class KORVEL_BASE_EXPORT ArxPolyline {
  KORVEL_BASE_STATIC_CLASS(ArxPolyline)

  // ---- Segment geometry in the world XY plane ----
  // A path is a vertex list with one bulge per segment (bulge i on the segment from vertex i to i + 1,
  // missing bulges 0). Segments are heap objects owned by whoever receives them; a null entry of a
  // segment list stands for a segment that vanished. Side codes: 1 left of the direction of travel, -1
  // right, 0 on the path or undetermined.

  // The line segment (|bulge| < 1e-6) or the arc a polyline draws from start to end.
  static AcGeCurve2d* Arx_CreateSeg(AcGePoint3d start, AcGePoint3d end, double bulge);
  // The segments of a 2D polyline in vertex order, its closing segment last when it is closed. 0 for a
  // null polyline or a vertex that cannot be opened (the segments made so far stay in the list).
  static int Arx_change2dPlineToSegs(AcDb2dPolyline* polyline, AcArray<AcGeCurve2d*>& segs);
  // The same by id. A lightweight polyline is first replaced in the drawing by the equivalent 2D
  // polyline, under the same id and handle.
  static int Arx_change2dPlineToSegs(AcDbObjectId id, AcArray<AcGeCurve2d*>& segs);
  // The ends of a line segment or an arc (z 0); other curves leave both untouched.
  static void Arx_getSegVertex(const AcGeCurve2d* seg, AcGePoint3d& start, AcGePoint3d& end);
  // 0 for a line segment; tan(sweep / 4) for an arc, negative when it runs clockwise.
  static double Arx_getBulge(const AcGeCurve2d* seg);
  // Moves the ends given (a null pointer keeps that end); an arc keeps its sense of turning.
  static void Arx_dragSeg(AcGeCurve2d* seg, AcGePoint3d* newStart, AcGePoint3d* newEnd);
  // The segment nearest the point, the earlier one on equal distances; null for an empty list.
  static AcGeCurve2d* Arx_findNearSeg(AcGePoint3d point, const AcArray<AcGeCurve2d*>& segs);
  // A new copy of the path's segment nearest the point; null for fewer than two points.
  static AcGeCurve2d* Arx_findNearSeg(AcGePoint3d point, const AcArray<AcGePoint3d>& pts,
                                      const AcArray<double>& bulges);
  static int Arx_getOffsetDir(AcGePoint3d point, AcGeLineSeg2d* seg);
  // Inside the circle -1; outside it 1 within the arc's sweep, else -1; 0 on the circle.
  static int Arx_getOffsetDir(AcGePoint3d point, AcGeCircArc2d* arc);
  static int Arx_getOffsetDir(AcGePoint3d point, AcArray<AcGePoint3d> pts, AcArray<double> bulges);
  // 1 when the segment still runs the way of the segment p1 → p2 with that bulge it was made from.
  static int Arx_isSameDirection(const AcGeCurve2d* seg, AcGePoint3d p1, AcGePoint3d p2, double bulge);
  // Where neighbouring segments meet, taken as unbounded lines and full circles: of two points the one
  // nearer the vertex the segments share.
  static int Arx_lineIntersectLine(AcGeLineSeg2d* first, AcGeLineSeg2d* second, AcGePoint3d& point);
  static int Arx_arcIntersectLine(AcGeCircArc2d* arc, bool lineFirst, AcGeLineSeg2d* line, AcGePoint3d& point);
  static bool Arx_arcIntersectArc(AcGeCircArc2d* first, AcGeCircArc2d* second, AcGePoint3d& point);
  static int Arx_intersectSeg(const AcGeCurve2d* before, const AcGeCurve2d* after, AcGePoint3d& point);
  // The segment moved to one side (1 left, -1 right) by the distance; null when an arc's radius vanishes.
  static AcGeCurve2d* Arx_offsetSeg(AcGePoint3d start, AcGePoint3d end, double bulge, int side, double distance);
  // The ends of offset segment `index` trimmed or extended to its nearest remaining neighbours.
  static int Arx_getNewSegPoint(AcArray<AcGeCurve2d*> segs, int index, AcGePoint3d& start, AcGePoint3d& end);
  // The end of the last remaining offset segment, found on the circle of the distance about the path's
  // last vertex.
  static int Arx_doLastPoint(AcArray<AcGeCurve2d*> segs, double distance, AcGePoint3d lastVertex,
                             AcGePoint3d& point);
  // The open path offset by the distance to the side of the point, neighbours trimmed to meet.
  static int Arx_offsetPline(AcArray<AcGePoint3d> pts, AcArray<double> bulges, AcGePoint3d sidePoint,
                             double distance, AcArray<AcGePoint3d>& outPts, AcArray<double>& outBulges);
  // The offset of a lightweight or 2D polyline as a new open polyline.
  static int Arx_offsetPline(AcDbObjectId id, AcGePoint3d sidePoint, double distance, AcDbObjectId& newId);
  // Points at equal steps along one segment; `carry` is the length walked since the last point placed on
  // the segments before, and is left as the length walked past the last point placed here.
  static void Arx_getPartPtLineSeg(AcGeLineSeg2d seg, double step, double& carry, AcArray<AcGePoint3d>& pts);
  static void Arx_getPartPtLineSegFromEnd(AcGeLineSeg2d seg, double step, double& carry,
                                          AcArray<AcGePoint3d>& pts);
  static void Arx_getPartPtArcSeg(AcGeCircArc2d arc, double step, double& carry, AcArray<AcGePoint3d>& pts);
  static void Arx_getPartPtArcSegFromEnd(AcGeCircArc2d arc, double step, double& carry,
                                         AcArray<AcGePoint3d>& pts);
  // The points at distances step, 2·step, ... along the path from its start (from its end). A step that is
  // not positive gives no points.
  static int Arx_TakePartPoint(AcArray<AcGePoint3d> pts, AcArray<double> bulges, double step,
                               AcArray<AcGePoint3d>& outPts);
  static int Arx_TakePartPointFromEnd(AcArray<AcGePoint3d> pts, AcArray<double> bulges, double step,
                                      AcArray<AcGePoint3d>& outPts);
  // 1 when the point lies on one of the segments; where = -k at vertex k, k + 1 inside segment k.
  static int Arx_JudgeptOn2dPline(const AcArray<AcGeCurve2d*>& segs, AcGePoint2d point, int& where);
  // The same on a polyline of the drawing (a lightweight one becomes a 2D polyline under the same id).
  static int Arx_JudgeptOn2dPline(AcDbObjectId id, AcGePoint3d point, int& where);
  static int Arx_JudgeptOn2dPline(AcDbObjectId id, AcGePoint2d point, int& where);
};
