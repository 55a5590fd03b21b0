#include "ed/ucs.h"

#include <cmath>
#include <cwchar>
#include <optional>
#include <vector>

#include "ed/cmdline.h"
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

AcGeMatrix3d ucsToWorld() {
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
  AcGeMatrix3d ucs = ucsToWorld();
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
      return ucsToWorld();
    case 2:
      return displayToWorld();
    default:
      return std::nullopt;
  }
}

std::vector<AcGeMatrix3d>& previousUcs() {
  static std::vector<AcGeMatrix3d> stack;
  return stack;
}

void changeUcs(const AcGeMatrix3d& m) {
  previousUcs().push_back(ucsToWorld());
  acedSetCurrentUCS(m);
}

void ucsCommand() {
  acedInitGet(0, L"World Origin Previous");
  ACHAR kw[32];
  int status = acedGetKword(L"\n输入选项 [原点(O)/上一个(P)/世界(W)] <世界>: ", kw, 32);
  if (status == RTNONE) std::wcscpy(kw, L"World");
  else if (status != RTNORM) return;
  std::wstring option = kw;
  if (option == L"World") return changeUcs(AcGeMatrix3d());
  if (option == L"Previous") {
    if (previousUcs().empty()) return;
    acedSetCurrentUCS(previousUcs().back());
    previousUcs().pop_back();
    return;
  }
  ads_point o;
  if (acedGetPoint(nullptr, L"\n指定新原点 <0,0,0>: ", o) != RTNORM) return;
  AcGeMatrix3d m = ucsToWorld();
  AcGePoint3d origin(o[0], o[1], o[2]);
  origin.transformBy(m);
  AcGePoint3d oldOrigin;
  AcGeVector3d x, y, z;
  m.getCoordSystem(oldOrigin, x, y, z);
  changeUcs(AcGeMatrix3d().setCoordSystem(origin, x, y, z));
}

}  // namespace

void registerUcsCommands(CommandLine& line) { line.registerHostCommand(L"UCS", ucsCommand); }

}  // namespace korvel

bool acedGetCurrentUCS(AcGeMatrix3d& mat) {
  mat = korvel::ucsToWorld();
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
