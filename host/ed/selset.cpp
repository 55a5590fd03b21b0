#include "ed/selset.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace korvel {
namespace {

// Marks a name as a selection set's rather than an entity's.
constexpr Adesk::IntPtr kSetTag = 0x5353;

struct Sets {
  std::map<Adesk::IntPtr, std::vector<EntityName>> byId;
  Adesk::IntPtr next = 1;
};

Sets& sets() {
  static Sets s;
  return s;
}

std::vector<EntityName>* find(const ads_name sname) {
  if (!sname || sname[1] != kSetTag) return nullptr;
  auto it = sets().byId.find(sname[0]);
  return it == sets().byId.end() ? nullptr : &it->second;
}

}  // namespace

EntityName entityName(const ads_name n) { return EntityName{n[0], n[1]}; }

void setName(ads_name out, const EntityName& n) {
  out[0] = n.a;
  out[1] = n.b;
}

void newSelectionSet(const std::vector<EntityName>& entities, ads_name out) {
  // Each entity once, in the order first met; the names seen are kept in an ordered set so that a selection
  // of thousands of entities is not checked pair by pair.
  std::vector<EntityName> unique;
  std::set<std::pair<Adesk::IntPtr, Adesk::IntPtr>> seen;
  for (const EntityName& e : entities)
    if (seen.insert({e.a, e.b}).second) unique.push_back(e);
  Adesk::IntPtr id = sets().next++;
  sets().byId[id] = std::move(unique);
  out[0] = id;
  out[1] = kSetTag;
}

std::optional<std::vector<EntityName>> selectionSetEntities(const ads_name sname) {
  std::vector<EntityName>* set = find(sname);
  if (!set) return std::nullopt;
  return *set;
}

int liveSelectionSets() { return static_cast<int>(sets().byId.size()); }

}  // namespace korvel

using korvel::EntityName;

int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result) {
  if (!result) return RTERROR;
  bool noEntity = !ename || ads_name_nil(ename);
  bool noSet = !sname || ads_name_nil(sname);
  if (noSet) {
    std::vector<EntityName> entities;
    if (!noEntity) entities.push_back(korvel::entityName(ename));
    korvel::newSelectionSet(entities, result);
    return RTNORM;
  }
  std::vector<EntityName>* set = korvel::find(sname);
  if (!set) return RTERROR;
  if (!noEntity && std::find(set->begin(), set->end(), korvel::entityName(ename)) == set->end())
    set->push_back(korvel::entityName(ename));
  ads_name_set(sname, result);
  return RTNORM;
}

int acedSSDel(const ads_name ename, const ads_name ss) {
  std::vector<EntityName>* set = korvel::find(ss);
  if (!set || !ename) return RTERROR;
  auto it = std::find(set->begin(), set->end(), korvel::entityName(ename));
  if (it == set->end()) return RTERROR;
  set->erase(it);
  return RTNORM;
}

int acedSSFree(const ads_name sname) {
  if (!korvel::find(sname)) return RTERROR;
  korvel::sets().byId.erase(sname[0]);
  return RTNORM;
}

int acedSSLength(const ads_name sname, Adesk::Int32* len) {
  std::vector<EntityName>* set = korvel::find(sname);
  if (!set || !len) return RTERROR;
  *len = static_cast<Adesk::Int32>(set->size());
  return RTNORM;
}

int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres) {
  std::vector<EntityName>* set = korvel::find(ss);
  if (!set || !entres || i < 0 || static_cast<size_t>(i) >= set->size()) return RTERROR;
  korvel::setName(entres, (*set)[static_cast<size_t>(i)]);
  return RTNORM;
}

int acedSSMemb(const ads_name ename, const ads_name ss) {
  std::vector<EntityName>* set = korvel::find(ss);
  if (!set || !ename) return RTERROR;
  return std::find(set->begin(), set->end(), korvel::entityName(ename)) != set->end() ? RTNORM : RTERROR;
}
