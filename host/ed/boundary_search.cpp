#include "ed/boundary_search.h"

#include <algorithm>
#include <cmath>

#include "db/boundary_pieces.h"
#include "db/open.h"
#include "ed/nearby_entities.h"
#include "ed/ucs.h"
#include "ge/bulge.h"

namespace korvel {
namespace {

// The first box looked at, as a share of the drawing's size; it doubles
// until the region found lies inside it.
constexpr double kFirstBoxShare = 1e-4;
// Doublings before the search gives up (a drawing with unbounded entities).
constexpr int kMaxDoublings = 80;

struct Pieces {
  std::vector<AcGeBoundary::Piece> pieces;
  std::vector<AcDbObjectId> ids;  // by piece source
};

Pieces piecesOf(const std::vector<AcDbObjectId>& ids) {
  Pieces out;
  for (const AcDbObjectId& id : ids) {
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) continue;
    if (acdbBoundaryPieces(entity.object(), static_cast<int>(out.ids.size()), out.pieces)) out.ids.push_back(id);
  }
  return out;
}

TracedLoop traced(AcGeBoundary::Loop loop, const Pieces& from) {
  TracedLoop t;
  for (int source : loop.sources) t.sources.append(from.ids[static_cast<size_t>(source)]);
  t.loop = std::move(loop);
  return t;
}

AcGeExtents2d boxOf(const AcGeBoundary::Loop& loop) {
  AcGeExtents2d box;
  int n = loop.vertices.length();
  for (int i = 0; i < n; ++i) box.addExt(AcGeBulge::extents(loop.vertices[i], loop.vertices[(i + 1) % n], loop.bulges[i]));
  return box;
}

bool inside(const AcGeExtents2d& inner, const AcGeExtents2d& outer) {
  return inner.minPoint().x > outer.minPoint().x && inner.minPoint().y > outer.minPoint().y &&
         inner.maxPoint().x < outer.maxPoint().x && inner.maxPoint().y < outer.maxPoint().y;
}

}  // namespace

// Curves outside the box cannot cut a region that lies inside it, nor lie in
// it as islands; so a region found inside the box is the region of the whole
// drawing, and only a region that reaches the box's edge needs a larger box.
std::optional<TracedRegion> traceRegionAround(AcDbDatabase* db, const AcGePoint2d& point) {
  AcGeExtents2d all = modelSpaceExtents(db);
  if (!all.isValid()) return std::nullopt;
  all.addPoint(point);
  double size = all.minPoint().distanceTo(all.maxPoint());
  if (!std::isfinite(size)) size = 1.0;  // rays or xlines: grow from the point alone
  double half = std::max(size * kFirstBoxShare, AcGeBoundary::toleranceFor(all));
  for (int step = 0; step < kMaxDoublings; ++step) {
    AcGeExtents2d box(point, point);
    box.expandBy(half);
    bool whole = inside(all, box);
    Pieces pieces = piecesOf(modelSpaceEntitiesMeeting(db, box));
    auto region = AcGeBoundary::regionAround(pieces.pieces, point, AcGeBoundary::toleranceFor(pieces.pieces));
    if (region && (whole || inside(boxOf(region->outer), box))) {
      TracedRegion out;
      out.outer = traced(std::move(region->outer), pieces);
      for (AcGeBoundary::Loop& island : region->islands) out.islands.push_back(traced(std::move(island), pieces));
      return out;
    }
    if (whole) return std::nullopt;
    half *= 2;
  }
  return std::nullopt;
}

std::vector<TracedLoop> traceOutlines(const AcDbObjectIdArray& ids) {
  Pieces pieces = piecesOf(std::vector<AcDbObjectId>(ids.begin(), ids.end()));
  std::vector<TracedLoop> loops;
  for (AcGeBoundary::Loop& loop : AcGeBoundary::outlines(pieces.pieces, AcGeBoundary::toleranceFor(pieces.pieces)))
    loops.push_back(traced(std::move(loop), pieces));
  return loops;
}

}  // namespace korvel
