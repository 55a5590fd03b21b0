#pragma once
// Selection answered by the working database: the default selection world.
#include <optional>

#include "ed/selworld.h"

namespace korvel {

// Selection by geometry, as a desktop host selects: a window or window
// polygon takes the entities wholly inside it; a crossing window or polygon
// also those whose curves meet its edges (a closed curve around the whole
// area is not taken); a fence the entities whose curves it meets. Curves
// count where they run, hatches by their loops (a solid one by its fill
// too), texts, block references and other entities by their extents. The
// drawing's spatial index names the entities near the area; only those are
// judged, and only those whose extents do not settle it are opened.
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
  bool onLockedLayer(const EntityName& entity) override;
};

}  // namespace korvel
