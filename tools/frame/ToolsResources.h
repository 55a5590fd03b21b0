#pragma once
// The tools module's resources: its dialog templates, registered under the module's own handle.
#include "win/base_types.h"

HINSTANCE ToolsResources();
// Registers the templates (again replaces them; harmless).
void AddToolsResources();

// Makes the module's resources current for its lifetime, as the commands do around their dialogs; the pop also
// happens when a dialog ends by an exception.
class ToolsResourceScope {
 public:
  ToolsResourceScope();
  ~ToolsResourceScope();
  ToolsResourceScope(const ToolsResourceScope&) = delete;
  ToolsResourceScope& operator=(const ToolsResourceScope&) = delete;
};
