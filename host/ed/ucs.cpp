#include "ed/ucs.h"

#include <cmath>
#include <cwchar>
#include <optional>
#include <vector>

#include "db/database.h"
#include "db/open.h"
#include "db/ucs.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"
#include "ed/prompts.h"
#include "ed/sysvars.h"

namespace korvel {
namespace {

SysVarValue point3d(const AcGePoint3d& p) {
  SysVarValue v;
  v.type = VarType::kPoint3d;
  v.pointValue = p;
  return v;
}

AcGeMatrix3d ucsMatrix() {
  AcGePoint3d o = sysVarPoint(L"UCSORG");
  AcGeVector3d x = sysVarPoint(L"UCSXDIR").asVector();
  AcGeVector3d y = sysVarPoint(L"UCSYDIR").asVector();
  return AcGeMatrix3d().setCoordSystem(o, x, y, x.crossProduct(y));
}

void setUcs(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y) {
  setSysVarInternal(L"UCSORG", point3d(origin));
  setSysVarInternal(L"UCSXDIR", point3d(AcGePoint3d(x.x, x.y, x.z)));
  setSysVarInternal(L"UCSYDIR", point3d(AcGePoint3d(y.x, y.y, y.z)));
}

// The display system: its z axis the view direction, its origin the target,
// its x axis that of the view plane turned by the view twist.
AcGeMatrix3d displayToWorld() {
  AcGeMatrix3d ucs = ucsMatrix();
  AcGeVector3d dir = sysVarPoint(L"VIEWDIR").asVector();
  dir.transformBy(ucs);
  if (dir.length() == 0) dir = AcGeVector3d(0, 0, 1);
  AcGePoint3d target = sysVarPoint(L"TARGET");
  target.transformBy(ucs);
  AcGeMatrix3d plane = AcGeMatrix3d().setToPlaneToWorld(dir.normal());
  AcGeMatrix3d twist = AcGeMatrix3d::rotation(-sysVarReal(L"VIEWTWIST"), AcGeVector3d(0, 0, 1));
  return AcGeMatrix3d::translation(target.asVector()) * plane * twist;
}

// The transform from a named system to the world, or none.
std::optional<AcGeMatrix3d> toWorld(const resbuf* rb) {
  if (!rb) return std::nullopt;
  if (rb->restype == RT3DPOINT) {
    AcGeVector3d n(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
    if (n.length() == 0) return std::nullopt;
    return AcGeMatrix3d().setToPlaneToWorld(n.normal());
  }
  if (rb->restype != RTSHORT) return std::nullopt;
  switch (rb->resval.rint) {
    case 0:
      return AcGeMatrix3d();
    case 1:
      return ucsMatrix();
    case 2:
      return displayToWorld();
    default:
      return std::nullopt;
  }
}

// The current UCS and its name (the record of a named UCS, null otherwise).
struct UcsState {
  AcGeMatrix3d toWorld;
  AcDbObjectId name;
};

std::vector<UcsState>& previousUcs() {
  static std::vector<UcsState> stack;
  return stack;
}

AcDbObjectId currentName() {
  AcDbDatabase* db = workingDb();
  return db ? db->ucsname() : AcDbObjectId();
}

void setCurrent(const UcsState& state) {
  acedSetCurrentUCS(state.toWorld);
  AcDbDatabase* db = workingDb();
  if (db) db->setUcsname(state.name);
  std::wstring name;
  if (AcDbObjectPointer<AcDbUCSTableRecord> record(state.name, AcDb::kForRead); record) {
    const ACHAR* text = nullptr;
    if (record->getName(text) == Acad::eOk && text) name = text;
  }
  SysVarValue v;
  v.type = VarType::kString;
  v.stringValue = name;
  setSysVarInternal(L"UCSNAME", v);
}

void changeUcs(const UcsState& state) {
  previousUcs().push_back(UcsState{ucsMatrix(), currentName()});
  setCurrent(state);
}

std::optional<UcsState> stateOf(AcDbObjectId id) {
  AcDbObjectPointer<AcDbUCSTableRecord> record(id, AcDb::kForRead);
  if (!record) return std::nullopt;
  AcGeVector3d x = record->xAxis(), y = record->yAxis();
  if (x.isZeroLength() || y.isZeroLength()) return std::nullopt;
  return UcsState{AcGeMatrix3d().setCoordSystem(record->origin(), x.normal(), y.normal(), x.crossProduct(y).normal()), id};
}

// A UCS name typed by the user, looked up in the drawing's UCS table.
std::optional<AcDbObjectId> askName(const wchar_t* prompt, std::wstring& typed) {
  ACHAR name[256];
  if (acedGetString(0, prompt, name, 256) != RTNORM || name[0] == 0) return std::nullopt;
  typed = name;
  AcDbObjectId id;
  AcDbDatabase* db = workingDb();
  AcDbUCSTable* table = nullptr;
  if (db && db->getUCSTable(table, AcDb::kForRead) == Acad::eOk) {
    table->getAt(name, id);
    table->close();
  }
  return id;
}

void restoreNamed() {
  std::wstring typed;
  auto id = askName(L"\n输入要恢复的 UCS 名称: ", typed);
  if (!id) return;
  if (auto state = id->isNull() ? std::nullopt : stateOf(*id)) return changeUcs(*state);
  commandMessage(L"\n找不到 UCS \"" + typed + L"\"。");
}

void saveNamed() {
  std::wstring typed;
  auto id = askName(L"\n输入保存当前 UCS 的名称: ", typed);
  if (!id) return;
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  ucsMatrix().getCoordSystem(origin, x, y, z);
  if (!id->isNull()) {
    acedInitGet(0, L"Yes No");
    ACHAR kw[8];
    int status = acedGetKword((L"\nUCS \"" + typed + L"\" 已存在。是否替换? [是(Y)/否(N)] <否>: ").c_str(), kw, 8);
    if (status != RTNORM || std::wstring(kw) != L"Yes") return;
    AcDbObjectPointer<AcDbUCSTableRecord> record(*id, AcDb::kForWrite);
    if (!record) return;
    record->setOrigin(origin);
    record->setXAxis(x);
    record->setYAxis(y);
  } else {
    AcDbUCSTable* table = nullptr;
    AcDbDatabase* db = workingDb();
    if (!db || db->getUCSTable(table, AcDb::kForWrite) != Acad::eOk) return;
    auto* record = new AcDbUCSTableRecord();
    record->setOrigin(origin);
    record->setXAxis(x);
    record->setYAxis(y);
    AcDbObjectId added;
    if (record->setName(typed.c_str()) != Acad::eOk || table->add(added, record) != Acad::eOk) {
      delete record;
      table->close();
      commandMessage(L"\n无效的 UCS 名称。");
      return;
    }
    record->close();
    table->close();
    id = added;
  }
  setCurrent(UcsState{ucsMatrix(), *id});
}

// Applies the current UCS to the viewport: the one viewport shows it
// already, but a named UCS whose record has changed since it was made
// current takes the record's axes again.
void applyCurrent() {
  acedInitGet(0, L"All");
  ads_point pick;
  int status = acedGetPoint(nullptr, L"\n选择要应用当前 UCS 的视口或 [所有(A)] <当前>: ", pick);
  if (status == RTCAN) return;
  if (auto state = stateOf(currentName())) setCurrent(*state);
}

void ucsCommand() {
  acedInitGet(0, L"World Origin Previous Restore Save Apply");
  ACHAR kw[32];
  int status = acedGetKword(
      L"\n输入选项 [原点(O)/上一个(P)/恢复(R)/保存(S)/应用(A)/世界(W)] <世界>: ", kw, 32);
  if (status == RTNONE) std::wcscpy(kw, L"World");
  else if (status != RTNORM) return;
  std::wstring option = kw;
  if (option == L"World") return changeUcs(UcsState{AcGeMatrix3d(), AcDbObjectId()});
  if (option == L"Restore") return restoreNamed();
  if (option == L"Save") return saveNamed();
  if (option == L"Apply") return applyCurrent();
  if (option == L"Previous") {
    if (previousUcs().empty()) return;
    setCurrent(previousUcs().back());
    previousUcs().pop_back();
    return;
  }
  ads_point o;
  if (acedGetPoint(nullptr, L"\n指定新原点 <0,0,0>: ", o) != RTNORM) return;
  AcGeMatrix3d m = ucsMatrix();
  AcGePoint3d origin(o[0], o[1], o[2]);
  origin.transformBy(m);
  AcGePoint3d oldOrigin;
  AcGeVector3d x, y, z;
  m.getCoordSystem(oldOrigin, x, y, z);
  changeUcs(UcsState{AcGeMatrix3d().setCoordSystem(origin, x, y, z), AcDbObjectId()});
}

}  // namespace

void registerUcsCommands(CommandLine& line) { line.registerHostCommand(L"UCS", ucsCommand); }

}  // namespace korvel

bool acedGetCurrentUCS(AcGeMatrix3d& mat) {
  mat = korvel::ucsMatrix();
  return true;
}

bool acedSetCurrentUCS(const AcGeMatrix3d& mat) {
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  mat.getCoordSystem(origin, x, y, z);
  if (x.length() == 0 || y.length() == 0 || std::fabs(x.normal().dotProduct(y.normal())) > 1e-9) return false;
  korvel::setUcs(origin, x.normal(), y.normal());
  return true;
}

int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result) {
  auto fromWorld = korvel::toWorld(from);
  auto toWorldOfTarget = korvel::toWorld(to);
  if (!fromWorld || !toWorldOfTarget || !pt || !result) return RTERROR;
  AcGeMatrix3d m = toWorldOfTarget->inverse() * *fromWorld;
  if (disp) {
    AcGeVector3d v(pt[0], pt[1], pt[2]);
    v.transformBy(m);
    result[0] = v.x, result[1] = v.y, result[2] = v.z;
  } else {
    AcGePoint3d p(pt[0], pt[1], pt[2]);
    p.transformBy(m);
    result[0] = p.x, result[1] = p.y, result[2] = p.z;
  }
  return RTNORM;
}
