#pragma once
// How the region-planting commands (lawns, bamboo, flowers) take their
// regions: a point inside one (traced by "-boundary"), an existing outline
// picked (a polyline, circle or ellipse), or an outline newly drawn, each
// followed by the inner contours to keep free.
#include <functional>

#include "db/objectid.h"

struct RegionInputStyle {
  const wchar_t* pickPrompt;  // the outline pick of mode 1
  bool repeatPicks;           // mode 1 asks again after each region (and after a wrong pick)
  bool boundaryAnswersYes;    // "-boundary" is answered with the point, "Y" and Enter rather than the point and Enter
};

using PlantRegion = std::function<void(AcDbObjectId boundary, const AcDbObjectIdArray& inner)>;

// Takes the regions of `mode` (0 point, 1 select, 2 draw; anything else none) and plants each.
void TakePlantingRegions(int mode, const RegionInputStyle& style, const PlantRegion& plant);
