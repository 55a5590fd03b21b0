#include "roads/model/RoadResources.h"

#include "blocklib/CDlgVendrix.h"
#include "common/CDlgExport.h"
#include "common/CDlgShowSlide.h"
#include "ed/docman.h"
#include "roads/annotation/CDlgCalRoadArea.h"
#include "roads/annotation/CDlgCurveElement.h"
#include "roads/annotation/CDlgCurveTable.h"
#include "roads/annotation/CDlgEditCurveElement.h"
#include "roads/annotation/CDlgBeltFill.h"
#include "roads/annotation/CDlgDrawPBelt.h"
#include "roads/annotation/CDlgRoadFill.h"
#include "roads/annotation/CDlgRoadHintFill.h"
#include "roads/annotation/CDlgViescenceDispose.h"
#include "roads/annotation/CDlgVirescenceDisp.h"
#include "roads/model/CDlgDrawRoad.h"
#include "ui/resources.h"

HINSTANCE RoadResources() { return korvelModuleHandle(L"tarvoRoad.arx"); }

void AddRoadResources() {
  HINSTANCE module = RoadResources();
  CDlgDrawRoad::AddTemplate(module);
  CDlgShowSlide::AddTemplate(module);
  CDlgCurveElement::AddTemplate(module);
  CDlgCalRoadArea::AddTemplate(module);
  CDlgEditCurveElement::AddTemplate(module);
  CDlgCurveTable::AddTemplate(module);
  CDlgExport::AddTemplate(module);
  CDlgRoadFill::AddTemplate(module);
  CDlgRoadHintFill::AddTemplate(module);
  CDlgBeltFill::AddTemplate(module);
  CDlgDrawPBelt::AddTemplate(module);
  CDlgViescenceDispose::AddTemplate(module);
  CDlgVirescenceDisp::AddTemplate(module);
  CDlgVendrix::AddSelectTemplate(module);
}

RoadResourceScope::RoadResourceScope() { acDocManager->pushResourceHandle(RoadResources()); }

RoadResourceScope::~RoadResourceScope() { acDocManager->popResourceHandle(); }
