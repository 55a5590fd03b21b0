/*
 * Creates hatches over outlines and repeats them at each scale the user types. The accepted scale
 * is kept in the TarvoSoftData settings, so it is offered again at the next prompt.
 */
#include "planting/planting_hatch.h"

#include "base/ArxEntity.h"
#include "base/ArxSystemVar.h"
#include "db/entname.h"
#include "db/entity.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/prompts.h"
#include "planting/AsdkDataManager.h"
#include "ui/cstring.h"

AcDbObjectId BhatchSelection(const ads_name ss, const wchar_t* pattern, double scale) {
  const AcDbObjectId hatch = BhatchPattern(ss, pattern, scale, 45.0);
  if (!hatch.isNull()) ArxEntity::Arx_ChangeEntColor(hatch, 3);
  return hatch;
}

AcDbObjectIdArray HatchWithRescale(double scale, const std::function<AcDbObjectIdArray(double)>& pass) {
  // The first pass uses the argument, while the prompt shows the stored scale; they agree only if
  // the caller passes the stored one.
  AcDbObjectIdArray hatches = pass(scale);
  for (;;) {
    CDocData& data = TarvoSoftData();
    CString prompt;
    prompt.Format(L"\n请输入新填充图案比例<%0.3f>:", data.hatchScale);
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    double typed = 0;
    if (acedGetReal(prompt, &typed) != RTNORM) return hatches;
    data.hatchScale = typed;
    // The old hatches go before the new pass, or both would lie on the same outlines.
    for (const AcDbObjectId& id : hatches) ArxEntity::Arx_EraseEntity(id);
    hatches = pass(typed);
  }
}
