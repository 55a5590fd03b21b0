/*
 * Registers the dialog templates under the module's handle and makes that handle current while a
 * dialog runs. AddIndexResources is called once at load, before any command can open a dialog;
 * IndexResourceScope then brackets each dialog.
 */
#include "indices/IndexResources.h"

#include "common/CDlgExport.h"
#include "ed/docman.h"
#include "indices/CDlgCalArchArea.h"
#include "indices/CDlgCalArchZDArea.h"
#include "indices/CDlgCalGHPoltArea.h"
#include "indices/CDlgColligateIndex.h"
#include "indices/CDlgEconomyIndex.h"
#include "indices/CDlgPoltArchCubage.h"
#include "indices/CDlgPoltArchDensity.h"
#include "indices/CDlgPublicProjectIndex.h"
#include "indices/CDlgVirescenceArea.h"
#include "indices/CDlgVirescenceRadio.h"
#include "ui/resources.h"

// The handle is looked up by file name, so this text must match the name the module is loaded
// under.
HINSTANCE IndexResources() { return korvelModuleHandle(L"tarvoIndex.arx"); }

void AddIndexResources() {
  CDlgEconomyIndex::AddTemplate(IndexResources());
  CDlgColligateIndex::AddTemplate(IndexResources());
  CDlgPublicProjectIndex::AddTemplate(IndexResources());
  CDlgExport::AddTemplate(IndexResources(), CDlgExport::kIndex);
  CDlgCalGHPoltArea::AddTemplate(IndexResources());
  CDlgCalArchArea::AddTemplate(IndexResources());
  CDlgCalArchZDArea::AddTemplate(IndexResources());
  CDlgPoltArchDensity::AddTemplate(IndexResources());
  CDlgPoltArchCubage::AddTemplate(IndexResources());
  CDlgVirescenceArea::AddTemplate(IndexResources());
  CDlgVirescenceRadio::AddTemplate(IndexResources());
}

IndexResourceScope::IndexResourceScope() { acDocManager->pushResourceHandle(IndexResources()); }

// Takes off the handle the constructor pushed. Scopes must end in reverse order of their creation,
// as locals do.
IndexResourceScope::~IndexResourceScope() { acDocManager->popResourceHandle(); }
