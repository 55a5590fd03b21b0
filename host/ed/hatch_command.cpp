// HATCH and -BHATCH (BHATCH alike): fills bounded by chosen objects or by the
// regions around picked points, islands left empty (normal style). The hatch
// is associative and keeps the ids of its boundary objects. A pattern comes
// from the pattern files on the search path: a name that no file defines is
// refused at its prompt, and a pattern too dense for the area (or one gone
// from the files) is refused when the hatch is made, and nothing is made. A
// hatch a script asked for and that is not made ends the script's run.
//
//   HATCH:   pattern name [, scale, angle], objects, Enter.
//   -BHATCH: internal points, or P (pattern name [, scale, angle]) and
//            S (objects, Enter), until Enter.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "db/blocktable.h"
#include "db/entname.h"
#include "db/hatch.h"
#include "db/hatch_evaluation.h"
#include "db/open.h"
#include "db/sortents.h"
#include "ed/boundary_search.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "ed/sysvars.h"
#include "rx/nocase.h"
#include "ui/input_source.h"

namespace korvel {
namespace {

constexpr double kDegrees = 180.0 / AcGe::kPi;

// The fill to make; the last one chosen is remembered in HPNAME, HPSCALE and
// HPANG (radians).
struct Fill {
  std::wstring pattern;
  double scale = 1.0;
  double angle = 0.0;
  bool solid() const { return equalsNoCase(pattern, L"SOLID"); }
};

Fill lastFill() {
  Fill fill;
  fill.pattern = sysVar(L"HPNAME").value_or(SysVarValue{}).stringValue;
  fill.scale = sysVarReal(L"HPSCALE");
  fill.angle = sysVarReal(L"HPANG");
  return fill;
}

void rememberFill(const Fill& fill) {
  SysVarValue value;
  value.type = VarType::kString;
  value.stringValue = fill.pattern;
  setSysVarInternal(L"HPNAME", value);
  value.type = VarType::kReal;
  value.realValue = fill.scale;
  setSysVarInternal(L"HPSCALE", value);
  value.realValue = fill.angle;
  setSysVarInternal(L"HPANG", value);
}

std::wstring patternNotFound(const std::wstring& name) { return L"未找到图案 \"" + name + L"\"。"; }

// The fill a typed pattern name asks for: "S" is the solid fill.
std::wstring typedPattern(const std::wstring& typed) { return equalsNoCase(typed, L"S") ? L"SOLID" : typed; }

// A pattern name that no pattern file holds is refused where it is typed.
std::wstring patternNameCheck(const std::wstring& typed) {
  const Fill fill{typedPattern(typed)};
  gi::HatchPattern pattern;
  if (fill.solid() || gi::findInstalledHatchPattern(fill.pattern, pattern) != Acad::eKeyNotFound) return {};
  return patternNotFound(fill.pattern);
}

// The pattern name, and for a pattern its scale and angle; false on a cancel.
bool askFill(Fill& fill) {
  std::wstring prompt = L"\n输入图案名或 [实体(S)] <" + fill.pattern + L">: ";
  std::wstring typed;
  if (promptString(0, prompt.c_str(), typed, kPromptTextBuffer - 1, patternNameCheck) != RTNORM) return false;
  if (!typed.empty()) fill.pattern = typedPattern(typed);
  if (!fill.solid()) {
    double scale = fill.scale, angle = fill.angle;
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    prompt = L"\n指定图案缩放比例 <" + numberText(fill.scale) + L">: ";
    int status = acedGetReal(prompt.c_str(), &scale);
    if (status != RTNORM && status != RTNONE) return false;
    prompt = L"\n指定图案角度 <" + numberText(fill.angle * kDegrees) + L">: ";
    status = acedGetAngle(nullptr, prompt.c_str(), &angle);
    if (status != RTNORM && status != RTNONE) return false;
    fill.scale = scale;
    fill.angle = angle;
  }
  rememberFill(fill);
  return true;
}

// The objects the user selects; false on a cancel.
bool selectObjects(AcDbObjectIdArray& ids) {
  ads_name ss;
  int status = acedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
  if (status == RTCAN) return false;
  if (status != RTNORM) return true;
  for (const AcDbObjectId& id : selectionSetIds(ss)) ids.append(id);
  acedSSFree(ss);
  return true;
}

void addRegion(const TracedRegion& region, std::vector<TracedLoop>& loops) {
  loops.push_back(region.outer);
  loops.insert(loops.end(), region.islands.begin(), region.islands.end());
}

std::wstring refusal(Acad::ErrorStatus es, const Fill& fill) {
  switch (es) {
    case Acad::eHatchTooDense:
      return L"图案填充间距太密，或短划尺寸太小。";
    case Acad::eKeyNotFound:
      return patternNotFound(fill.pattern);
    default:
      return L"无法创建图案填充。";
  }
}

// A hatch asked for and not made is said, and told to the input source as a
// request that failed: a script's run ends there, as it ends at a pattern
// that no file holds, and a terminal goes on. A module that handed the
// request over through acedCommand finds nothing made, as before, and
// decides for itself.
void refuseHatch(const std::wstring& message) {
  CommandLine& line = CommandLine::instance();
  line.prompt(L"\n" + message);
  if (!line.lastAnswerWasArgument()) korvelInputSource().requestFailed(message);
}

// The hatch goes behind the lowest of its boundary objects in its space's
// draw order, so that the boundary shows over the fill and a pick on both
// takes the boundary.
void placeBehind(AcDbObjectId hatch, AcDbObjectId space, const AcDbObjectIdArray& boundary) {
  AcDbObjectPointer<AcDbBlockTableRecord> block(space, AcDb::kForWrite);
  AcDbSortentsTable* table = nullptr;
  if (block.openStatus() != Acad::eOk || block->getSortentsTable(table, AcDb::kForWrite, true) != Acad::eOk) return;
  AcDbObjectId lowest;
  for (const AcDbObjectId& id : boundary)
    if (id != hatch && id.isValid() && !id.isErased() && (lowest.isNull() || table->drawsBefore(id, lowest)))
      lowest = id;
  if (!lowest.isNull()) table->moveBelow(AcDbObjectIdArray{hatch}, lowest);
  table->close();
}

void makeHatch(const Fill& fill, const std::vector<TracedLoop>& loops) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  if (loops.empty()) return refuseHatch(L"未找到有效的图案填充边界。");
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setDatabaseDefaults(db);
  hatch->setNormal(AcGeVector3d::kZAxis);
  hatch->setElevation(0.0);
  hatch->setAssociative(true);
  if (!fill.solid()) {
    hatch->setPatternScale(fill.scale);
    hatch->setPatternAngle(fill.angle);
  }
  hatch->setPattern(AcDbHatch::kPreDefined, fill.pattern.c_str());
  hatch->setHatchStyle(AcDbHatch::kNormal);
  std::vector<AcGeBoundary::Loop> outlines;
  for (const TracedLoop& loop : loops) outlines.push_back(loop.loop);
  for (size_t i = 0; i < loops.size(); ++i) {
    Adesk::Int32 type = AcGeBoundary::nestingDepth(outlines, i) == 0 ? AcDbHatch::kExternal | AcDbHatch::kOutermost
                                                                     : AcDbHatch::kDefault;
    hatch->appendLoop(type, loops[i].loop.vertices, loops[i].loop.bulges);
  }
  if (Acad::ErrorStatus es = hatch->evaluateHatch(); es != Acad::eOk) return refuseHatch(refusal(es, fill));
  // The boundary objects take the hatch as their reactor, so the hatch must be in the drawing first.
  AcDbObjectPointer<AcDbHatch> made(appendEntity(hatch.release()), AcDb::kForWrite);
  if (made.openStatus() != Acad::eOk) return;
  AcDbObjectIdArray boundary;
  for (size_t i = 0; i < loops.size(); ++i) {
    made->setAssocObjIdsAt(static_cast<int>(i), loops[i].sources);
    boundary.append(loops[i].sources);
  }
  placeBehind(made->objectId(), made->ownerId(), boundary);
}

void hatchCommand() {
  Fill fill = lastFill();
  if (!askFill(fill)) return;
  AcDbObjectIdArray ids;
  if (!selectObjects(ids)) return;
  makeHatch(fill, traceOutlines(ids));
}

void bhatchCommand() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Fill fill = lastFill();
  std::vector<TracedLoop> loops;
  for (;;) {
    acedInitGet(0, L"Properties Select");
    ads_point p;
    int status = acedGetPoint(nullptr, L"\n拾取内部点或 [特性(P)/选择对象(S)]: ", p);
    if (status == RTNONE) break;
    if (status == RTKWORD) {
      AcDbObjectIdArray ids;
      if (lastKeyword() == L"Properties" ? !askFill(fill) : !selectObjects(ids)) return;
      for (TracedLoop& loop : traceOutlines(ids)) loops.push_back(std::move(loop));
      continue;
    }
    if (status != RTNORM) return;
    AcGePoint3d world = ucsToWorld(p);
    if (auto region = traceRegionAround(db, AcGePoint2d(world.x, world.y)))
      addRegion(*region, loops);
    else
      CommandLine::instance().prompt(L"\n未找到有效的图案填充边界。");
  }
  makeHatch(fill, loops);
}

}  // namespace

void registerHatchCommands(CommandLine& line) {
  line.registerHostCommand(L"HATCH", hatchCommand);
  line.registerHostCommand(L"-BHATCH", bhatchCommand);
  line.registerHostCommand(L"BHATCH", bhatchCommand);
}

}  // namespace korvel
