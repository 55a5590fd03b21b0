#pragma once
// Boundaries traced from the drawing's curves: the region around a picked
// point (looking outwards from the point only as far as it must), and the
// outlines that a set of chosen objects makes. Each loop names the objects
// its pieces came from.
#include <optional>
#include <vector>

#include "db/database.h"
#include "ge/boundary_region.h"
#include "rx/resbuf.h"

namespace korvel {

struct TracedLoop {
  AcGeBoundary::Loop loop;
  AcDbObjectIdArray sources;
};

struct TracedRegion {
  TracedLoop outer;
  std::vector<TracedLoop> islands;
};

// The region around the point (world XY): the smallest closed outline of the
// model-space curves that encloses it, with its islands; none when no
// outline does.
std::optional<TracedRegion> traceRegionAround(AcDbDatabase* db, const AcGePoint2d& point);

// The outside outlines of the objects taken together (parts joined where they
// meet or cross); empty when they close nothing.
std::vector<TracedLoop> traceOutlines(const AcDbObjectIdArray& ids);

}  // namespace korvel
