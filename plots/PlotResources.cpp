/*
 * Collects the template adders that dialog files register through static objects, and later runs
 * them all with this module's handle.
 */
#include "plots/PlotResources.h"

#include <vector>

#include "ed/docman.h"
#include "win/module.h"

namespace {

std::vector<void (*)(HINSTANCE)>& TemplateAdders() {
  // Built on first use, because static objects in other files may register before this file's own
  // statics are initialised.
  static std::vector<void (*)(HINSTANCE)> adders;
  return adders;
}

}  // namespace

HINSTANCE PlotResources() { return korvelModuleHandle(L"tarvoPlot.arx"); }

PlotTemplateRegistration::PlotTemplateRegistration(void (*addTemplate)(HINSTANCE module)) {
  TemplateAdders().push_back(addTemplate);
}

void AddPlotResources() {
  HINSTANCE module = PlotResources();
  for (void (*add)(HINSTANCE) : TemplateAdders()) add(module);
}

PlotResourceScope::PlotResourceScope() { acDocManager->pushResourceHandle(PlotResources()); }

PlotResourceScope::~PlotResourceScope() { acDocManager->popResourceHandle(); }
