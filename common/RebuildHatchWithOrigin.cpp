#include "common/RebuildHatchWithOrigin.h"

#include "base/ArxEntity.h"
#include "common/PatternOriginUcs.h"
#include "common/bhatch.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ge/tolerance.h"

AcDbObjectId RehatchBoundary(AcDbObjectId hatch, const AcDbObjectIdArray& boundary, const CString& pattern,
                             double scale, double angle) {
  const IdSelectionSet set(boundary);
  const AcDbObjectId made = BhatchPattern(set.get(), pattern.GetString(), scale, angle * 180.0 / AcGe::kPi);
  if (made.isNull() || made == hatch) return AcDbObjectId();
  bool requested = false;
  {
    AcDbObjectPointer<AcDbHatch> opened(made, AcDb::kForRead);
    requested = opened.openStatus() == Acad::eOk && pattern.Compare(opened->patternName()) == 0;
  }
  if (requested) return made;
  ArxEntity::Arx_EraseEntity(made);
  return AcDbObjectId();
}

int RebuildHatchWithOrigin(AcDbObjectId hatch, AcDbObjectIdArray boundary, CString pattern, double scale,
                           double angle) {
  PatternOriginUcs ucs(hatch, AcGeVector2d(0, 0));
  if (!ucs.ready()) return 0;
  const AcDbObjectId made = RehatchBoundary(hatch, boundary, pattern, scale, angle);
  if (made.isNull()) return 0;
  ucs.TakeOver(hatch, made);
  return 1;
}
