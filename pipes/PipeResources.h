#pragma once
// The pipeline module's resources: its dialog templates under the module's
// own handle, and the scope every modal dialog of the module runs in.
#include "win/base_types.h"

HINSTANCE PipeResources();
void AddPipeResources();

// Pushes the module's resource handle for its lifetime; the pop also happens
// when an exception leaves the scope.
class PipeResourceScope {
 public:
  PipeResourceScope();
  ~PipeResourceScope();
  PipeResourceScope(const PipeResourceScope&) = delete;
  PipeResourceScope& operator=(const PipeResourceScope&) = delete;
};
