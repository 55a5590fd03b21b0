#include "ed/ssget.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "ed/command_support.h"
#include "ed/dbselection.h"
#include "ed/locked_count.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/selworld.h"
#include "ed/sysvars.h"
#include "ed/ucs.h"
#include "rx/nocase.h"

namespace korvel {
namespace {

// The working database answers unless a test puts another world in place.
SelectionWorld*& worldSlot() {
  static DatabaseSelection database;
  static SelectionWorld* world = &database;
  return world;
}

std::vector<EntityName>& previousSelection() {
  static std::vector<EntityName> previous;
  return previous;
}

bool ucsIsWorld() {
  AcGeMatrix3d m;
  acedGetCurrentUCS(m);
  return m.isEqualTo(AcGeMatrix3d());
}

// The pick box's half side in drawing units.
double aperture() {
  double screenHeight = sysVarPoint(L"SCREENSIZE").y;
  double pixels = sysVarShort(L"PICKBOX");
  return screenHeight > 0 ? pixels * sysVarReal(L"VIEWSIZE") / screenHeight : pixels;
}

std::vector<EntityName> passing(std::vector<EntityName> found, const resbuf* filter) {
  SelectionWorld* world = worldSlot();
  if (!world) return {};
  found.erase(std::remove_if(found.begin(), found.end(), [&](const EntityName& e) { return !world->passes(e, filter); }),
              found.end());
  return found;
}

// Leaves the entities on a locked layer out of a selection that rejects
// them, as a command that changes what it selects leaves them as they are;
// how many there were.
int leaveOutLocked(std::vector<EntityName>& found, bool rejectLocked) {
  SelectionWorld* world = worldSlot();
  if (!rejectLocked || !world) return 0;
  const auto kept = std::remove_if(found.begin(), found.end(), [&](const EntityName& e) { return world->onLockedLayer(e); });
  const int locked = static_cast<int>(found.end() - kept);
  found.erase(kept, found.end());
  return locked;
}

// A window given in the UCS: a plain window when the UCS is the world,
// else the polygon of its four corners.
std::vector<EntityName> window(const AcGePoint3d& a, const AcGePoint3d& b, bool crossing) {
  SelectionWorld* world = worldSlot();
  if (!world) return {};
  if (ucsIsWorld()) return world->inWindow(a, b, crossing);
  std::vector<AcGePoint3d> corners = {ucsToWorld(a), ucsToWorld({b.x, a.y, a.z}), ucsToWorld(b),
                                      ucsToWorld({a.x, b.y, a.z})};
  return world->inPolygon(corners, crossing);
}

std::vector<AcGePoint3d> pointsOf(const resbuf* list) {
  std::vector<AcGePoint3d> points;
  for (const resbuf* rb = list; rb; rb = rb->rbnext)
    if (rb->restype == RTPOINT || rb->restype == RT3DPOINT)
      points.push_back(ucsToWorld(
          {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0}));
  return points;
}

AcGePoint3d pointOf(const void* p) {
  const double* d = static_cast<const double*>(p);
  return {d[0], d[1], d[2]};
}

const wchar_t* const kSelectKeywords = L"Window Crossing WPolygon CPolygon Fence ALL Last Previous Remove Add Undo";

// The user's selection: picks and options until Enter.
class Selector {
 public:
  Selector(const resbuf* filter, bool rejectLocked) : filter_(filter), rejectLocked_(rejectLocked) {}
  int run();
  const std::vector<EntityName>& chosen() const { return chosen_; }

 private:
  int option(const std::wstring& keyword);
  int pick(const AcGePoint3d& p);
  int windowOption(bool crossing);
  int polygonOption(bool crossing, bool fence);
  void take(const std::vector<EntityName>& found);

  const resbuf* filter_;
  bool rejectLocked_;
  std::vector<EntityName> chosen_;
  std::vector<std::vector<EntityName>> history_;
  bool removing_ = false;
};

int Selector::run() {
  for (;;) {
    acedInitGet(0, kSelectKeywords);
    EntityAnswer a;
    int status = promptEntity(removing_ ? L"\n删除对象: " : L"\n选择对象: ", a);
    if (status == RTNONE) return RTNORM;
    if (status == RTCAN) return RTCAN;
    if (status == RTKWORD) {
      ACHAR kw[32];
      acedGetInput(kw, 32);
      status = option(kw);
    } else if (a.kind == EntityAnswer::kName) {
      take({entityName(a.name)});
    } else if (a.kind == EntityAnswer::kSet) {
      take(selectionSetEntities(a.name).value_or(std::vector<EntityName>{}));
    } else {
      status = pick(a.point);
    }
    if (status == RTCAN) return RTCAN;
  }
}

void Selector::take(const std::vector<EntityName>& found) {
  std::vector<EntityName> matching = passing(found, filter_);
  const int locked = removing_ ? 0 : leaveOutLocked(matching, rejectLocked_);
  history_.push_back(chosen_);
  int changed = 0;
  for (const EntityName& e : matching) {
    auto it = std::find(chosen_.begin(), chosen_.end(), e);
    if (removing_ && it != chosen_.end()) {
      chosen_.erase(it);
      ++changed;
    } else if (!removing_ && it == chosen_.end()) {
      chosen_.push_back(e);
      ++changed;
    }
  }
  acutPrintf(removing_ ? L"\n删除 %d 个，总计 %d 个" : L"\n找到 %d 个，总计 %d 个", changed + locked,
             static_cast<int>(chosen_.size()));
  korvelTellLocked(locked);
}

int Selector::pick(const AcGePoint3d& p) {
  SelectionWorld* world = worldSlot();
  if (auto hit = world ? world->at(ucsToWorld(p), aperture()) : std::nullopt) {
    take({*hit});
    return RTNORM;
  }
  // A pick on empty space opens a window: to the right inside, to the left crossing.
  ads_point first = {p.x, p.y, p.z}, other;
  int status = acedGetCorner(first, L"\n指定对角点: ", other);
  if (status != RTNORM) return status;
  take(window(p, {other[0], other[1], other[2]}, other[0] < p.x));
  return RTNORM;
}

int Selector::windowOption(bool crossing) {
  ads_point a, b;
  int status = acedGetPoint(nullptr, L"\n指定第一个角点: ", a);
  if (status == RTNORM) status = acedGetCorner(a, L"\n指定对角点: ", b);
  if (status != RTNORM) return status;
  take(window({a[0], a[1], a[2]}, {b[0], b[1], b[2]}, crossing));
  return RTNORM;
}

int Selector::polygonOption(bool crossing, bool fence) {
  std::vector<AcGePoint3d> points;
  ads_point p;
  int status = acedGetPoint(nullptr, fence ? L"\n指定第一个栏选点: " : L"\n第一圈围点: ", p);
  if (status != RTNORM) return status;
  points.push_back({p[0], p[1], p[2]});
  for (;;) {
    acedInitGet(0, L"Undo");
    ads_point last = {points.back().x, points.back().y, points.back().z};
    status = acedGetPoint(last, fence ? L"\n指定下一个栏选点或 [放弃(U)]: " : L"\n指定直线的端点或 [放弃(U)]: ", p);
    if (status == RTNONE) break;
    if (status == RTCAN) return RTCAN;
    if (status == RTKWORD) {
      if (points.size() > 1) points.pop_back();
      continue;
    }
    if (status == RTNORM) points.push_back({p[0], p[1], p[2]});
  }
  for (AcGePoint3d& q : points) q = ucsToWorld(q);
  SelectionWorld* world = worldSlot();
  if (!world) return RTNORM;
  take(fence ? world->onFence(points) : world->inPolygon(points, crossing));
  return RTNORM;
}

int Selector::option(const std::wstring& keyword) {
  SelectionWorld* world = worldSlot();
  if (keyword == L"Window") return windowOption(false);
  if (keyword == L"Crossing") return windowOption(true);
  if (keyword == L"WPolygon") return polygonOption(false, false);
  if (keyword == L"CPolygon") return polygonOption(true, false);
  if (keyword == L"Fence") return polygonOption(true, true);
  if (keyword == L"ALL") take(world ? world->all() : std::vector<EntityName>{});
  if (keyword == L"Last") take(world && world->last() ? std::vector<EntityName>{*world->last()} : std::vector<EntityName>{});
  if (keyword == L"Previous") take(previousSelection());
  if (keyword == L"Remove") removing_ = true;
  if (keyword == L"Add") removing_ = false;
  if (keyword == L"Undo" && !history_.empty()) {
    chosen_ = history_.back();
    history_.pop_back();
  }
  return RTNORM;
}

// The entities a non-interactive mode selects, or none for an unknown mode.
std::optional<std::vector<EntityName>> byMode(const std::wstring& mode, const void* pt1, const void* pt2) {
  SelectionWorld* world = worldSlot();
  if (mode == L"X") return world ? world->all() : std::vector<EntityName>{};
  if ((mode == L"W" || mode == L"C") && pt1 && pt2) return window(pointOf(pt1), pointOf(pt2), mode == L"C");
  if (mode == L"WP" || mode == L"CP" || mode == L"F") {
    std::vector<AcGePoint3d> points = pointsOf(static_cast<const resbuf*>(pt1));
    if (!world || points.size() < 2) return std::vector<EntityName>{};
    return mode == L"F" ? world->onFence(points) : world->inPolygon(points, mode == L"CP");
  }
  if (mode == L"L") {
    auto last = world ? world->last() : std::nullopt;
    return last ? std::vector<EntityName>{*last} : std::vector<EntityName>{};
  }
  if (mode == L"P") return previousSelection();
  return std::nullopt;
}

}  // namespace

SelectionWorld* setSelectionWorld(SelectionWorld* world) {
  SelectionWorld* previous = worldSlot();
  worldSlot() = world;
  return previous;
}

SelectionWorld* selectionWorld() { return worldSlot(); }

}  // namespace korvel

using korvel::EntityName;

int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss) {
  if (!ss) return RTERROR;
  ads_name_clear(ss);
  std::wstring mode = korvel::upperCase(str ? str : L"");
  if (!mode.empty() && mode[0] == L'_') mode.erase(0, 1);
  const size_t lockedMark = mode.find(L":L");
  const bool rejectLocked = lockedMark != std::wstring::npos;
  if (rejectLocked) mode.erase(lockedMark, 2);
  std::vector<EntityName> chosen;
  if (mode.empty()) {
    korvel::Selector selector(filter, rejectLocked);
    int status = selector.run();
    if (status != RTNORM) return status;
    chosen = selector.chosen();
  } else {
    auto found = korvel::byMode(mode, pt1, pt2);
    if (!found) return RTERROR;
    chosen = korvel::passing(*found, filter);
    korvelTellLocked(korvel::leaveOutLocked(chosen, rejectLocked));
  }
  if (chosen.empty()) return RTERROR;
  korvel::newSelectionSet(chosen, ss);
  korvel::previousSelection() = chosen;
  return RTNORM;
}

int acedEntSel(const ACHAR* str, ads_name entres, ads_point ptres) {
  if (!entres) return RTERROR;
  ads_name_clear(entres);
  korvel::EntityAnswer a;
  int status = korvel::promptEntity(str ? str : L"\n选择对象: ", a);
  if (status == RTNONE) {
    korvel::setSysVarShort(L"ERRNO", 52);
    return RTERROR;
  }
  if (status != RTNORM) return status;
  if (a.kind == korvel::EntityAnswer::kName) {
    ads_name_set(a.name, entres);
    if (ptres) ptres[0] = ptres[1] = ptres[2] = 0.0;
    return RTNORM;
  }
  korvel::SelectionWorld* world = korvel::selectionWorld();
  auto hit = a.kind == korvel::EntityAnswer::kPoint && world ? world->at(korvel::ucsToWorld(a.point), korvel::aperture())
                                                             : std::nullopt;
  if (!hit) {
    korvel::setSysVarShort(L"ERRNO", 7);
    return RTERROR;
  }
  korvel::setName(entres, *hit);
  if (ptres) ptres[0] = a.point.x, ptres[1] = a.point.y, ptres[2] = a.point.z;
  return RTNORM;
}

std::vector<AcDbObjectId> korvelSelectAll(const resbuf* filter) {
  ads_name ss = {0, 0};
  if (acedSSGet(L"X", nullptr, nullptr, filter, ss) != RTNORM) return {};
  std::vector<AcDbObjectId> ids = korvel::selectionSetIds(ss);
  acedSSFree(ss);
  return ids;
}
