/*
 * Creates the group at the first entity and reuses its id afterwards.
 */
#include "roads/annotation/LazyGroup.h"

#include "base/ArxGroup.h"

void LazyGroup::Add(AcDbObjectId entity) {
  if (entity.isNull()) return;
  if (group_.isNull() && !ArxGroup::Arx_CreateGroup(name_, group_)) return;
  ArxGroup::Arx_addEntToGroup(entity, group_);
}
