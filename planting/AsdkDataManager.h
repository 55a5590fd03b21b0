#pragma once
// The planting module's document-data manager. The planting commands use the
// one module-wide record (TarvoSoftData) and put nothing in the map.
#include "common/AsdkDataManager.h"
#include "planting/CDocData.h"

// The module-wide settings record, made with its defaults when the library is
// loaded, before the module's entry point runs, and freed when it is unloaded.
CDocData& TarvoSoftData();
AsdkDataManager<CDocData>& TarvoSoftDataManager();
