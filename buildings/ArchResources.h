#pragma once
// The building module's resources: its dialog templates, registered under the module's own handle, and the
// scope every modal dialog of the module runs in.
#include "win/base_types.h"

HINSTANCE ArchResources();
// Registers the module's dialog templates (again replaces them; harmless).
void AddArchResources();

// Takes the module's resource handle off the document manager's stack.
void PopResourceHandle();

// Pushes the module's resource handle for its lifetime, so that the dialogs constructed inside find their
// templates here; the pop also happens when an exception leaves the scope.
class ArchResourceScope {
 public:
  ArchResourceScope();
  ~ArchResourceScope();
  ArchResourceScope(const ArchResourceScope&) = delete;
  ArchResourceScope& operator=(const ArchResourceScope&) = delete;
};
