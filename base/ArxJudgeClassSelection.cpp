// The members of ArxJudgeClass that answer through the editor's selection.
#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"

int ArxJudgeClass::Arx_JudgePointOnEnt2(AcGePoint3d point, AcDbObjectId entity) {
  if (entity.isNull()) return 0;
  AcArray<AcDbObjectId> ids;
  ArxSelectEntity::Arx_SelectEntOfPassPoint(point, ids);
  return ids.contains(entity) ? 1 : 0;
}
