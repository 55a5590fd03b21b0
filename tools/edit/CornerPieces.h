#pragma once
// The pieces of a fillet or chamfer corner in the drawing: where a pick lies on a curve, the picked segment of
// a polyline, and the widths and closing of a polyline that is open for write, by its kind (lightweight or 2D;
// any other kind is left unchanged).
#include "db/entity.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

// The point of the curve nearest the pick (given in the current UCS), in world coordinates, the curve not
// extended. False when the entity is no curve or cannot be opened.
bool NearPointOfPick(AcDbObjectId curve, const AcGePoint3d& pickUcs, AcGePoint3d& nearWcs);

// The vertices (world points, a closed polyline's first one not repeated) and bulges of a lightweight or 2D
// polyline.
struct PolylineVertices {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  bool closed = false;
  int count() const { return points.length(); }
};

// False for other entities and for fewer than two vertices.
bool TakePolylineVertices(AcDbObjectId polyline, PolylineVertices& vertices);

// The segment of a polyline that a pick lies inside: segment k (from 1) runs from vertex k − 1 to vertex k,
// the closing segment n of a closed polyline of n vertices to vertex 0.
struct PickedSegment {
  PolylineVertices vertices;
  int k = 0;
  AcGePoint3d nearPoint;  // world
  int startIndex() const { return k - 1; }
  int endIndex() const { return k == vertices.count() ? 0 : k; }
  AcGePoint3d start() const { return vertices.points[startIndex()]; }
  AcGePoint3d end() const { return vertices.points[endIndex()]; }
};

// False when the polyline cannot be read or the pick's near point is a vertex or lies on no segment. The
// polyline is only read.
bool PickSegment(AcDbObjectId polyline, const AcGePoint3d& pickUcs, PickedSegment& segment);

// On a polyline open for write (its vertices and bulges are written by ArxPolyline's writers, which take world
// points and bulges seen from above into the polyline's own plane); each answers false, changing nothing, for
// other kinds or an index that names no vertex.
bool GetPolylineWidths(AcDbEntity* polyline, int index, double& startWidth, double& endWidth);
bool ClosePolyline(AcDbEntity* polyline);

struct FilletArc;
class AcDbArc;

// The fillet arc worked in the current UCS as a new arc in the world XY plane, about the world Z axis: drawn
// counter-clockwise, the part that faces the corner (current UCS), with its angles measured in the world.
AcDbArc* NewFilletArc(const FilletArc& arc, const AcGePoint3d& corner);

// Converts between the world and the current UCS.
AcGePoint3d ToUcs(const AcGePoint3d& wcs);
AcGePoint3d ToWcs(const AcGePoint3d& ucs);
