#pragma once
// A box that holds an entity's extents, found from its defining points
// without the cost of the extents themselves: the extents of lines and
// circles come from a curve made for them, and their quick box from their
// points and radius; those of polylines, hatches and splines follow their
// arcs and curves point by point, and their quick box takes each segment's
// chord widened by its sagitta, each edge's whole circle or ellipse, each
// spline's control points. The spatial index
// files an entity under its quick box and finds the exact extents only when
// a query meets the box.
#include "db/entity.h"
#include "db/extents.h"

// False for an entity of another kind (its extents are cheap, or nothing is
// known of its geometry here) and for one whose quick box would not hold its
// extents; `box` is then left as it was. The box is widened a little past its
// points, so that rounding in the extents' own arithmetic stays inside it.
bool acdbQuickBounds(const AcDbEntity& entity, AcDbExtents& box);

// The box widened by a share of its size and of its distance from the origin.
void acdbWidenBox(AcDbExtents& box, double share);
