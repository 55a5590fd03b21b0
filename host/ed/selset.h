#pragma once
// Selection sets: named lists of entity names, in the order they were
// selected. A set's name is the caller's to free with acedSSFree.
#include <optional>
#include <vector>

#include "ge/point3d.h"
#include "rx/resbuf.h"

int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result);
int acedSSDel(const ads_name ename, const ads_name ss);
int acedSSFree(const ads_name sname);
int acedSSLength(const ads_name sname, Adesk::Int32* len);
int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres);
int acedSSMemb(const ads_name ename, const ads_name ss);

namespace korvel {

// An entity's name as a value.
struct EntityName {
  Adesk::IntPtr a = 0;
  Adesk::IntPtr b = 0;
  bool operator==(const EntityName&) const = default;
};
EntityName entityName(const ads_name n);
void setName(ads_name out, const EntityName& n);

// A new set holding these entities (each once, in order); its name goes to out.
void newSelectionSet(const std::vector<EntityName>& entities, ads_name out);
// The entities of a set, or none when the name is not a live set.
std::optional<std::vector<EntityName>> selectionSetEntities(const ads_name sname);
// Sets still allocated (a test checks that callers free theirs).
int liveSelectionSets();

}  // namespace korvel
