#include "tools/frame/CDocData.h"

namespace {

// Built when the module's image is loaded, before its entry point runs, whether or not the module starts.
CToolsDataManager toolsData;

}  // namespace

CToolsDataManager& ToolsData() { return toolsData; }
