#pragma once
// The module's resource handle, current while its bar is made (also when the making ends by an exception).
#include "ed/docman.h"
#include "win/module.h"

inline HINSTANCE ViewResources() { return korvelModuleHandle(L"tarvoThreeDimensional.arx"); }

class ViewResourceScope {
 public:
  ViewResourceScope() { acDocManager->pushResourceHandle(ViewResources()); }
  ~ViewResourceScope() { acDocManager->popResourceHandle(); }
  ViewResourceScope(const ViewResourceScope&) = delete;
  ViewResourceScope& operator=(const ViewResourceScope&) = delete;
};
