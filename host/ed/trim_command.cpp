// TRIM: cuts the picked part of a curve away at the cutting edges. The part
// that goes is the one between the intersections with the edges that
// enclose the pick point; what remains keeps the curve's id, handle and
// records (a closed curve that opens, or a circle that becomes an arc,
// changes class but not id), and a second remaining part becomes a new
// entity with the same properties and records. Intersections come from the
// curves' own intersectWith (a search that stopped at its bound of work, as
// one through a very large block may, gives those it found, and a line says
// so) and the pieces from their getSplitCurves.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/curve.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "ed/selworld.h"
#include "ed/ssget.h"
#include "ed/sysvars.h"

namespace korvel {
namespace {

// The cutting edges: the user's selection, or, when Enter selects nothing,
// every entity of the drawing.
std::optional<std::vector<AcDbObjectId>> cuttingEdges() {
  commandMessage(L"\n当前设置:投影=UCS，边=无\n选择剪切边...");
  ads_name ss;
  int status = acedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
  if (status == RTCAN) return std::nullopt;
  if (status != RTNORM && acedSSGet(L"X", nullptr, nullptr, nullptr, ss) != RTNORM) return std::vector<AcDbObjectId>{};
  std::vector<AcDbObjectId> ids = selectionSetIds(ss);
  acedSSFree(ss);
  return ids;
}

// Says that the search for where an edge crosses the curve stopped short: a
// block reference that shows more than a search takes (see
// AcDbBlockReference::intersectWith), whose crossings found are used.
void tellSearchStopped(const AcDbEntity& edge) {
  ACHAR handle[17];
  edge.handle().getIntoAsciiBuffer(handle);
  commandMessage(L"\n剪切边 " + std::wstring(handle) + L" 所示对象过多，交点搜索中途停止，只按已找到的交点修剪。");
}

// Parameters on the curve where the edges cross it, sorted.
std::vector<double> cutParams(const AcDbCurve& curve, AcDbObjectId self, const std::vector<AcDbObjectId>& edges) {
  std::vector<double> params;
  for (AcDbObjectId edgeId : edges) {
    if (edgeId == self) continue;
    AcDbObjectPointer<AcDbEntity> edge(edgeId, AcDb::kForRead);
    if (!edge) continue;
    AcGePoint3dArray points;
    const Acad::ErrorStatus es = curve.intersectWith(edge.object(), AcDb::kOnBothOperands, points);
    if (es == Acad::eOutOfRange) tellSearchStopped(*edge);
    if (es != Acad::eOk && es != Acad::eOutOfRange) continue;
    for (const AcGePoint3d& p : points) {
      double t = 0;
      if (curve.getParamAtPoint(p, t) == Acad::eOk) params.push_back(t);
    }
  }
  std::sort(params.begin(), params.end());
  params.erase(std::unique(params.begin(), params.end(), [](double a, double b) { return b - a < 1e-9; }), params.end());
  return params;
}

// The cuts that enclose the pick parameter: the nearest before and after
// it (round through the start on a closed curve); none when no edge
// bounds the part.
std::vector<double> enclosingCuts(const AcDbCurve& curve, const std::vector<double>& params, double pick) {
  auto after = std::upper_bound(params.begin(), params.end(), pick);
  std::optional<double> before, next;
  if (after != params.begin()) before = *(after - 1);
  if (after != params.end()) next = *after;
  if (curve.isClosed()) {
    if (params.size() < 2) return {};
    if (!before) before = params.back();
    if (!next) next = params.front();
    return {std::min(*before, *next), std::max(*before, *next)};
  }
  double start = 0, end = 0;
  curve.getStartParam(start);
  curve.getEndParam(end);
  std::vector<double> cuts;
  if (before && *before > start + 1e-9) cuts.push_back(*before);
  if (next && *next < end - 1e-9) cuts.push_back(*next);
  return cuts;
}

double lengthOf(const AcDbCurve& c) {
  double end = 0, len = 0;
  if (c.getEndParam(end) != Acad::eOk || c.getDistAtParam(end, len) != Acad::eOk) return 0;
  return len;
}

// Trims the curve at the pick point; false when no edge bounds the part.
bool trimAt(AcDbObjectId id, const AcGePoint3d& pick, std::vector<AcDbObjectId>& edges) {
  AcDbCurve* curve = nullptr;
  if (acdbOpenObject(curve, id, AcDb::kForRead) != Acad::eOk) return false;
  std::unique_ptr<AcDbCurve, void (*)(AcDbCurve*)> open(curve, [](AcDbCurve* c) { c->close(); });
  AcGePoint3d onCurve;
  double pickParam = 0;
  if (curve->getClosestPointTo(pick, onCurve) != Acad::eOk ||
      curve->getParamAtPoint(onCurve, pickParam) != Acad::eOk)
    return false;
  std::vector<double> cuts = enclosingCuts(*curve, cutParams(*curve, id, edges), pickParam);
  if (cuts.empty()) return false;
  AcGeDoubleArray at;
  for (double t : cuts) at.append(t);
  AcDbVoidPtrArray made;
  Acad::ErrorStatus es = curve->getSplitCurves(at, made);
  std::vector<std::unique_ptr<AcDbCurve>> pieces;
  for (void* p : made) pieces.emplace_back(static_cast<AcDbCurve*>(p));
  if (es != Acad::eOk || pieces.size() < 2) return false;
  // The piece nearest the pick goes, and so do pieces of no length.
  size_t cut = 0;
  double nearest = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < pieces.size(); ++i) {
    AcGePoint3d q;
    if (pieces[i]->getClosestPointTo(onCurve, q) != Acad::eOk) continue;
    if (double d = q.distanceTo(onCurve); d < nearest) nearest = d, cut = i;
  }
  std::vector<std::unique_ptr<AcDbCurve>> kept;
  for (size_t i = 0; i < pieces.size(); ++i)
    if (i != cut && lengthOf(*pieces[i]) > 1e-9) kept.push_back(std::move(pieces[i]));

  UndoStep step;
  if (curve->upgradeOpen() != Acad::eOk) return false;
  bool isEdge = std::find(edges.begin(), edges.end(), id) != edges.end();
  if (kept.empty()) {
    curve->erase();
    return true;
  }
  // The first piece takes the curve's place before any other piece is
  // added, so a failed hand-over leaves the drawing as it was.
  AcDbCurve* first = kept.front().release();
  first->setPropertiesFrom(curve);
  if (curve->handOverTo(first) != Acad::eOk) {
    delete first;
    return false;
  }
  open.release();
  delete curve;
  resbuf* xdata = first->xData();
  AcDbObjectId block = first->blockId();
  for (size_t i = 1; i < kept.size(); ++i) {
    kept[i]->setPropertiesFrom(first);
    if (xdata) kept[i]->setXData(xdata);
    AcDbObjectId added = appendEntity(kept[i].release(), block, false);
    if (isEdge && added.isValid()) edges.push_back(added);
  }
  if (xdata) acutRelRb(xdata);
  first->close();
  return true;
}

void trimCommand() {
  auto edges = cuttingEdges();
  if (!edges) return;
  for (;;) {
    acedInitGet(0, L"Undo");
    ads_name name;
    ads_point at;
    int status = acedEntSel(L"\n选择要修剪的对象，或 [放弃(U)]: ", name, at);
    if (status == RTKWORD) {
      undoSteps(1);
      continue;
    }
    if (status == RTCAN || CommandLine::instance().ended()) return;
    if (status != RTNORM) {
      if (sysVarShort(L"ERRNO") == 52) return;
      continue;
    }
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk) continue;
    if (!trimAt(id, ucsToWorld(at), *edges)) commandMessage(L"\n对象未与剪切边相交。");
  }
}

}  // namespace

void registerTrimCommand(CommandLine& line) { line.registerHostCommand(L"TRIM", trimCommand); }

}  // namespace korvel
