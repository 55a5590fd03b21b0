/*
 * Wraps undo, entity picking and temporary system variables for road commands. The pick loop
 * counts the groups its callback reports, and that count bounds how far its Undo keyword goes
 * back.
 */
#include "roads/model/RoadCommandLine.h"

#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "db/entname.h"
#include "ed/cmdline.h"
#include "ed/prompts.h"
#include "ed/ssget.h"

void RunRoadUndo(const ACHAR* option) {
  SysVarOverride echo(L"CMDECHO", 0);
  acedCommand(RTSTR, L"UNDO", RTSTR, option, 0);
}

void UndoLastOfRun(int& made) {
  if (made == 0) return;
  RunRoadUndo(L"1");
  --made;
}

void RunRoadPickLoop(const ACHAR* prompt, const std::function<bool(AcDbObjectId, const AcGePoint3d&)>& act) {
  int made = 0;
  for (;;) {
    // The keyword setup holds for one input call only, so each pass sets it again.
    acedInitGet(0, L"Undo");
    ads_name name;
    ads_point picked;
    const int status = acedEntSel(prompt, name, picked);
    if (status == RTKWORD) {
      UndoLastOfRun(made);
      continue;
    }
    if (status != RTNORM) return;
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk) continue;
    if (act(id, ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2])))) ++made;
  }
}

SysVarOverride::SysVarOverride(const ACHAR* name, int value) : name_(name) {
  // The old value must be read before the next line overwrites it, since the destructor writes it
  // back.
  ArxSystemVar::Arx_getSysVar(name_, saved_);
  ArxSystemVar::Arx_setSysVar(name_, value);
}

SysVarOverride::~SysVarOverride() { ArxSystemVar::Arx_setSysVar(name_, saved_); }
