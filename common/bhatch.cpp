/*
 * Runs the host's hatch command over a selection set and recognises the new hatch by comparing the
 * drawing's last entity before and after the run. The ids are first gathered into a host selection
 * set, which must outlive the command that takes it.
 */
#include "common/bhatch.h"

#include "db/entname.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/selset.h"

IdSelectionSet::IdSelectionSet(const AcDbObjectIdArray& ids) {
  acedSSAdd(nullptr, nullptr, set_);
  for (int k = 0; k < ids.length(); ++k) {
    ads_name name;
    // An id without an entity name is skipped, so the set can end up smaller than the array, or
    // empty.
    if (acdbGetAdsName(name, ids[k]) == Acad::eOk) acedSSAdd(name, set_, set_);
  }
}

IdSelectionSet::~IdSelectionSet() { acedSSFree(set_); }

AcDbObjectId NewestEntity() {
  ads_name name;
  AcDbObjectId id;
  if (acdbEntLast(name) == RTNORM) acdbGetObjectId(id, name);
  return id;
}

AcDbObjectId BhatchPattern(const ads_name ss, const wchar_t* pattern, double scale, double angleDegrees) {
  const AcDbObjectId before = NewestEntity();
  acedCommand(RTSTR, L"-bhatch", RTSTR, L"P", RTSTR, pattern, RTREAL, scale, RTREAL, angleDegrees, RTSTR, L"S",
              RTPICKS, ss, RTSTR, L"", RTSTR, L"", 0);
  const AcDbObjectId after = NewestEntity();
  if (after == before) return AcDbObjectId();
  AcDbObjectPointer<AcDbHatch> hatch(after, AcDb::kForRead);
  // The typed open also checks the class: a new entity that is not a hatch gives a null id.
  return hatch.openStatus() == Acad::eOk ? after : AcDbObjectId();
}
