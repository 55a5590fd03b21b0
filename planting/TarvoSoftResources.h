#pragma once
// The module's resources: its dialog templates, registered under its own
// handle, and the scope that makes them current around a dialog.
#include "win/base_types.h"

HINSTANCE TarvoSoftResources();
// Registers the dialog templates (again replaces them; harmless).
void AddTarvoSoftResources();

// Pushes the module's resource handle on the document manager for its
// lifetime; every way out of a command pops it again.
class TarvoSoftResourceScope {
 public:
  TarvoSoftResourceScope();
  ~TarvoSoftResourceScope();
  TarvoSoftResourceScope(const TarvoSoftResourceScope&) = delete;
  TarvoSoftResourceScope& operator=(const TarvoSoftResourceScope&) = delete;
};
