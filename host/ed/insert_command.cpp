// INSERT: a reference to a block of the drawing, asked for by name, then
// the insertion point, the scales (factors, or a corner of a box) and the
// rotation. Values that acedCommand does not give (or gives as a pause) are
// asked of the user.
// The block's variable attributes come with their default values.
#include <cmath>
#include <memory>
#include <string>

#include "db/attdef.h"
#include "db/attribute.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"
#include "ed/inputparse.h"
#include "ed/prompts.h"
#include "ed/sysvars.h"
#include "ed/ucs.h"

namespace korvel {
namespace {

AcDbObjectId blockNamed(const std::wstring& name) {
  AcDbDatabase* db = workingDb();
  AcDbObjectId id;
  if (!db || name.empty() || name[0] == L'*') return id;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name.c_str(), id);
  table->close();
  return id;
}

void addAttributes(AcDbBlockReference& ref, AcDbObjectId block) {
  AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (!record) return;
  AcGeMatrix3d transform = ref.blockTransform();
  for (const AcDbObjectId& id : record->entityIds()) {
    AcDbObjectPointer<AcDbAttributeDefinition> def(id, AcDb::kForRead);
    if (!def || def->isConstant()) continue;
    auto* attribute = new AcDbAttribute();
    attribute->setPropertiesFrom(def.object());
    if (attribute->setAttributeFromBlock(def.object(), transform) != Acad::eOk ||
        ref.appendAttribute(attribute) != Acad::eOk)
      delete attribute;
  }
}

// The angle of the UCS x axis in the world's xy plane.
double ucsAngle() {
  AcGeMatrix3d ucs;
  acedGetCurrentUCS(ucs);
  AcGePoint3d o;
  AcGeVector3d x, y, z;
  ucs.getCoordSystem(o, x, y, z);
  return std::atan2(x.y, x.x);
}

struct Scales {
  double x = 1.0, y = 1.0, z = 1.0;
};

// A wrong answer to a scale prompt: asked again at the terminal, the end
// of the run in a script (as any prompt does).
bool wrongScale(const std::wstring& answer, const std::wstring& prompt, const std::wstring& message) {
  CommandLine& line = CommandLine::instance();
  commandMessage(L"\n" + message);
  if (line.lastAnswerWasArgument()) {
    // A value acedCommand handed over cancels the command, as at any prompt.
    line.dropArguments();
    line.noteCancel();
    return false;
  }
  if (line.interactive()) return true;
  line.fail(L"输入 \"" + answer + L"\" 不能回答提示 \"" + prompt.substr(1) + L"\": " + message);
  line.noteCancel();
  return false;
}

// The opposite corner of a box from the insertion point gives the X and Y
// scales (Z takes X's); false for a corner in line with the point.
bool scalesFromCorner(const ads_point at, const AcGePoint3d& corner, Scales& scales) {
  double x = corner.x - at[0], y = corner.y - at[1];
  if (x == 0.0 || y == 0.0) return false;
  scales = {x, y, x};
  return true;
}

enum class ScaleAnswer { kValue, kCorner, kKeyword, kNone, kCancel };

// A scale factor, a corner point (typed "x,y" or "@dx,dy") or a keyword.
ScaleAnswer askScale(const ads_point at, const std::wstring& prompt, const ACHAR* keywords, double& value,
                     Scales& corner, std::wstring& keyword) {
  for (;;) {
    acedInitGet(RSG_NOZERO | RSG_OTHER, keywords);
    int status = acedGetReal(prompt.c_str(), &value);
    if (status == RTNORM) return ScaleAnswer::kValue;
    if (status == RTNONE) return ScaleAnswer::kNone;
    if (status != RTKWORD) return ScaleAnswer::kCancel;
    keyword = lastKeyword();
    if (keyword == L"Corner" || keyword == L"XYZ") return ScaleAnswer::kKeyword;
    auto p = parsePoint(keyword, sysVarPoint(L"LASTPOINT"), sysVarReal(L"ELEVATION"));
    if (p && scalesFromCorner(at, *p, corner)) {
      setSysVarPoint(L"LASTPOINT", *p);
      return ScaleAnswer::kCorner;
    }
    if (!wrongScale(keyword, prompt, p ? L"值必须非零。" : L"需要数值、对角点或选项关键字。")) return ScaleAnswer::kCancel;
  }
}

// "Corner": the opposite corner picked with a rubber band from the point.
bool askCorner(const ads_point at, Scales& scales) {
  for (;;) {
    ads_point corner;
    if (acedGetPoint(at, L"\n指定对角点: ", corner) != RTNORM) return false;
    if (scalesFromCorner(at, {corner[0], corner[1], corner[2]}, scales)) return true;
    if (!wrongScale(pointText({corner[0], corner[1], corner[2]}), L"\n指定对角点: ", L"值必须非零。")) return false;
  }
}

// Y or Z after X: a factor, or Enter for X's.
bool askFollowingScale(const ACHAR* prompt, double x, double& value) {
  acedInitGet(RSG_NOZERO, nullptr);
  value = x;
  int status = acedGetReal(prompt, &value);
  if (status == RTNONE) value = x;
  return status == RTNORM || status == RTNONE;
}

// "XYZ": each factor asked in turn; X may still be a corner.
bool askXyzScales(const ads_point at, Scales& scales) {
  double x = 1.0;
  std::wstring keyword;
  switch (askScale(at, L"\n指定 X 比例因子或 [角点(C)] <1>: ", L"Corner", x, scales, keyword)) {
    case ScaleAnswer::kCorner:
      return true;
    case ScaleAnswer::kKeyword:
      return askCorner(at, scales);
    case ScaleAnswer::kNone:
      x = 1.0;
      break;
    case ScaleAnswer::kValue:
      break;
    case ScaleAnswer::kCancel:
      return false;
  }
  scales.x = x;
  return askFollowingScale(L"\n指定 Y 比例因子或 <使用 X 比例因子>: ", x, scales.y) &&
         askFollowingScale(L"\n指定 Z 比例因子或 <使用 X 比例因子>: ", x, scales.z);
}

// The X scale prompt takes a factor, the opposite corner of a box (a point,
// or the keyword Corner and then the point) or XYZ; after a factor the Y
// scale is asked, Z always taking X's.
bool askScales(const ads_point at, Scales& scales) {
  double x = 1.0;
  std::wstring keyword;
  switch (askScale(at, L"\n输入 X 比例因子，指定对角点，或 [角点(C)/XYZ] <1>: ", L"Corner XYZ", x, scales, keyword)) {
    case ScaleAnswer::kCorner:
      return true;
    case ScaleAnswer::kKeyword:
      return keyword == L"Corner" ? askCorner(at, scales) : askXyzScales(at, scales);
    case ScaleAnswer::kNone:
      x = 1.0;
      break;
    case ScaleAnswer::kValue:
      break;
    case ScaleAnswer::kCancel:
      return false;
  }
  scales = {x, x, x};
  return askFollowingScale(L"\n输入 Y 比例因子或 <使用 X 比例因子>: ", x, scales.y);
}

void insertCommand() {
  ACHAR name[256];
  if (acedGetString(1, L"\n输入块名: ", name, 256) != RTNORM) return;
  AcDbObjectId block = blockNamed(name);
  if (block.isNull()) {
    commandMessage(L"\n未找到块 \"" + std::wstring(name) + L"\"。");
    return;
  }
  ads_point at;
  if (acedGetPoint(nullptr, L"\n指定插入点: ", at) != RTNORM) return;
  Scales scales;
  if (!askScales(at, scales)) return;
  double rotation = 0.0;
  int status = acedGetAngle(at, L"\n指定旋转角度 <0>: ", &rotation);
  if (status == RTNONE) rotation = 0.0;
  else if (status != RTNORM) return;

  auto ref = std::make_unique<AcDbBlockReference>(ucsToWorld(at), block);
  // The prompts take no zero factor and no angle that is not a number, so
  // the reference takes both; were one refused, nothing is inserted rather
  // than a reference unscaled.
  if (ref->setScaleFactors(AcGeScale3d(scales.x, scales.y, scales.z)) != Acad::eOk ||
      ref->setRotation(rotation + ucsAngle()) != Acad::eOk)
    return;
  AcDbObjectId id = appendEntity(ref.release());
  AcDbObjectPointer<AcDbBlockReference> added(id, AcDb::kForWrite);
  if (added) addAttributes(*added, block);
}

}  // namespace

void registerInsertCommand(CommandLine& line) {
  line.registerHostCommand(L"INSERT", insertCommand);
  line.registerHostCommand(L"-INSERT", insertCommand);
}

}  // namespace korvel
