/*
 * Runs host commands and wraps the bookkeeping around them. Because a command does not hand back
 * what it made, BhatchPattern compares the newest entity before and after the call;
 * PlotSelectionSet holds the boundaries for as long as the command needs them.
 */
#include "plots/plot_command_line.h"

#include "db/database.h"
#include "db/entname.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "pellmark/app_xdata.h"
#include "rx/resbuf.h"

void RunPlotUndo(const ACHAR* option) {
  PlotSysVar echo(L"CMDECHO", 0);
  acedCommand(RTSTR, L"UNDO", RTSTR, option, 0);
}

AcDbObjectId NewestEntity() {
  ads_name name;
  AcDbObjectId id;
  if (acdbEntLast(name) == RTNORM) acdbGetObjectId(id, name);
  return id;
}

AcDbObjectId BhatchPattern(const AcArray<AcDbObjectId>& boundaries, const CString& pattern, double scale,
                           double angle) {
  PlotSelectionSet set(boundaries);
  PlotSysVar echo(L"CMDECHO", 0);
  const AcDbObjectId before = NewestEntity();
  // The angle is converted because the command line reads degrees: 0.7853982 radians is passed as
  // about 45.
  acedCommand(RTSTR, L"-bhatch", RTSTR, L"P", RTSTR, static_cast<const wchar_t*>(pattern), RTREAL, scale, RTREAL,
              angle * kDegreesPerRadian, RTSTR, L"S", RTPICKS, set.get(), RTSTR, L"", RTSTR, L"", 0);
  const AcDbObjectId after = NewestEntity();
  // An unchanged newest entity means nothing was appended, so an older hatch is not returned as
  // the new one.
  if (after.isNull() || after == before) return AcDbObjectId();
  AcDbObjectPointer<AcDbHatch> hatch(after, AcDb::kForRead);
  return hatch.openStatus() == Acad::eOk ? after : AcDbObjectId();
}

PlotSelectionSet::PlotSelectionSet(const AcArray<AcDbObjectId>& ids) {
  // Creates the empty set that the loop adds to; ids without an entity name are skipped.
  acedSSAdd(nullptr, nullptr, set_);
  for (int k = 0; k < ids.length(); ++k) {
    ads_name name;
    if (acdbGetAdsName(name, ids[k]) == Acad::eOk) acedSSAdd(name, set_, set_);
  }
}

PlotSelectionSet::~PlotSelectionSet() { acedSSFree(set_); }

int SetModuleMark(AcDbObjectId id, const ACHAR* app, const ACHAR* key) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
  if (entity.openStatus() != Acad::eOk) return 0;
  ArxDbgAppXdataX record(app, acdbHostApplicationServices()->workingDatabase());
  record.setString(key, L"tarvoPlot");
  return record.setXdata(entity.object()) == Acad::eOk ? 1 : 0;
}
