#pragma once
// What selection asks of the drawing. The working database answers
// (DatabaseSelection) unless another world is set, as tests do. Points are
// world coordinates; results come in the drawing's creation order, so
// selections are the same in every run.
#include <optional>
#include <vector>

#include "ed/selset.h"
#include "ge/point3d.h"
#include "rx/resbuf.h"

namespace korvel {

class SelectionWorld {
 public:
  virtual ~SelectionWorld() = default;
  // Model-space entities inside the window (crossing: also those it cuts).
  virtual std::vector<EntityName> inWindow(const AcGePoint3d& a, const AcGePoint3d& b, bool crossing) = 0;
  virtual std::vector<EntityName> inPolygon(const std::vector<AcGePoint3d>& polygon, bool crossing) = 0;
  virtual std::vector<EntityName> onFence(const std::vector<AcGePoint3d>& fence) = 0;
  // Every entity of every layout.
  virtual std::vector<EntityName> all() = 0;
  virtual std::optional<EntityName> last() = 0;
  // The entity nearest the point within the aperture (a half side, drawing units).
  virtual std::optional<EntityName> at(const AcGePoint3d& point, double aperture) = 0;
  // Whether the entity passes a selection filter (DXF type, layer, xdata
  // applications, ...); a null filter passes everything.
  virtual bool passes(const EntityName& entity, const resbuf* filter) = 0;
  // Whether the entity lies on a locked layer, which a command that changes
  // what it selects leaves as it is.
  virtual bool onLockedLayer(const EntityName&) { return false; }
};

// Sets the drawing's answerer (not owned); returns the previous one.
SelectionWorld* setSelectionWorld(SelectionWorld* world);
SelectionWorld* selectionWorld();

}  // namespace korvel
