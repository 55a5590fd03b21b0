#pragma once
// Curves cut where they cross a closed boundary polyline, each piece told inside or outside by the
// boundary's region test, and the polygon that selects everything the boundary encloses.
#include <memory>
#include <vector>

#include "db/curve.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

struct BoundaryPiece {
  std::unique_ptr<AcDbCurve> curve;
  bool inside = false;
};

// The number of points where the curve meets the boundary (neither extended) and the pieces of the curve
// between them, in the curve's order; no pieces when there is no crossing. False when the curve cannot be
// cut at its crossings.
bool cutAtBoundary(const AcDbCurve& curve, AcDbObjectId boundary, int& crossings, std::vector<BoundaryPiece>& pieces);

// Whether a point of the curve (halfway along it) lies inside the boundary.
bool curveInside(const AcDbCurve& curve, AcDbObjectId boundary);

// A polygon through the outline's vertices that also takes in its arcs: an arc that bulges out of the
// outline is followed by points just outside it, one that bulges in by points on it, so that the polygon
// holds the whole region.
AcArray<AcGePoint3d> selectionPolygon(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges);
