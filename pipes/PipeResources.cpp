/*
 * Registers the dialog templates under the module's handle and makes that handle current while a
 * scope object lives.
 */
#include "pipes/PipeResources.h"

#include "ed/docman.h"
#include "pipes/CDlgDrawPipe.h"
#include "pipes/CDlgPipeDim.h"
#include "pipes/CDlgPlaneSpace.h"
#include "ui/resources.h"

HINSTANCE PipeResources() { return korvelModuleHandle(L"tarvoPipe.arx"); }

void AddPipeResources() {
  CDlgDrawPipe::AddTemplate(PipeResources());
  CDlgPlaneSpace::AddTemplate(PipeResources());
  CDlgPipeDim::AddTemplate(PipeResources());
}

// Each push is matched by the destructor's pop, so scopes must end in reverse order of their
// creation.
PipeResourceScope::PipeResourceScope() { acDocManager->pushResourceHandle(PipeResources()); }

PipeResourceScope::~PipeResourceScope() { acDocManager->popResourceHandle(); }
