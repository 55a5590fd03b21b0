#include "indices/IndexResources.h"

#include "ed/docman.h"
#include "indices/CDlgCalArchArea.h"
#include "indices/CDlgCalArchZDArea.h"
#include "indices/CDlgCalGHPoltArea.h"
#include "ui/resources.h"

HINSTANCE IndexResources() { return korvelModuleHandle(L"tarvoIndex.arx"); }

void AddIndexResources() {
  CDlgCalGHPoltArea::AddTemplate(IndexResources());
  CDlgCalArchArea::AddTemplate(IndexResources());
  CDlgCalArchZDArea::AddTemplate(IndexResources());
}

IndexResourceScope::IndexResourceScope() { acDocManager->pushResourceHandle(IndexResources()); }

IndexResourceScope::~IndexResourceScope() { acDocManager->popResourceHandle(); }
