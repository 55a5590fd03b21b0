#include "tools/frame/CDocData.h"

#include "common/drag_translate.h"

namespace {

// Built when the module's image is loaded, before its entry point runs, whether or not the module starts.
CToolsDataManager toolsData;

}  // namespace

CToolsDataManager& ToolsData() { return toolsData; }

int ToolsDragTranslate(ads_point cursor, ads_matrix matrix) {
  return DragTranslateFrom(toolsData.m_dragBasePoint, cursor, matrix);
}
