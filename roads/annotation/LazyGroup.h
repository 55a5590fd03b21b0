#pragma once
// A new anonymous group of the drawing made only when its first entity joins it, so that a fill or a row that
// makes nothing leaves no empty group behind.
#include "db/objectid.h"
#include "ui/cstring.h"

class LazyGroup {
 public:
  // The name the group is created under ("*RoadColor", "*VirescentceBelt", ...).
  explicit LazyGroup(const ACHAR* name) : name_(name) {}
  // Appends the entity (a null id is refused), creating the group first when needed.
  void Add(AcDbObjectId entity);

 private:
  const ACHAR* name_;
  AcDbObjectId group_;
};
