#pragma once
// intersectWith for every pair of entities, in one place.
//
// Modes: kOnBothOperands meets the curves as they are; kExtendThis extends
// the first (this), kExtendArg the second, kExtendBoth both. Extended, a
// line becomes its unbounded line, an arc its full circle, an elliptical
// arc its full ellipse. An open polyline (any of the three kinds) is
// extended at its ends only: a straight end segment by its line beyond the
// polyline's end, an arc end segment by the rest of its circle; closed
// polylines, splines, rays and xlines are met as they are. A block reference
// takes part as the curves its block draws, placed and extended as the
// reference meets other entities itself, within its bound of work (a search
// it cuts short gives eOutOfRange, with the points found). Other entities
// that are not curves (texts, hatches, solids) take part as the edges of
// their extents box, in the plane of its lowest corner; those the host keeps
// as their file's groups (dimensions, leaders) take no part.
//
// Points come in the order of the first operand's parameter (then the
// second's); points closer than the tolerance are reported once. The
// tolerance is the host's, or the rounding of the curves' coordinates where
// that is coarser (see AcGeNumeric::meetingTolerance), so that entities
// that cross at the origin cross wherever a drawing places them.
#include "db/gecurve_entity.h"

Acad::ErrorStatus acdbIntersectEntities(const AcDbEntity* a, const AcDbEntity* b, AcDb::Intersect mode,
                                        AcGePoint3dArray& points);

// The pieces an entity takes part with (empty when it has no geometry; a
// block reference's box, where acdbIntersectEntities meets its block's curves).
void acdbIntersectionShape(const AcDbEntity* entity, bool extend, AcDbCurveShape& shape);
