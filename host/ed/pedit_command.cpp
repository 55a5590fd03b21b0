// PEDIT: edits a polyline through options until Enter. Fit turns it into a
// fit curve (an arc through each pair of vertices, leaving each vertex
// along the line from its neighbours); a lightweight polyline becomes a 2D
// polyline in place for that, keeping its id, handle and records. Decurve
// takes the fit back; Close and Open close and open it. A polyline on a
// locked layer is left as it is, which a line says.
#include <string>

#include "db/entname.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"
#include "ed/locked_count.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "ed/sysvars.h"

namespace korvel {
namespace {

// Applies one option; false when it does not apply to this polyline.
bool applyOption(AcDbObjectId id, const std::wstring& option) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity) return false;
  if (auto* light = AcDbPolyline::cast(entity.object())) {
    if (option == L"Close" || option == L"Open") return light->setClosed(option == L"Close"), true;
    if (option == L"Decurve") return true;
    if (light->numVerts() < 2) return false;
    AcDb2dPolyline* converted = nullptr;
    if (light->convertTo(converted, true) != Acad::eOk || !converted) return false;
    converted->convertToPolyType(AcDb::k2dFitCurvePoly);
    converted->close();
    return true;
  }
  if (auto* pline = AcDb2dPolyline::cast(entity.object())) {
    if (option == L"Close") return pline->makeClosed(), pline->convertToPolyType(pline->polyType()), true;
    if (option == L"Open") return pline->makeOpen(), pline->convertToPolyType(pline->polyType()), true;
    return pline->convertToPolyType(option == L"Fit" ? AcDb::k2dFitCurvePoly : AcDb::k2dSimplePoly) == Acad::eOk;
  }
  if (auto* pline = AcDb3dPolyline::cast(entity.object())) {
    if (option == L"Close") return pline->makeClosed() == Acad::eOk;
    if (option == L"Open") return pline->makeOpen() == Acad::eOk;
  }
  return false;
}

bool isPolyline(AcDbObjectId id) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  return entity && (AcDbPolyline::cast(entity.object()) || AcDb2dPolyline::cast(entity.object()) ||
                    AcDb3dPolyline::cast(entity.object()));
}

void peditCommand() {
  ads_name name;
  ads_point at;
  if (acedEntSel(L"\n选择多段线: ", name, at) != RTNORM) return;
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return;
  if (!isPolyline(id)) {
    commandMessage(L"\n选定的对象不是多段线。");
    return;
  }
  if (AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead); entity && korvel::writeLockedOut(entity.object())) {
    korvelRefuseLocked(1);
    return;
  }
  AcDbDatabase* db = workingDb();
  for (;;) {
    acedInitGet(0, L"Close Open Fit Decurve Undo");
    ACHAR kw[32];
    int status = acedGetKword(L"\n输入选项 [闭合(C)/打开(O)/拟合(F)/非曲线化(D)/放弃(U)]: ", kw, 32);
    if (status != RTNORM) return;
    std::wstring option = kw;
    if (option == L"Undo") {
      undoSteps(1);
      continue;
    }
    bool applied = false;
    int steps = db ? db->undoGroupCount() : 0;
    {
      UndoStep step;
      applied = applyOption(id, option);
    }
    // An option that did not apply leaves no step for Undo to meet.
    if (!applied) {
      if (db && db->undoGroupCount() > steps) db->undoLastGroup();
      commandMessage(L"\n该选项不适用于此多段线。");
    }
  }
}

}  // namespace

void registerPeditCommand(CommandLine& line) { line.registerHostCommand(L"PEDIT", peditCommand); }

}  // namespace korvel
