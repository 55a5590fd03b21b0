#pragma once
// The drag callback that moves dragged objects with the cursor, from the module's drag base point.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "rx/resbuf.h"

// The reference point of what a command drags, in UCS coordinates: set before the drag starts and to the
// picked point when it ends. Each module that compiles this code has its own.
extern AcGePoint3d DragBasePoint;

// The translation from the drag base point to the cursor (both converted from the UCS to the world), as an
// affine matrix. Always RTNORM.
int DragTranslateCallback(ads_point cursor, ads_matrix matrix);

// The same translation from any base point (UCS), for modules that keep their base point in their settings.
int DragTranslateFrom(const AcGePoint3d& base, ads_point cursor, ads_matrix matrix);

// Drags the entities, gathered into a selection set for the drag, with the prompt and the callback (cursor type
// 0); the status of the drag and, on RTNORM, the point it ended at.
int DragEntities(const AcArray<AcDbObjectId>& ids, const ACHAR* prompt, int (*callback)(ads_point, ads_matrix),
                 ads_point picked);
