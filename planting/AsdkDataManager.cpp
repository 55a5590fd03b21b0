/*
 * Holds the planting module's single static settings record and its document-data manager, handed
 * out by reference.
 */
#include "planting/AsdkDataManager.h"

namespace {

struct ModuleRecord {
  AsdkDataManager<CDocData> manager;
  CDocData data;
};

ModuleRecord moduleRecord;

}  // namespace

CDocData& TarvoSoftData() { return moduleRecord.data; }

AsdkDataManager<CDocData>& TarvoSoftDataManager() { return moduleRecord.manager; }
