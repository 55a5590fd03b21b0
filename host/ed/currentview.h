#pragma once
// Makes the current viewport show a view record: its centre (display
// coordinates), height and width, view direction and target (world), twist,
// lens and clipping. The view variables follow, so modules reading VIEWCTR,
// VIEWSIZE, VIEWDIR or TARGET see the new view.
#include "db/viewrecord.h"
#include "rx/errors.h"

class AcDbViewport;

// Only the current viewport can be set: a non-null viewport gives
// eInvalidInput, as does a null view or a view of no size.
Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport* viewport);
