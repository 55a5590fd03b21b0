#pragma once
// Groups of the working drawing: making a group under a name and adding entities to it.
#include "base/base_export.h"
#include "db/objectid.h"
#include "rx/array.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxGroup {
  KORVEL_BASE_STATIC_CLASS(ArxGroup)

  // A new, empty group under the name; a name starting with "*" files an anonymous group under a fresh
  // unique name.
  static int Arx_CreateGroup(CString name, AcDbObjectId& group);
  // Appends the entity (first) to the group (second); 0 when either id is null or the group cannot be opened.
  static int Arx_addEntToGroup(AcDbObjectId entity, AcDbObjectId group);
  // Erases the entities, and every anonymous group that held some of them and is left with none: a drag's
  // preview, drawn into groups and erased when the user has picked the place, leaves no empty group behind.
  // Returns how many entities were erased.
  static int Arx_EraseWithEmptiedGroups(const AcArray<AcDbObjectId>& entities);
};
