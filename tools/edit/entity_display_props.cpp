/*
 * Copies extended data between entities and reads display properties with fallbacks.
 */
#include "tools/edit/entity_display_props.h"

#include "base/ArxEntity.h"
#include "db/entity.h"
#include "rx/resbuf.h"

void CopyRecords(const AcDbEntity& from, AcDbEntity& to) {
  resbuf* records = from.xData();
  if (records) to.setXData(records);
  // xData() hands over an allocated list that the caller must release.
  acutRelRb(records);
}

int GetEntityDisplayProps(AcDbObjectId id, int& colorIndex, CString& linetype, int& lineweight) {
  // Preset so that the outputs are initialised before the read.
  colorIndex = 7;
  linetype = L"CONTINUOUS";
  lineweight = 25;
  return ArxEntity::Arx_GetEntPara(id, colorIndex, linetype, lineweight);
}
