#pragma once
// The planning-index module's resources: its dialog templates under the
// module's own handle, and the scope every modal dialog of the module runs in.
#include "win/base_types.h"

HINSTANCE IndexResources();
void AddIndexResources();

// Pushes the module's resource handle for its lifetime; the pop also happens
// when an exception leaves the scope.
class IndexResourceScope {
 public:
  IndexResourceScope();
  ~IndexResourceScope();
  IndexResourceScope(const IndexResourceScope&) = delete;
  IndexResourceScope& operator=(const IndexResourceScope&) = delete;
};
