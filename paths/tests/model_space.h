#pragma once
// Small drawing helpers of the path tests: entities added to model space,
// and what model space and the group dictionary hold (testing/model_space.h).
#include "base/ArxEntity.h"
#include "testing/model_space.h"

// Appends the new entity to model space and closes it; its id.
inline AcDbObjectId AddToModelSpace(AcDbEntity* entity) {
  AcDbObjectId id;
  ArxEntity::Arx_addToModelSpace(entity, id);
  entity->close();
  return id;
}
