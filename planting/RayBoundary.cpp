#include "planting/RayBoundary.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "db/extents.h"
#include "db/open.h"
#include "ge/box_clip.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The box widened a little, so that a hit on its edge is not lost to rounding.
korvel::Box2d Padded(korvel::Box2d box) {
  const double pad = 1e-9 * (1.0 + std::max({std::fabs(box.x0), std::fabs(box.y0), std::fabs(box.x1),
                                             std::fabs(box.y1)}));
  return {box.x0 - pad, box.y0 - pad, box.x1 + pad, box.y1 + pad};
}

// Where the half-line base + t·dir (dir of unit length, t ≥ 0) enters the box and leaves it: its t at each, or none.
bool EntersBox(const AcGePoint2d& base, const AcGeVector2d& dir, const korvel::Box2d& box, double& entry,
               double& exit) {
  entry = 0.0;
  exit = kInfinity;
  return korvel::clipToBox(base, dir, box, entry, exit);
}

double DistanceToBox(const AcGePoint2d& p, const korvel::Box2d& box) {
  const double dx = std::max({box.x0 - p.x, 0.0, p.x - box.x1});
  const double dy = std::max({box.y0 - p.y, 0.0, p.y - box.y1});
  return std::hypot(dx, dy);
}

}  // namespace

RayBoundaryTargets::RayBoundaryTargets(const AcDbObjectIdArray& ids) {
  const double inf = kInfinity;
  bounds_ = {inf, inf, -inf, -inf};
  for (AcDbObjectId id : ids) {
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (!entity) continue;
    Target target{id, {}, true};
    AcDbExtents extents;
    if (entity->getGeomExtents(extents) == Acad::eOk) {
      target.box = Padded({extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y});
      target.boxed = target.box.isProper() && std::isfinite(target.box.x0) && std::isfinite(target.box.y0) &&
                     std::isfinite(target.box.x1) && std::isfinite(target.box.y1);
    } else {
      target.boxed = false;
    }
    if (target.boxed) {
      boxes_.insert(target.box, targets_.size());
      bounds_.add(target.box);
      anyBoxed_ = true;
    }
    targets_.push_back(target);
  }
  boxes_.pack([](size_t, size_t) {});
}

std::vector<RayBoundaryTargets::Candidate> RayBoundaryTargets::CandidatesOf(const AcDbRay& ray,
                                                                            const AcGePoint3d& start) const {
  std::vector<Candidate> candidates;
  for (size_t i = 0; i < targets_.size(); ++i)
    if (!targets_[i].boxed) candidates.push_back({0.0, i});
  if (!anyBoxed_) return candidates;
  const AcGePoint2d base(ray.basePoint().x, ray.basePoint().y), from(start.x, start.y);
  AcGeVector2d dir(ray.unitDir().x, ray.unitDir().y);
  const double length = dir.length();
  if (!(length > 0) || !std::isfinite(length)) {
    // A ray standing upright meets in x and y only what lies under its base point.
    boxes_.query({base.x, base.y, base.x, base.y},
                 [&](size_t i, const korvel::Box2d& box) { candidates.push_back({DistanceToBox(from, box), i}); });
    return candidates;
  }
  dir /= length;
  double entry = 0, exit = 0;
  if (!EntersBox(base, dir, bounds_, entry, exit)) return candidates;
  // Only boxes meeting the box of the ray's stretch across all targets can be crossed.
  const AcGePoint2d a = base + dir * entry, b = base + dir * exit;
  const korvel::Box2d stretch{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  // A hit t along the ray lies at least t - |base - start| from the start, and never nearer than the box.
  const double offset = base.distanceTo(from);
  boxes_.query(stretch, [&](size_t i, const korvel::Box2d& box) {
    double in = 0, out = 0;
    if (EntersBox(base, dir, box, in, out)) candidates.push_back({std::max(in - offset, DistanceToBox(from, box)), i});
  });
  return candidates;
}

bool RayBoundaryTargets::NearestHit(const AcDbRay& ray, const AcGePoint3d& start, AcGePoint3d& hit) const {
  std::vector<Candidate> candidates = CandidatesOf(ray, start);
  // Nearest bound first (then list order), so that the search stops at the first box beyond the best hit.
  const auto later = [](const Candidate& x, const Candidate& y) {
    return x.bound > y.bound || (x.bound == y.bound && x.index > y.index);
  };
  std::make_heap(candidates.begin(), candidates.end(), later);
  double best = kInfinity;
  size_t bestIndex = targets_.size();
  while (!candidates.empty()) {
    std::pop_heap(candidates.begin(), candidates.end(), later);
    const Candidate next = candidates.back();
    candidates.pop_back();
    if (next.bound > best) break;
    AcDbEntityPointer entity(targets_[next.index].id, AcDb::kForRead);
    if (!entity) continue;
    AcGePoint3dArray points;
    if (ray.intersectWith(entity.object(), AcDb::kOnBothOperands, points) != Acad::eOk) continue;
    for (const AcGePoint3d& point : points) {
      const double d = start.distanceTo(point);
      if (d < best || (d == best && next.index < bestIndex)) {
        best = d;
        bestIndex = next.index;
        hit = point;
      }
    }
  }
  return bestIndex < targets_.size();
}

int GetRayBoundaryPoint(AcDbRay* ray, const RayBoundaryTargets& targets, AcGePoint3d start, AcGeVector2d& dir,
                        double stepBack, AcGePoint3d& out) {
  if (!ray) return 0;
  AcGePoint3d hit;
  if (!targets.NearestHit(*ray, start, hit)) return 0;
  const double d = start.distanceTo(hit);
  if (stepBack >= d) {
    out = start;
    return 1;
  }
  dir.normalize();
  dir *= d - stepBack;
  out = AcGePoint3d(start.x + dir.x, start.y + dir.y, hit.z);
  return 1;
}

int GetRayBoundaryPoint(AcDbRay* ray, AcDbObjectIdArray ids, AcGePoint3d start, AcGeVector2d& dir, double stepBack,
                        AcGePoint3d& out) {
  if (!ray) return 0;
  return GetRayBoundaryPoint(ray, RayBoundaryTargets(ids), start, dir, stepBack, out);
}
