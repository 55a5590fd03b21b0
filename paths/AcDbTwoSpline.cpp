/*
 * Draws whichever curves are set; returning true asks for no per-viewport drawing.
 */
#include "paths/AcDbTwoSpline.h"

#include "paths/path_class.h"

PATH_ENTITY_DEFINE_MEMBERS(AcDbTwoSpline)

bool AcDbTwoSpline::subWorldDraw(AcGiWorldDraw* wd) {
  if (curve1) curve1->worldDraw(wd);
  if (curve2) curve2->worldDraw(wd);
  return true;
}
