#pragma once
// What the path commands do around their drags: the start point, and the
// dragged entity replaced by the plain entities of its explode.
#include "db/dbarrays.h"
#include "db/objectid.h"
#include "ge/point3d.h"

// Erases the path entity and adds the pieces of its explode to model space,
// on `layer` unless it is null; their ids in order. A path of fewer than two
// vertices has no outline: it is erased and nothing is added; one whose
// explode is refused stays as it is, nothing added.
void ReplacePathByPieces(AcDbObjectId path, AcDbObjectId layer, AcDbObjectIdArray& ids);

// Asks a point (no base point) and gives it in world coordinates; the
// prompt's status (RTNORM for a point, RTKWORD, RTNONE, RTCAN).
int GetStartPoint(const wchar_t* prompt, AcGePoint3d& start);
