#pragma once
// The plot module's resources: the dialog templates of its dialogs, registered under the module's own handle,
// and the scope every modal dialog of the module runs in.
#include "win/base_types.h"

HINSTANCE PlotResources();
// Registers the templates of every dialog file of the module (again replaces them; harmless).
void AddPlotResources();

// A dialog file of the module registers its template adder with a static object of this type, so that
// AddPlotResources finds every dialog of the module without a list kept by hand.
struct PlotTemplateRegistration {
  explicit PlotTemplateRegistration(void (*addTemplate)(HINSTANCE module));
};

// Pushes the module's resource handle on the document manager for its lifetime, so that the dialogs
// constructed inside find their templates here; the pop also happens when an exception leaves the scope.
class PlotResourceScope {
 public:
  PlotResourceScope();
  ~PlotResourceScope();
  PlotResourceScope(const PlotResourceScope&) = delete;
  PlotResourceScope& operator=(const PlotResourceScope&) = delete;
};
