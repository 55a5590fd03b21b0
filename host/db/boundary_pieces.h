#pragma once
// Drawing entities as the pieces that bound regions and hatches: lines, arcs,
// circles, ellipses, splines and the three kinds of polyline, seen from above
// (world XY). Lightweight polylines keep their bulges; ellipses and splines
// become chords.
#include <vector>

#include "db/entity.h"
#include "ge/boundary_region.h"

class AcDbHatch;

// Appends the entity's pieces, each marked with `source`; false (nothing
// appended) for an entity that bounds nothing (texts, rays, xlines...).
bool acdbBoundaryPieces(const AcDbEntity* entity, int source, std::vector<AcGeBoundary::Piece>& pieces);

// The hatch's loops as outlines in its own plane, one per loop in loop order
// (a loop that is no outline gives one without vertices), the ellipses and
// splines of its edges in chords within `deviation` of them where one is
// given (positive), else within a ten-thousandth of each one's size.
std::vector<AcGeBoundary::Loop> acdbHatchOutlines(const AcDbHatch& hatch, double deviation = 0.0);

// The one outline the objects' pieces make together, as a loop of bulged
// vertices: eInvalidInput when they make none, eAmbiguousInput when more.
Acad::ErrorStatus acdbBoundaryOutline(const AcDbObjectIdArray& ids, AcGePoint2dArray& vertices,
                                      AcGeDoubleArray& bulges);
