#pragma once
// The fence marks: xdata of the application "建筑围墙", "围墙" = "是" on a wall line, "墙垛" = "是" on a pier.
#include "db/objectid.h"

int SetFenceMark(AcDbObjectId id);
// 1 when the mark "围墙" is there; erased entities are opened too.
int IsFence(AcDbObjectId id);
int SetFencePierMark(AcDbObjectId id);
int IsFencePier(AcDbObjectId id);
