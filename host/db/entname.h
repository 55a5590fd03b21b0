#pragma once
// Entity names (ads_name) for the selection and entity functions: an entity
// name holds the id of an object in its first word.
#include "db/database.h"

Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id);
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
// The newest entity of model space that is not erased (RTERROR when there is none).
int acdbEntLast(ads_name result);
// The model-space entity after `ent` (the first one when ent is nil), RTERROR at the end.
int acdbEntNext(const ads_name ent, ads_name result);
// Erases the entity, or unerases it when it is erased.
int acdbEntDel(const ads_name ent);
// The entity of a handle given as hexadecimal text.
int acdbHandEnt(const ACHAR* handle, ads_name result);
