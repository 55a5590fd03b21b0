#pragma once
// Entities made by the base library go into model space through this: appended and closed there, or deleted
// when they cannot be appended.
#include <memory>

#include "base/ArxEntity.h"
#include "db/entity.h"
#include "db/objectid.h"

// The id the entity got in model space; the null id when it could not be appended (it is then deleted).
inline AcDbObjectId appendToModelSpace(std::unique_ptr<AcDbEntity> entity) {
  AcDbObjectId id;
  if (!entity || ArxEntity::Arx_addToModelSpace(entity.get(), id) != Acad::eOk) return AcDbObjectId();
  entity.release()->close();
  return id;
}
