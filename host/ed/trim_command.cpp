// TRIM: cuts the picked part of a curve away at the cutting edges. The part
// that goes is the one between the intersections with the edges that
// enclose the pick point; what remains keeps the curve's id, handle and
// records (a closed curve that opens, or a circle that becomes an arc,
// changes class but not id), and a second remaining part becomes a new
// entity with the same properties and records. Intersections come from the
// curves' own intersectWith and the pieces from their getSplitCurves. A
// search that stopped at its bound of work, as one through a very large
// block may, is searched again from the pick outwards, so that the
// crossings nearest the pick are found first; where even those are past the
// bound, the curve is left whole. A line says either. A curve on a locked
// layer is left whole with the line that says so.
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
#include "ed/locked_count.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "ed/selworld.h"
#include "ed/ssget.h"
#include "ed/sysvars.h"
#include "ui/input_source.h"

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

// The handle of an edge, as the lines about its search name it.
std::wstring handleOf(const AcDbEntity& edge) {
  ACHAR handle[17];
  edge.handle().getIntoAsciiBuffer(handle);
  return handle;
}

// Says that the search for where an edge crosses the curve stopped short: a
// block reference that shows more than a search takes (see
// AcDbBlockReference::intersectWith), whose crossings nearest the pick,
// found by a search from the pick, are used.
void tellSearchStopped(const AcDbEntity& edge) {
  commandMessage(L"\n剪切边 " + handleOf(edge) + L" 所示对象过多，交点搜索中途停止，只按已找到的交点修剪。");
}

// Says that the curve is left whole: even the search from the pick stopped
// before the crossings on either side of it were found. A trim asked for and
// not done is told to the input source as a request that failed: a script's
// run ends there, and a terminal goes on. A module that handed the request
// over through acedCommand finds the curve whole and decides for itself.
void tellLeftWhole(const AcDbEntity& edge) {
  const std::wstring message =
      L"剪切边 " + handleOf(edge) + L" 所示对象过多，交点搜索中途停止，未找到所选之处两侧的交点，对象保持完整。";
  CommandLine& line = CommandLine::instance();
  line.prompt(L"\n" + message);
  if (!line.lastAnswerWasArgument()) korvelInputSource().requestFailed(message);
}

// Adds the parameters on the curve of the points.
void addParams(const AcDbCurve& curve, const AcGePoint3dArray& points, std::vector<double>& params) {
  for (const AcGePoint3d& p : points) {
    double t = 0;
    if (curve.getParamAtPoint(p, t) == Acad::eOk) params.push_back(t);
  }
}

// Parameters on the curve where the edges cross it, in no order; the edges
// whose searches stopped at their bound of work go to `stopped` (the
// crossings those searches found are among the parameters).
std::vector<double> cutParams(const AcDbCurve& curve, AcDbObjectId self, const std::vector<AcDbObjectId>& edges,
                              std::vector<AcDbObjectId>& stopped) {
  std::vector<double> params;
  for (AcDbObjectId edgeId : edges) {
    if (edgeId == self) continue;
    AcDbObjectPointer<AcDbEntity> edge(edgeId, AcDb::kForRead);
    if (!edge) continue;
    AcGePoint3dArray points;
    const Acad::ErrorStatus es = curve.intersectWith(edge.object(), AcDb::kOnBothOperands, points);
    if (es == Acad::eOutOfRange) stopped.push_back(edgeId);
    if (es == Acad::eOk || es == Acad::eOutOfRange) addParams(curve, points, params);
  }
  return params;
}

// The index of the piece nearest the point.
size_t nearestPiece(const std::vector<std::unique_ptr<AcDbCurve>>& pieces, const AcGePoint3d& point) {
  size_t nearest = 0;
  double distance = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < pieces.size(); ++i) {
    AcGePoint3d q;
    if (pieces[i]->getClosestPointTo(point, q) != Acad::eOk) continue;
    if (double d = q.distanceTo(point); d < distance) distance = d, nearest = i;
  }
  return nearest;
}

// The curve cut at the parameters (each where the curve has one), in pieces.
std::vector<std::unique_ptr<AcDbCurve>> splitAt(const AcDbCurve& curve, std::vector<double> params) {
  // Some curves take their cuts in order only.
  std::sort(params.begin(), params.end());
  AcGeDoubleArray at;
  for (double t : params) at.append(t);
  AcDbVoidPtrArray made;
  const Acad::ErrorStatus es = curve.getSplitCurves(at, made);
  std::vector<std::unique_ptr<AcDbCurve>> pieces;
  for (void* p : made) pieces.emplace_back(static_cast<AcDbCurve*>(p));
  if (es != Acad::eOk) pieces.clear();
  return pieces;
}

// The parameters of a curve as a search from the pick sees them: how far
// along them a parameter lies from the pick, after it and before it (round
// through the start on a closed curve; infinitely far on the other side of
// an open curve's pick), and the parameter at a distance from the pick
// (after it when positive), taken round into the range on a closed curve.
struct AlongCurve {
  double start, end, pick;
  bool closed;
  double period() const { return end - start; }
  double after(double t) const { return t > pick ? t - pick : closed ? t - pick + period() : HUGE_VAL; }
  double before(double t) const { return t <= pick ? pick - t : closed ? pick - t + period() : HUGE_VAL; }
  double at(double offset) const {
    const double t = pick + offset;
    if (!closed) return t;
    return t < start ? t + period() : t >= end ? t - period() : t;
  }
};

// Where `edge` crosses the part of the curve from the pick to `offset` from
// it, added to `found`; false when the search stopped at its bound of work.
bool crossingsOnPart(const AcDbCurve& curve, const AlongCurve& along, double offset, const AcDbEntity& edge,
                     std::vector<double>& found) {
  std::vector<double> ends;
  for (double t : {along.pick, along.at(offset)})
    if (along.closed || (t > along.start && t < along.end)) ends.push_back(t);
  const std::vector<std::unique_ptr<AcDbCurve>> parts = splitAt(curve, ends);
  AcGePoint3d middle;
  if (parts.empty() || curve.getPointAtParam(along.at(offset / 2), middle) != Acad::eOk) return false;
  AcGePoint3dArray points;
  if (parts[nearestPiece(parts, middle)]->intersectWith(&edge, AcDb::kOnBothOperands, points) != Acad::eOk)
    return false;
  addParams(curve, points, found);
  return true;
}

// The crossing of `edge` nearest the pick on one side of it (`sign` 1 after
// it, -1 before it), no further than `reach`: searched through parts of the
// curve from the pick, from the least part outwards, each twice as long as
// the one before, and where a part's search stopped at its bound of work,
// through parts between the longest searched clear of crossings and it. The
// crossings of the part that holds it join `params`; true too when none lies
// within `reach`, false when the search of every part long enough to hold
// it stopped (down to the least part's length).
bool searchSide(const AcDbCurve& curve, const AlongCurve& along, int sign, double reach, const AcDbEntity& edge,
                std::vector<double>& params) {
  constexpr double kLeastShare = 1.0 / (1 << 20);
  const double least = along.period() * kLeastShare;
  const auto distance = [&](double t) { return sign > 0 ? along.after(t) : along.before(t); };
  double clear = 0, stopped = HUGE_VAL;
  for (double length = least; clear < reach;) {
    const double offset = std::min(length, reach);
    std::vector<double> found;
    if (!crossingsOnPart(curve, along, sign * offset, edge, found)) {
      stopped = offset;
      if (stopped - clear <= least) return false;
    } else if (std::any_of(found.begin(), found.end(), [&](double t) { return distance(t) <= offset; })) {
      params.insert(params.end(), found.begin(), found.end());
      return true;
    } else {
      clear = offset;
    }
    length = std::isinf(stopped) ? 2 * offset : (clear + stopped) / 2;
  }
  return true;
}

// Where one edge, whose search through the whole curve stopped at its bound
// of work, crosses the curve nearest the pick on either side, searched from
// the pick outwards (see searchSide) no further than a crossing of `params`
// (those known of the other edges), the end of an open curve, or round a
// closed one; the crossings found join `params`. False when the search
// stopped before they were known.
bool searchFromPick(const AcDbCurve& curve, double pick, const AcDbEntity& edge, std::vector<double>& params) {
  double start = 0, end = 0;
  if (curve.getStartParam(start) != Acad::eOk || curve.getEndParam(end) != Acad::eOk || !(end > start)) return false;
  const AlongCurve along{start, end, pick, curve.isClosed()};
  double reachAfter = along.closed ? along.period() : end - pick;
  double reachBefore = along.closed ? along.period() : pick - start;
  for (double t : params) {
    reachAfter = std::min(reachAfter, along.after(t));
    reachBefore = std::min(reachBefore, along.before(t));
  }
  return searchSide(curve, along, 1, reachAfter, edge, params) &&
         searchSide(curve, along, -1, reachBefore, edge, params);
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

// What a pick came to.
enum class Trimmed { kCut, kNotCrossed, kLeftWhole, kLocked };

// Trims the curve at the pick point.
Trimmed trimAt(AcDbObjectId id, const AcGePoint3d& pick, std::vector<AcDbObjectId>& edges) {
  AcDbCurve* curve = nullptr;
  if (acdbOpenObject(curve, id, AcDb::kForRead) != Acad::eOk) return Trimmed::kNotCrossed;
  std::unique_ptr<AcDbCurve, void (*)(AcDbCurve*)> open(curve, [](AcDbCurve* c) { c->close(); });
  AcGePoint3d onCurve;
  double pickParam = 0;
  if (curve->getClosestPointTo(pick, onCurve) != Acad::eOk ||
      curve->getParamAtPoint(onCurve, pickParam) != Acad::eOk)
    return Trimmed::kNotCrossed;
  std::vector<AcDbObjectId> stopped;
  std::vector<double> params = cutParams(*curve, id, edges, stopped);
  for (AcDbObjectId edgeId : stopped) {
    AcDbObjectPointer<AcDbEntity> edge(edgeId, AcDb::kForRead);
    if (!edge) continue;
    if (!searchFromPick(*curve, pickParam, *edge, params)) {
      tellLeftWhole(*edge);
      return Trimmed::kLeftWhole;
    }
    tellSearchStopped(*edge);
  }
  std::sort(params.begin(), params.end());
  params.erase(std::unique(params.begin(), params.end(), [](double a, double b) { return b - a < 1e-9; }), params.end());
  std::vector<double> cuts = enclosingCuts(*curve, params, pickParam);
  if (cuts.empty()) return Trimmed::kNotCrossed;
  std::vector<std::unique_ptr<AcDbCurve>> pieces = splitAt(*curve, cuts);
  if (pieces.size() < 2) return Trimmed::kNotCrossed;
  // The piece nearest the pick goes, and so do pieces of no length.
  const size_t cut = nearestPiece(pieces, onCurve);
  std::vector<std::unique_ptr<AcDbCurve>> kept;
  for (size_t i = 0; i < pieces.size(); ++i)
    if (i != cut && lengthOf(*pieces[i]) > 1e-9) kept.push_back(std::move(pieces[i]));

  UndoStep step;
  if (const Acad::ErrorStatus es = curve->upgradeOpen(); es != Acad::eOk)
    return es == Acad::eOnLockedLayer ? Trimmed::kLocked : Trimmed::kNotCrossed;
  bool isEdge = std::find(edges.begin(), edges.end(), id) != edges.end();
  if (kept.empty()) {
    curve->erase();
    return Trimmed::kCut;
  }
  // The first piece takes the curve's place before any other piece is
  // added, so a failed hand-over leaves the drawing as it was.
  AcDbCurve* first = kept.front().release();
  first->setPropertiesFrom(curve);
  if (curve->handOverTo(first) != Acad::eOk) {
    delete first;
    return Trimmed::kNotCrossed;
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
  return Trimmed::kCut;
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
    const Trimmed trimmed = trimAt(id, ucsToWorld(at), *edges);
    if (trimmed == Trimmed::kNotCrossed) commandMessage(L"\n对象未与剪切边相交。");
    if (trimmed == Trimmed::kLocked) korvelRefuseLocked(1);
  }
}

}  // namespace

void registerTrimCommand(CommandLine& line) { line.registerHostCommand(L"TRIM", trimCommand); }

}  // namespace korvel
