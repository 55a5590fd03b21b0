#pragma once
// Selection answered by the working database: the default selection world.
#include <optional>

#include "ed/selworld.h"

namespace korvel {

// Inside a window means the entity's extents lie inside it, which is exact.
// Crossing windows, polygons and fences are judged by the extents too (an
// entity counts when its extents reach the area or the fence), which can
// take an entity whose box, but not whose curve, meets the area. The
// drawing's spatial index names the entities near the area; only those are
// opened and judged.
class DatabaseSelection : public SelectionWorld {
 public:
  std::vector<EntityName> inWindow(const AcGePoint3d& a, const AcGePoint3d& b, bool crossing) override;
  std::vector<EntityName> inPolygon(const std::vector<AcGePoint3d>& polygon, bool crossing) override;
  std::vector<EntityName> onFence(const std::vector<AcGePoint3d>& fence) override;
  std::vector<EntityName> all() override;
  std::optional<EntityName> last() override;
  std::optional<EntityName> at(const AcGePoint3d& point, double aperture) override;
  // Group codes 0 (type), 8 (layer; both as wildcards without regard to
  // case), 62 (colour) and -3 with 1001 (xdata applications), all of which
  // must hold. Any other group code matches nothing.
  bool passes(const EntityName& entity, const resbuf* filter) override;
};

}  // namespace korvel
