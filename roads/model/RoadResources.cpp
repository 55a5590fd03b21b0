#include "roads/model/RoadResources.h"

#include "blocklib/CDlgVendrix.h"
#include "common/CDlgExport.h"
#include "common/CDlgShowSlide.h"
#include "ed/docman.h"
#include "roads/annotation/CDlgCalRoadArea.h"
#include "roads/annotation/CDlgCurveElement.h"
#include "roads/annotation/CDlgCurveTable.h"
#include "roads/annotation/CDlgRoadSchedule.h"
#include "roads/annotation/CDlgTrrReplace.h"
#include "roads/annotation/CDlgEditCurveElement.h"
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
  CDlgRoadSchedule::AddTemplate(module);
  CDlgTrrReplace::AddTemplate(module);
  CDlgVendrix::AddSelectTemplate(module);
  CDlgExport::AddTemplate(module);
}

RoadResourceScope::RoadResourceScope() { acDocManager->pushResourceHandle(RoadResources()); }

RoadResourceScope::~RoadResourceScope() { acDocManager->popResourceHandle(); }
