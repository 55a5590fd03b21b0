#include "tools/edit/entity_display_props.h"

#include "base/ArxEntity.h"

int GetEntityDisplayProps(AcDbObjectId id, int& colorIndex, CString& linetype, int& lineweight) {
  colorIndex = 7;
  linetype = L"CONTINUOUS";
  lineweight = 25;
  return ArxEntity::Arx_GetEntPara(id, colorIndex, linetype, lineweight);
}
