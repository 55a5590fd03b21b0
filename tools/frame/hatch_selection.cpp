/*
 * Narrows a free selection down to its hatches. The output array is emptied first, so a false
 * return never leaves ids from an earlier call.
 */
#include "tools/frame/hatch_selection.h"

#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "ed/printf.h"

bool SelectHatches(AcDbObjectIdArray& hatches) {
  hatches.setLogicalLength(0);
  AcDbObjectIdArray selected;
  if (!ArxSelectEntity::Arx_SelectEntity(L"\n选择填充实体:", selected) || selected.isEmpty()) return false;
  for (int k = 0; k < selected.length(); ++k)
    if (ArxJudgeClass::Arx_JudgeIsAcDbHatch(selected[k])) hatches.append(selected[k]);
  if (hatches.isEmpty()) acutPrintf(L"\n没有选择到填充实体!");
  return !hatches.isEmpty();
}
