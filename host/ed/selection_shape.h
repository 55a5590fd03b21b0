#pragma once
// What an entity looks like to window, polygon and fence selection: its
// curves as chains of points in world XY (straight pieces exact, arcs and
// other curves as fine chords), or, for texts, block references and other
// entities without a curve, the rectangle of their extents. A filled shape
// (a rectangle of extents, a solid hatch) also counts the area its closed
// chains enclose; a curve counts only where it runs.
#include <vector>

#include "db/entity.h"
#include "db/extents.h"
#include "ge/point2d.h"

namespace korvel {

struct SelectionShape {
  std::vector<std::vector<AcGePoint2d>> chains;  // a closed chain repeats its first point at its end
  bool filled = false;
};

// A filled rectangle: how an entity without a curve looks, and a quick
// first test of an entity by its extents.
SelectionShape rectangleShape(double x0, double y0, double x1, double y1);
// The shape of an entity whose extents are given.
SelectionShape selectionShape(const AcDbEntity& entity, const AcDbExtents& extents);

// Crossing: part of the shape lies inside the closed polygon or on its edge.
bool shapeMeetsArea(const SelectionShape& shape, const std::vector<AcGePoint2d>& polygon);
// Window: the whole shape lies inside the closed polygon, touching no edge.
bool shapeInsideArea(const SelectionShape& shape, const std::vector<AcGePoint2d>& polygon);
// Fence: the shape meets the open chain of the fence's points.
bool shapeMeetsFence(const SelectionShape& shape, const std::vector<AcGePoint2d>& fence);

}  // namespace korvel
