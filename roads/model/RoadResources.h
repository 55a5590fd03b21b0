#pragma once
// The road module's resources: its dialog templates, registered under the module's own handle.
#include "win/base_types.h"

HINSTANCE RoadResources();
// Registers the templates (again replaces them; harmless).
void AddRoadResources();

// Makes the module's resources current for its lifetime, as the commands do around their dialogs; the pop also
// happens when a dialog ends by an exception.
class RoadResourceScope {
 public:
  RoadResourceScope();
  ~RoadResourceScope();
  RoadResourceScope(const RoadResourceScope&) = delete;
  RoadResourceScope& operator=(const RoadResourceScope&) = delete;
};
