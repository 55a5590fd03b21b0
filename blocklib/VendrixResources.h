#pragma once
// The block library's resources: its dialog templates and its string table,
// registered under the module's own handle.
#include "win/base_types.h"

HINSTANCE VendrixResources();
// Registers the templates and strings (again replaces them; harmless).
void AddVendrixResources();

// Makes the module's resources current for its lifetime, as the commands and
// the editing routines do around their dialogs; the pop also happens when a
// dialog ends by an exception.
class VendrixResourceScope {
 public:
  VendrixResourceScope();
  ~VendrixResourceScope();
  VendrixResourceScope(const VendrixResourceScope&) = delete;
  VendrixResourceScope& operator=(const VendrixResourceScope&) = delete;
};
