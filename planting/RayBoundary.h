#pragma once
// The ray search of the fills of areas that need no closed outline: rays from
// a picked point are cast against the entities around it, and the nearest hit
// of each ray, stepped back towards the point by a chosen distance, becomes a
// vertex of the area's outline. The planting fills and the pattern fills and
// fill labels of the schedules use it alike.
#include <vector>

#include "db/objectid.h"
#include "db/ray.h"
#include "ge/boxtree.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"

// The entities that can stop the rays of one search, read once: their boxes
// in x and y, so that a ray is intersected only with the entities whose boxes
// it crosses, nearest box first, and not at all with the rest.
class RayBoundaryTargets {
 public:
  explicit RayBoundaryTargets(const AcDbObjectIdArray& ids);

  // The hit nearest to `start` (3D distance) of the ray with any of the
  // entities; of equally near hits the one of the entity earlier in the list,
  // then the one found first, wins. False when the ray meets none.
  bool NearestHit(const AcDbRay& ray, const AcGePoint3d& start, AcGePoint3d& hit) const;

 private:
  struct Target {
    AcDbObjectId id;
    korvel::Box2d box;
    bool boxed = true;  // false for an entity without extents (an xline, say): every ray is tried on it
  };
  struct Candidate {
    double bound;  // no hit on the target lies nearer to the start than this
    size_t index;
  };
  std::vector<Candidate> CandidatesOf(const AcDbRay& ray, const AcGePoint3d& start) const;

  std::vector<Target> targets_;
  korvel::BoxTree<size_t> boxes_;
  korvel::Box2d bounds_;
  bool anyBoxed_ = false;
};

// The outline vertex of one ray (its base point and unit direction set by
// the caller, normally `start` and `dir`): the nearest hit with the entities;
// then, when stepBack reaches the hit's distance d, the start itself, else the
// point d - stepBack from the start along dir (x and y; z of the hit), dir
// being scaled to that length. 1 when the ray meets an entity, else 0 with
// `out` untouched.
int GetRayBoundaryPoint(AcDbRay* ray, const RayBoundaryTargets& targets, AcGePoint3d start, AcGeVector2d& dir,
                        double stepBack, AcGePoint3d& out);
// The same over a list of entity ids (entities that cannot be opened count for nothing).
int GetRayBoundaryPoint(AcDbRay* ray, AcDbObjectIdArray ids, AcGePoint3d start, AcGeVector2d& dir, double stepBack,
                        AcGePoint3d& out);
