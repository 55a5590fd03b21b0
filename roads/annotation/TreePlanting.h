#pragma once
// Road-side trees from the tree list of the settings record: each list entry made a tree block scaled so that
// its width along x is the entry's crown diameter, and trees planted at points on the layer "道路树", each row
// a group "*道路树" of its own, the list's trees in turn.
#include <vector>

#include "db/objectid.h"
#include "ge/point3d.h"

inline constexpr const ACHAR* kRoadTreeLayer = L"道路树";

struct PreparedTree {
  AcDbObjectId block;
  double scale = 1.0;
  double spacing = 0.0;
};

// The list's trees, in list order: the block named after the entry (its library name, else its drawing's file
// name), defined from the drawing when the drawing lacks it. Entries without a block, or whose block has no
// width, are left out.
std::vector<PreparedTree> PrepareTrees();
// The spacings of the prepared trees, in order.
std::vector<double> TreeSpacings(const std::vector<PreparedTree>& trees);
// One row: tree j at point j is prepared tree j modulo their number; the new references' ids.
AcDbObjectIdArray PlantTreesAtPoints(const std::vector<PreparedTree>& trees, const std::vector<AcGePoint3d>& points);
