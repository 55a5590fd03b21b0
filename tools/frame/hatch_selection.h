#pragma once
// The hatch tools' selection: "\n选择填充实体:", the hatches of what was selected in selection order. Nothing
// selected ends silently; a selection without a hatch prints "\n没有选择到填充实体!". False in both cases.
#include "db/objectid.h"

bool SelectHatches(AcDbObjectIdArray& hatches);
