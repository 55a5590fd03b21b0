#pragma once
// Polylines of the three kinds (lightweight, old-style 2D, 3D): creation of lightweight polylines in model
// space, reading and changing vertices, bulges and widths, length and the box of the vertices.
//
// A bulge list has one entry per vertex: entry i belongs to the segment from vertex i to i + 1 (a missing
// entry counts as 0). Widths come as two lists, the start widths and the end widths of the segments that
// start at each vertex. Lists filled for the caller are emptied first, so a failed call leaves them empty,
// except where an operation says otherwise. Every operation answers 1 for success and 0 when the entity
// cannot be opened as a polyline of its kind.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/cstring.h"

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

  // ---- Vertices: 1 when more than one vertex was read. Lightweight vertices are world points at the
  // polyline's elevation; 2D and 3D vertices are read as their vertex objects hold them. ----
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
  // answers 1. The lightweight form takes x and y of the point. ----
  static int Arx_SetPLPoint(AcDbObjectId id, int index, AcGePoint3d point);
  static int Arx_Set2dPLPoint(AcDbObjectId id, int index, AcGePoint3d point);
  static int Arx_Set3dPLPoint(AcDbObjectId id, int index, AcGePoint3d point);
  static int Arx_SetAllPLPoint(AcDbObjectId id, int index, AcGePoint3d point);
  static int Arx_SetPLBugle(AcDbObjectId id, int index, double bulge);
  static int Arx_Set2dPLBugle(AcDbObjectId id, int index, double bulge);
  // A 2D or lightweight polyline (3D polylines have no bulges).
  static int Arx_SetAllPLBugle(AcDbObjectId id, int index, double bulge);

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
};
