/*
 * Turns the cursor's position during a drag into a translation matrix, and drags entities through
 * a temporary selection set. The callback given to DragEntities supplies the matrix;
 * DragTranslateCallback reads the shared DragBasePoint, which must be set before the drag begins.
 */
#include "common/drag_translate.h"

#include "base/ArxTransClass.h"
#include "db/entname.h"
#include "ed/draggen.h"
#include "ed/selset.h"

AcGePoint3d DragBasePoint;

int DragTranslateCallback(ads_point cursor, ads_matrix matrix) {
  return DragTranslateFrom(DragBasePoint, cursor, matrix);
}

int DragTranslateFrom(const AcGePoint3d& base, ads_point cursor, ads_matrix matrix) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) matrix[row][column] = row == column ? 1.0 : 0.0;
  const AcGePoint3d to = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(cursor[0], cursor[1], cursor[2]));
  const AcGePoint3d from = ArxTransClass::Arx_UcsToWcsPoint(base);
  // The fourth column carries the shift: from world (10, 5, 0) to (13, 9, 0) it holds 3, 4, 0.
  for (int axis = 0; axis < 3; ++axis) matrix[axis][3] = to[axis] - from[axis];
  return RTNORM;
}

int DragEntities(const AcArray<AcDbObjectId>& ids, const ACHAR* prompt, int (*callback)(ads_point, ads_matrix),
                 ads_point picked) {
  ads_name set;
  acedSSAdd(nullptr, nullptr, set);
  for (AcDbObjectId id : ids) {
    ads_name name;
    if (acdbGetAdsName(name, id) == Acad::eOk) acedSSAdd(name, set, set);
  }
  const int status = acedDragGen(set, prompt, 0, callback, picked);
  acedSSFree(set);
  return status;
}
