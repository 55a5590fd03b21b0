#pragma once
// The entities that carry xdata of one registered application (and lie on a
// layer matching a pattern, when one is given): this is how the modules find
// their records in a drawing. Over the whole drawing it is what acedSSGet "X"
// gives with the filter (-3 (1001 . application)) and (8 . layer), in the
// same order (model space, then paper space, each in the order it holds its
// entities), without a selection set or a copy of any entity's xdata.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/types.h"

AcDbObjectIdArray korvelSelectByApplication(const ACHAR* application, const ACHAR* layer = nullptr);
// The same among the entities whose extents meet the box spanned by the two
// corners in x and y (touching counts), as the drawing's spatial index finds
// them, so that a command that looks at one place does not look at the rest of
// the drawing. An entity without extents meets no box.
AcDbObjectIdArray korvelSelectByApplicationInBox(const ACHAR* application, const AcGePoint3d& corner1,
                                                 const AcGePoint3d& corner2);
