#pragma once
// The parking lot drawn in model space: the stalls, row lines, aisle outline and entrance lines of the
// layout, a fill or a car in every stall, and the report text below the lot. Everything lands on the
// current layer; the caller groups the ids.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/cstring.h"

// Lays the lot in the polyline boundary from the entrance point (world) with the building module's parking
// settings; ids receives every kept stall followed by its fill, and the grouped row lines, in the order
// they were made. The boundary turns red.
void LayoutParkingLot(AcDbObjectId boundary, AcGePoint3d entrance, double mainAisleWidth, AcArray<AcDbObjectId>& ids);

// Fills the stall by the settings' fill mode: nothing, a solid hatch, a pattern hatch, or a car of the
// library; a fill that could not be made leaves a null id.
void FillStall(AcDbObjectId stall, AcArray<AcDbObjectId>& fills);

// A reference of the car drawing at the stall's centre, along its long side, scaled to the stall's box.
void InsertCarInStall(CString dwgPath, AcDbObjectId stall, int colorIndex, AcDbObjectId& ref);
