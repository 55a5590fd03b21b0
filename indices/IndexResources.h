#pragma once
// The planning-index module's resources: its dialog templates under the
// module's own handle, and the scope every modal dialog of the module runs in.
#include "common/CDlgExport.h"
#include "win/base_types.h"

// The module's own export chooser: dialog 102 with the list 203, 2.2 by 2.9 times the export button.
inline constexpr ExportChooserForm kIndexExportChooser{102, 203, 2.2, 2.9};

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
