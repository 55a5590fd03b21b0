// INSERT: a reference to a block of the drawing, asked for by name, then
// the insertion point, the X and Y scales and the rotation. Values that
// acedCommand does not give (or gives as a pause) are asked of the user.
// The block's variable attributes come with their default values.
#include <cmath>
#include <string>

#include "db/attdef.h"
#include "db/attribute.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"
#include "ed/prompts.h"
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
    attribute->setAttributeFromBlock(def.object(), transform);
    if (ref.appendAttribute(attribute) != Acad::eOk) delete attribute;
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
  acedInitGet(RSG_NOZERO, nullptr);
  double xScale = 1.0;
  int status = acedGetReal(L"\n输入 X 比例因子 <1>: ", &xScale);
  if (status == RTNONE) xScale = 1.0;
  else if (status != RTNORM) return;
  acedInitGet(RSG_NOZERO, nullptr);
  double yScale = xScale;
  status = acedGetReal(L"\n输入 Y 比例因子或 <使用 X 比例因子>: ", &yScale);
  if (status == RTNONE) yScale = xScale;
  else if (status != RTNORM) return;
  double rotation = 0.0;
  status = acedGetAngle(at, L"\n指定旋转角度 <0>: ", &rotation);
  if (status == RTNONE) rotation = 0.0;
  else if (status != RTNORM) return;

  auto* ref = new AcDbBlockReference(ucsToWorld(at), block);
  ref->setScaleFactors(AcGeScale3d(xScale, yScale, xScale));
  ref->setRotation(rotation + ucsAngle());
  AcDbObjectId id = appendEntity(ref);
  AcDbObjectPointer<AcDbBlockReference> added(id, AcDb::kForWrite);
  if (added) addAttributes(*added, block);
}

}  // namespace

void registerInsertCommand(CommandLine& line) {
  line.registerHostCommand(L"INSERT", insertCommand);
  line.registerHostCommand(L"-INSERT", insertCommand);
}

}  // namespace korvel
