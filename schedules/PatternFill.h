#pragma once
// FILLPATTERN: closed areas filled with the paving and material patterns, the scale tried until it looks right,
// the pattern's origin optionally moved to a chosen point; and the outline of a picked area found by rays.
#include "db/color.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/array.h"
#include "ui/cstring.h"

void CmdFillPattern();
// One boundary and the inner contours the user selects; the hatch goes onto the boundary's layer.
void FillBoundaryWithPattern(AcDbObjectId boundary, CString pattern, AcCmColor color, double angle, double scale,
                             int movePatternOrigin);
// All boundaries in one hatch, on the current layer; `hatches` receives it.
void FillBoundariesWithPattern(const AcDbObjectIdArray& boundaries, CString pattern, AcCmColor color, double angle,
                               double scale, int movePatternOrigin, AcDbObjectIdArray& hatches);
// Asks a point of the pattern and where it goes, and rebuilds the hatch so; newHatch is null when nothing moved.
void MoveHatchPattern(AcDbObjectId hatch, AcDbObjectId& newHatch);
// The hatch rebuilt over its boundaries with its pattern origin moved by `to` − `from` (through the named UCS
// "PLOMUCS"), its record holding the new origin; null on failure.
AcDbObjectId RehatchWithPatternOrigin(AcDbObjectId hatch, const AcDbObjectIdArray& boundaries, CString pattern,
                                      double scale, double angle, AcGePoint3d from, AcGePoint3d to);
// An open outline through the nearest hits of 360 rays from the pick (world) with the entities round it (in a
// window, a drawn outline or the view); null when there is none.
void FindFillRegionByRays(AcGePoint3d pick, AcDbObjectId& outline);
// The closed outline round a point the user picks ("\n区域内任取一点:"): by the rays when `verify`, else the curve
// "-boundary" makes when it is a circle or polyline round the point (anything else it made is erased). Null when
// there is none.
AcDbObjectId OutlineAroundPickedPoint(bool verify);
// Polylines, circles, ellipses, regions and splines can bound a fill.
bool IsFillBoundary(AcDbObjectId id);
