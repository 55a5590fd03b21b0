#pragma once
// New regions in model space from closed curves and existing regions, by uniting, intersecting and
// subtracting the regions that the curves' closed loops make.
#include "base/base_export.h"
#include "db/objectid.h"
#include "rx/array.h"

class KORVEL_BASE_EXPORT ArxRegion {
  KORVEL_BASE_STATIC_CLASS(ArxRegion)

  // The first region the curves make, less every further one (an outline with its holes).
  static AcDbObjectId Arx_CreateCommonRegion(AcArray<AcDbObjectId> curves);
  // The same over the single curve followed by the others.
  static AcDbObjectId Arx_CreateCommonRegion(AcDbObjectId curve, AcArray<AcDbObjectId> curves);
  // A copy of the region cut to the one region the closed curve makes; the region itself is not changed.
  static AcDbObjectId Arx_CreateCommonRegion(AcDbObjectId region, AcDbObjectId curve);
  // (union of the first list's regions) ∩ (union of the second's) − (union of the third's).
  static AcDbObjectId Arx_CreateCommonRegion(AcArray<AcDbObjectId> first, AcArray<AcDbObjectId> second,
                                             AcArray<AcDbObjectId> third);
};
