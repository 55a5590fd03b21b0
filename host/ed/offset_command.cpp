// OFFSET: a copy of a curve at a distance on the side of a point, or through
// a point. The copies come from the curve's own getOffsetCurves and go into
// the curve's block with the curve's properties, as the newest entities;
// when a curve cannot be offset to that side nothing is added, so the
// drawing's last entity tells a caller whether the offset was made.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "db/curve.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "ed/sysvars.h"

namespace korvel {
namespace {

using Curves = std::vector<std::unique_ptr<AcDbCurve>>;

Curves offsetCurves(const AcDbCurve& curve, double distance) {
  AcDbVoidPtrArray made;
  Curves out;
  Acad::ErrorStatus es = curve.getOffsetCurves(distance, made);
  for (void* p : made) {
    std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(p));
    if (es != Acad::eOk) continue;
    if (auto* c = AcDbCurve::cast(entity.get())) {
      entity.release();
      out.emplace_back(c);
    }
  }
  return out;
}

// Where the curve passes nearest the point, and the
// curve's direction there.
bool footOf(const AcDbCurve& curve, const AcGePoint3d& p, AcGePoint3d& foot, AcGeVector3d& tangent) {
  if (curve.getClosestPointTo(p, foot) != Acad::eOk) return false;
  double param = 0;
  if (curve.getParamAtPoint(foot, param) != Acad::eOk) return false;
  return curve.getFirstDeriv(param, tangent) == Acad::eOk && !tangent.isZeroLength();
}

// Which side of the curve (in the xy plane) a point lies: +1 left, -1 right, 0 on it.
int sideOf(const AcGePoint3d& foot, const AcGeVector3d& tangent, const AcGePoint3d& p) {
  AcGeVector3d d = p - foot;
  double cross = tangent.x * d.y - tangent.y * d.x;
  double scale = tangent.length() * std::max(d.length(), 1.0);
  if (std::fabs(cross) <= 1e-10 * scale) return 0;
  return cross > 0 ? 1 : -1;
}

double distanceTo(const Curves& curves, const AcGePoint3d& p) {
  double best = std::numeric_limits<double>::infinity();
  for (const auto& c : curves) {
    AcGePoint3d q;
    if (c->getClosestPointTo(p, q) == Acad::eOk) best = std::min(best, std::hypot(q.x - p.x, q.y - p.y));
  }
  return best;
}

// The offset copies at `distance` on the side of `side` (world): of the
// copies at +distance and -distance, those lying on the same side of the
// curve as the point.
Curves offsetTowards(const AcDbCurve& curve, double distance, const AcGePoint3d& side) {
  Curves plus = offsetCurves(curve, distance), minus = offsetCurves(curve, -distance);
  AcGePoint3d foot;
  AcGeVector3d tangent;
  if (footOf(curve, side, foot, tangent)) {
    int wanted = sideOf(foot, tangent, side);
    auto sideOfCopies = [&](const Curves& copies) {
      for (const auto& c : copies) {
        AcGePoint3d q;
        if (c->getClosestPointTo(foot, q) == Acad::eOk) return sideOf(foot, tangent, q);
      }
      return 0;
    };
    if (wanted != 0) {
      int plusSide = sideOfCopies(plus), minusSide = sideOfCopies(minus);
      if (plusSide == wanted) return plus;
      if (minusSide == wanted) return minus;
      if (plusSide == -wanted || minusSide == -wanted) return {};
    }
  }
  // A point on the curve, or copies that cannot tell: the nearer copies.
  return distanceTo(plus, side) <= distanceTo(minus, side) ? std::move(plus) : std::move(minus);
}

// Adds the copies beside the curve; the ids of those added.
std::vector<AcDbObjectId> addCopies(Curves copies, const AcDbCurve& source) {
  std::vector<AcDbObjectId> ids;
  for (auto& c : copies) {
    c->setPropertiesFrom(&source);
    AcDbObjectId id = appendEntity(c.release(), source.blockId(), false);
    if (id.isValid()) ids.push_back(id);
  }
  return ids;
}

// Asks for the object to offset; false at the end (Enter, Exit or cancel).
// `undo` is set for the Undo keyword.
bool pickObject(AcDbObjectId& id, bool& undo) {
  undo = false;
  for (;;) {
    acedInitGet(0, L"Exit Undo");
    ads_name name;
    ads_point at;
    int status = acedEntSel(L"\n选择要偏移的对象，或 [退出(E)/放弃(U)] <退出>: ", name, at);
    if (status == RTKWORD) {
      if (lastKeyword() == L"Exit") return false;
      undo = true;
      return true;
    }
    if (status == RTNORM && acdbGetObjectId(id, name) == Acad::eOk) return true;
    if (status == RTCAN || sysVarShort(L"ERRNO") == 52 || CommandLine::instance().ended()) return false;
    commandMessage(L"\n未选择对象。");
  }
}

std::wstring distanceText(double d) {
  if (d < 0) return L"通过";
  wchar_t text[64];
  std::swprintf(text, 64, L"%.4f", d);
  return text;
}

void offsetCommand() {
  double saved = sysVarReal(L"OFFSETDIST");
  commandMessage(L"\n当前设置: 删除源=否  图层=源  OFFSETGAPTYPE=0");
  acedInitGet(RSG_NOZERO | RSG_NONEG, L"Through");
  std::wstring prompt = L"\n指定偏移距离或 [通过(T)] <" + distanceText(saved) + L">: ";
  double distance = saved;
  int status = acedGetDist(nullptr, prompt.c_str(), &distance);
  if (status == RTKWORD) distance = -1.0;
  else if (status == RTNONE) distance = saved;
  else if (status != RTNORM) return;
  SysVarValue v;
  v.type = VarType::kReal;
  v.realValue = distance;
  setSysVarInternal(L"OFFSETDIST", v);
  bool through = distance < 0;

  for (;;) {
    AcDbObjectId id;
    bool undo = false;
    if (!pickObject(id, undo)) return;
    if (undo) {
      undoSteps(1);
      continue;
    }
    AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
    if (!curve) {
      commandMessage(L"\n无法偏移该对象。");
      continue;
    }
    ads_point at;
    status = acedGetPoint(nullptr, through ? L"\n指定通过点: " : L"\n指定要偏移的那一侧上的点: ", at);
    if (status != RTNORM) return;
    AcGePoint3d side = ucsToWorld(at);
    double d = distance;
    if (through) {
      AcGePoint3d foot;
      if (curve->getClosestPointTo(side, foot) != Acad::eOk) continue;
      d = std::hypot(side.x - foot.x, side.y - foot.y);
    }
    Curves copies = d > 0 ? offsetTowards(*curve, d, side) : Curves{};
    if (copies.empty()) {
      commandMessage(L"\n无法偏移该对象。");
      continue;
    }
    UndoStep step;
    addCopies(std::move(copies), *curve);
  }
}

}  // namespace

void registerOffsetCommand(CommandLine& line) { line.registerHostCommand(L"OFFSET", offsetCommand); }

}  // namespace korvel
