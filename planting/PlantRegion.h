#pragma once
// A planting region as the scatter commands read it: the centre and radius
// of its outer boundary (a polyline, circle or ellipse), and its obstacles
// (the boundary and the inner contours) prepared once, so that every candidate
// and every new plant is tested only against what lies near it.
#include <memory>
#include <optional>

#include "db/entity.h"
#include "db/objectid.h"
#include "ge/arrays.h"
#include "ge/boxtree.h"
#include "ge/point3d.h"

struct RegionDisc {
  AcGePoint3d centre;
  double radius = 0.0;
};

// The centre of a polyline region from its vertices: for three, halfway from the third vertex to the middle of
// the first side; for more, where the line p[0]-p[n/2] meets the line p[n/4]-p[3n/4] (none when they are
// parallel). None for fewer than three vertices.
std::optional<AcGePoint3d> PolygonRegionCentre(const AcGePoint3dArray& vertices);

// The centre and radius of the boundary: a polyline's centre (moved inside when it lies outside) and its farthest
// vertex; a circle's centre and radius; an ellipse's centre and semi-major axis. None for any other entity or
// one that cannot be read.
std::optional<RegionDisc> ReadRegionDisc(AcDbObjectId boundary);

// The box of an entity's extents in x and y; none when it has none.
std::optional<korvel::Box2d> EntityBox(const AcDbEntity& entity);

class PlantObstacles {
 public:
  PlantObstacles(AcDbObjectId boundary, const AcDbObjectIdArray& inner);

  // Whether a candidate is rejected: an inner contour claims it (a block reference by its extents, a hatch by its
  // loops, anything else as a closed outline), or it does not lie inside the boundary.
  bool Rejects(AcGePoint3d point) const;
  // Whether an inner contour claims the point, as above.
  bool ClaimedByContour(AcGePoint3d point) const;
  // Whether the entity's outline meets the boundary's or an inner contour's; only obstacles whose boxes meet
  // the entity's box are intersected.
  bool OutlineMeets(const AcDbEntity& entity, const korvel::Box2d& box) const;

 private:
  struct Obstacle {
    AcDbObjectId id;
    enum class Kind { BlockReference, Hatch, Other } kind = Kind::Other;
  };
  bool Meets(const Obstacle& obstacle, const AcDbEntity& entity) const;

  AcDbObjectId boundary_;
  std::optional<korvel::Box2d> boundaryBox_;
  std::vector<Obstacle> contours_;
  korvel::BoxTree<size_t> contourBoxes_;
};
