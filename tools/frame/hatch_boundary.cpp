#include "tools/frame/hatch_boundary.h"

#include "base/ArxHatch.h"
#include "db/open.h"
#include "db/polyline.h"

int RebuildHatchBoundary(AcDbObjectId hatch, AcDbObjectIdArray& ids) {
  if (!ArxHatch::Arx_GetBoundOfHatch(hatch, ids)) return 0;
  // The base library hands a polyline loop back open; the loop itself is closed, and so is what bounds a fill.
  for (int k = 0; k < ids.length(); ++k) {
    AcDbObjectPointer<AcDbPolyline> polyline(ids[k], AcDb::kForWrite);
    if (polyline.openStatus() == Acad::eOk) polyline->setClosed(true);
  }
  return 1;
}
