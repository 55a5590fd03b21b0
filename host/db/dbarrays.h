#pragma once
// Array types of the drawing database's interfaces.
#include "db/objectid.h"
#include "rx/array.h"

using AcDbIntArray = AcArray<int>;
using AcDbVoidPtrArray = AcArray<void*>;
using AcDbFullSubentPathArray = AcArray<AcDbObjectIdArray>;
