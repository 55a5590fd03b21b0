/*
 * Drags a selection set that holds just the one reference, after copying the settings' base point
 * to DragBasePoint.
 */
#include "planting/DragReference.h"

#include "common/drag_translate.h"
#include "db/entname.h"
#include "ed/draggen.h"
#include "ed/selset.h"
#include "planting/AsdkDataManager.h"

int DragReference(AcDbObjectId reference, const wchar_t* prompt, AcGePoint3d& picked) {
  ads_name entity, set;
  if (acdbGetAdsName(entity, reference) != Acad::eOk || acedSSAdd(entity, nullptr, set) != RTNORM) return RTERROR;
  DragBasePoint = TarvoSoftData().dragBasePoint;
  // Starts at the base point, which picked receives if the drag writes no point.
  ads_point result = {DragBasePoint.x, DragBasePoint.y, DragBasePoint.z};
  const int status = acedDragGen(set, prompt, 0, DragTranslateCallback, result);
  acedSSFree(set);
  picked = AcGePoint3d(result[0], result[1], result[2]);
  return status;
}
