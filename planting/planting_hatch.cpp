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

namespace {

AcDbObjectId NewestEntity() {
  ads_name name;
  AcDbObjectId id;
  if (acdbEntLast(name) == RTNORM) acdbGetObjectId(id, name);
  return id;
}

}  // namespace

CmdEchoOff::CmdEchoOff() {
  ArxSystemVar::Arx_getSysVar(L"CMDECHO", saved_);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", 0);
}

CmdEchoOff::~CmdEchoOff() { ArxSystemVar::Arx_setSysVar(L"CMDECHO", saved_); }

// Only an entity newer than the drawing's newest before the run counts as its hatch, so that a run that
// found no boundary never takes an older hatch for its own.
AcDbObjectId BhatchPattern(const ads_name ss, const wchar_t* pattern, double scale, double angleDegrees) {
  const AcDbObjectId before = NewestEntity();
  acedCommand(RTSTR, L"-bhatch", RTSTR, L"P", RTSTR, pattern, RTREAL, scale, RTREAL, angleDegrees, RTSTR, L"S",
              RTPICKS, ss, RTSTR, L"", RTSTR, L"", 0);
  const AcDbObjectId after = NewestEntity();
  if (after == before) return AcDbObjectId();
  AcDbObjectPointer<AcDbHatch> hatch(after, AcDb::kForRead);
  return hatch.openStatus() == Acad::eOk ? after : AcDbObjectId();
}

AcDbObjectId BhatchSelection(const ads_name ss, const wchar_t* pattern, double scale) {
  const AcDbObjectId hatch = BhatchPattern(ss, pattern, scale, 45.0);
  if (!hatch.isNull()) ArxEntity::Arx_ChangeEntColor(hatch, 3);
  return hatch;
}

AcDbObjectIdArray HatchWithRescale(double scale, const std::function<AcDbObjectIdArray(double)>& pass) {
  AcDbObjectIdArray hatches = pass(scale);
  for (;;) {
    CDocData& data = TarvoSoftData();
    CString prompt;
    prompt.Format(L"\n请输入新填充图案比例<%0.3f>:", data.hatchScale);
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    double typed = 0;
    if (acedGetReal(prompt, &typed) != RTNORM) return hatches;
    data.hatchScale = typed;
    for (const AcDbObjectId& id : hatches) ArxEntity::Arx_EraseEntity(id);
    hatches = pass(typed);
  }
}
