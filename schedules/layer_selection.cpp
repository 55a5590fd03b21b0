/*
 * Runs one selection prompt and, by layer, trades its result for a layer lookup; ids stays empty
 * when no selected entity's layer can be read.
 */
#include "schedules/layer_selection.h"

#include "base/ArxEntity.h"
#include "base/ArxSelectEntity.h"

void SelectByWindowOrLayer(const wchar_t* prompt, bool byLayer, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  AcDbObjectIdArray selected;
  ArxSelectEntity::Arx_SelectEntity(prompt, selected);
  if (!byLayer) {
    ids = selected;
    return;
  }
  for (int k = 0; k < selected.length(); ++k) {
    CString layer;
    if (!ArxEntity::Arx_GetEntLayer(selected[k], layer)) continue;
    ArxSelectEntity::Arx_GetEntFromLayer(layer, ids);
    return;
  }
}
