#pragma once
// Polylines of the three kinds (lightweight, old-style 2D, 3D): creation of lightweight polylines in model
// space, reading and changing vertices, bulges and widths, length and the box of the vertices; the plane
// geometry of polyline paths (segments, sides, offsets, equal spacing, points on a polyline).
//
// A bulge list has one entry per vertex: entry i belongs to the segment from vertex i to i + 1 (a missing
// entry counts as 0). Widths come as two lists, the start widths and the end widths of the segments that
// start at each vertex. Lists filled for the caller are emptied first, so a failed call leaves them empty,
// except where an operation says otherwise. Every operation answers 1 for success and 0 when the entity
// cannot be opened as a polyline of its kind.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/circarc2d.h"
#include "ge/curve2d.h"
#include "ge/lineseg2d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/cstring.h"

class AcDb2dPolyline;
class AcDbEntity;

class KORVEL_BASE_EXPORT ArxPolyline {
  KORVEL_BASE_STATIC_CLASS(ArxPolyline)

  // ---- Creation: new lightweight polylines in the world XY plane at elevation 0 (only x and y of the
  // points count), drawn at once; the id is null when the polyline could not be appended. ----
  static AcDbObjectId Arx_CreatePolyine(AcArray<AcGePoint3d> points, AcArray<double> bulges);
  static AcDbObjectId Arx_CreatePolyine(AcArray<AcGePoint2d> points, AcArray<double> bulges);
  static AcDbObjectId Arx_CreateClosePolyine(AcArray<AcGePoint3d> points, AcArray<double> bulges);
  // With a constant width; linetype "Continuous". A layer the drawing lacks is left as the host has it.
  static int Arx_CreatePolyine(AcArray<AcGePoint2d> points, AcArray<double> bulges, double width, CString layer,
                               int closed, AcDbObjectId& id);
  // With a colour index, a constant width, a linetype and a layer; open.
  static int Arx_CreatePolyine(AcArray<AcGePoint2d> points, AcArray<double> bulges, int colorIndex, double width,
                               CString linetype, CString layer, AcDbObjectId& id);
  static int Arx_CreatePolyine(AcArray<AcGePoint2d> points, AcArray<double> bulges, int colorIndex, double width,
                               CString linetype, CString layer, int closed, AcDbObjectId& id);
  // Every segment takes the one bulge; no linetype is set.
  static int Arx_CreatePolyine(AcArray<AcGePoint2d> points, double bulge, double width, CString layer, int closed,
                               AcDbObjectId& id);

  // ---- Vertices: 1 when more than one vertex was read. Vertices are world points, and bulges turn as
  // those points do seen from above: a polyline facing down (normal -Z) gives its bulges negated. ----
  static int Arx_TakePolylinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges);
  static int Arx_Take2dPolylinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges);
  // A 2D or a lightweight polyline.
  static int Arx_TakeAllPLinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges);
  static int Arx_TakePolylinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points);
  static int Arx_Take2dPolylinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points);
  static int Arx_Take3dPolylinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points);
  // A 3D, 2D or lightweight polyline.
  static int Arx_TakeAllPLinePtArr(AcDbObjectId id, AcArray<AcGePoint3d>& points);

  // ---- Widths: the start and end widths of every vertex. The dispatchers (2D, then lightweight) leave the
  // lists untouched when the entity is no such polyline. ----
  static int Arx_TakePolylineWidthArr(AcDbObjectId id, AcArray<double>& startWidths, AcArray<double>& endWidths);
  static int Arx_Take2dPolylineWidthArr(AcDbObjectId id, AcArray<double>& startWidths, AcArray<double>& endWidths);
  static int Arx_TakeAllPLineWidthArr(AcDbObjectId id, AcArray<double>& startWidths, AcArray<double>& endWidths);
  static int Arx_GetPLWidth(AcDbObjectId id, AcArray<double>& startWidths, AcArray<double>& endWidths);
  // 1 when the polyline has more than one vertex.
  static int Arx_Get2dPLWidth(AcDbObjectId id, AcArray<double>& startWidths, AcArray<double>& endWidths);
  static int Arx_GetAllPLWidth(AcDbObjectId id, AcArray<double>& startWidths, AcArray<double>& endWidths);

  // ---- Changing one vertex by its index. An index that names no vertex changes nothing and still
  // answers 1. Points and bulges are taken as the readers give them, world points and bulges seen from
  // above, into the polyline's own plane; the lightweight form takes the point's place in that plane. ----
  static int Arx_SetPLPoint(AcDbObjectId id, int index, AcGePoint3d point);
  static int Arx_Set2dPLPoint(AcDbObjectId id, int index, AcGePoint3d point);
  static int Arx_Set3dPLPoint(AcDbObjectId id, int index, AcGePoint3d point);
  static int Arx_SetAllPLPoint(AcDbObjectId id, int index, AcGePoint3d point);
  static int Arx_SetPLBugle(AcDbObjectId id, int index, double bulge);
  static int Arx_Set2dPLBugle(AcDbObjectId id, int index, double bulge);
  // A 2D or lightweight polyline (3D polylines have no bulges).
  static int Arx_SetAllPLBugle(AcDbObjectId id, int index, double bulge);
  // The same on a polyline the caller holds open for write (0 for another entity), so that a change of several
  // entities can open them all before it writes any.
  static int Arx_SetAllPLPoint(AcDbEntity* polyline, int index, AcGePoint3d point);
  static int Arx_SetAllPLBugle(AcDbEntity* polyline, int index, double bulge);
  // A new vertex right after vertex `after` of a lightweight or 2D polyline held open for write, at the world
  // point, in a straight segment (bulge 0) of the widths; a 2D vertex takes the polyline's layer and linetype. 0
  // when `after` names no vertex, or for another entity.
  static int Arx_InsertPLVertex(AcDbEntity* polyline, int after, AcGePoint3d point, double startWidth,
                                double endWidth);

  // ---- Changing widths. The "All" forms take a 2D, then a lightweight polyline. ----
  // A constant width on every segment.
  static int Arx_ChangePLWidth(AcDbObjectId id, double width);
  static int Arx_Change2dPLWidth(AcDbObjectId id, double width);
  static int Arx_ChangeAllPLWidth(AcDbObjectId id, double width);
  // One width per vertex, each segment tapering from its start vertex's width to the next one's; the
  // vertex at the end of the list ends at 0, and vertices beyond it keep the last width as start width.
  static int Arx_ChangePLWidth(AcDbObjectId id, AcArray<double> widths);
  static int Arx_Change2dPLWidth(AcDbObjectId id, AcArray<double> widths);
  static int Arx_ChangeAllPLWidth(AcDbObjectId id, AcArray<double> widths);
  // Vertex by vertex from the two lists. A lightweight vertex changes when both lists reach it; a 2D vertex
  // takes each width that its list reaches.
  static int Arx_ChangePLWidth(AcDbObjectId id, AcArray<double> startWidths, AcArray<double> endWidths);
  static int Arx_Change2dPLWidth(AcDbObjectId id, AcArray<double> startWidths, AcArray<double> endWidths);
  static int Arx_ChangeAllPLWidth(AcDbObjectId id, AcArray<double> startWidths, AcArray<double> endWidths);

  // ---- Measuring ----
  // The length of any curve, a closed one's closing segment included; 0 first.
  static int Arx_getPLineDist(AcDbObjectId id, double& length);
  // The corners, in world coordinates, of the vertices' box along the axes of the current UCS (z 0 in the
  // UCS). Arcs that bulge beyond their vertices do not count. The corners stay untouched on failure.
  static int Arx_getPLinePointOfLBRT(AcDbObjectId id, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);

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
  // The open path offset by the distance to the side of the point, neighbours trimmed to meet. Segments of
  // no length (a vertex repeated) are left out, here and in the closed form.
  static int Arx_offsetPline(AcArray<AcGePoint3d> pts, AcArray<double> bulges, AcGePoint3d sidePoint,
                             double distance, AcArray<AcGePoint3d>& outPts, AcArray<double>& outBulges);
  // The closed path (its closing segment from the last vertex back to the first, with the last bulge) offset
  // by the distance to the side (1 left of the direction of travel, -1 right), every segment trimmed to meet
  // its neighbours round the path: the vertices and bulges of a closed outline.
  static int Arx_offsetClosedPline(AcArray<AcGePoint3d> pts, AcArray<double> bulges, int side, double distance,
                                   AcArray<AcGePoint3d>& outPts, AcArray<double>& outBulges);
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
