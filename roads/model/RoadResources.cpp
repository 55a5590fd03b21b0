/*
 * Hands the road module's dialog templates to the dialog classes and makes the module's resources
 * current around dialogs, with one handle, looked up by module name, serving both.
 */
#include "roads/model/RoadResources.h"

#include "blocklib/CDlgVendrix.h"
#include "common/CDlgExport.h"
#include "common/CDlgShowSlide.h"
#include "ed/docman.h"
#include "roads/annotation/CDlgBeltFill.h"
#include "roads/annotation/CDlgCalRoadArea.h"
#include "roads/annotation/CDlgCreateTransect.h"
#include "roads/annotation/CDlgCurveElement.h"
#include "roads/annotation/CDlgCurveTable.h"
#include "roads/annotation/CDlgDrawPBelt.h"
#include "roads/annotation/CDlgEditCurveElement.h"
#include "roads/annotation/CDlgRoadFill.h"
#include "roads/annotation/CDlgRoadHintFill.h"
#include "roads/annotation/CDlgRoadSchedule.h"
#include "roads/annotation/CDlgTrrReplace.h"
#include "roads/annotation/CDlgViescenceDispose.h"
#include "roads/annotation/CDlgVirescenceDisp.h"
#include "roads/model/CDlgAttrModify.h"
#include "roads/model/CDlgDrawBugle.h"
#include "roads/model/CDlgDrawRoad.h"
#include "roads/model/CDlgModifyRoadRaduis.h"
#include "roads/model/CDlgVehicleHarbor.h"
#include "ui/resources.h"

// The lookup goes by file name, so the literal must match the name under which the module is
// loaded.
HINSTANCE RoadResources() { return korvelModuleHandle(L"tarvoRoad.arx"); }

// A dialog added to the module needs its own line here. CDlgVendrix registers through
// AddSelectTemplate, and CDlgExport takes kRoad beside the handle.
void AddRoadResources() {
  HINSTANCE module = RoadResources();
  CDlgDrawRoad::AddTemplate(module);
  CDlgShowSlide::AddTemplate(module);
  CDlgCurveElement::AddTemplate(module);
  CDlgCalRoadArea::AddTemplate(module);
  CDlgEditCurveElement::AddTemplate(module);
  CDlgAttrModify::AddTemplate(module);
  CDlgModifyRoadRaduis::AddTemplate(module);
  CDlgDrawBugle::AddTemplate(module);
  CDlgVehicleHarbor::AddTemplate(module);
  CDlgRoadFill::AddTemplate(module);
  CDlgRoadHintFill::AddTemplate(module);
  CDlgBeltFill::AddTemplate(module);
  CDlgDrawPBelt::AddTemplate(module);
  CDlgViescenceDispose::AddTemplate(module);
  CDlgVirescenceDisp::AddTemplate(module);
  CDlgVendrix::AddSelectTemplate(module);
  CDlgCurveTable::AddTemplate(module);
  CDlgRoadSchedule::AddTemplate(module);
  CDlgTrrReplace::AddTemplate(module);
  CDlgExport::AddTemplate(module, CDlgExport::kRoad);
  CDlgCreateTransect::AddTemplate(module);
}

// The push here and the pop in the destructor work on one stack, so scopes must end in the reverse
// order of their creation, as block-scoped objects do.
RoadResourceScope::RoadResourceScope() { acDocManager->pushResourceHandle(RoadResources()); }

RoadResourceScope::~RoadResourceScope() { acDocManager->popResourceHandle(); }
