#pragma once
// The geometry of the tree layouts in a region: the start point typed into
// the layout dialog, and the places of the rectangular and circular arrays
// with the tree kind of each. Places outside the region are skipped; the
// caller says which are inside.
#include <functional>
#include <optional>
#include <vector>

#include "ge/point3d.h"
#include "ui/cstring.h"

// x and y separated by "," or the full-width "，" (each read as a decimal number, 0 when it is none), z 0; none
// without a separator.
std::optional<AcGePoint3d> ParseLayoutStartPoint(const CString& text);

struct LayoutSpot {
  AcGePoint3d point;
  int kind = 0;  // index into the layout's list of trees
};

using InsideRegion = std::function<bool(const AcGePoint3d&)>;

struct RectLayout {
  int rows = 0;
  int columns = 0;
  double rowSpacing = 0;
  double columnSpacing = 0;
  double angle = 0;  // radians, the direction of the rows
};

// Rows run from the start along the angle, column spacing apart, and follow each other row spacing apart at the
// angle plus a quarter turn; a row has one kind, the kinds taking turns row by row. None when the rows and
// columns make more places than a drawing holds (ed/piece_count.h).
std::vector<LayoutSpot> RectLayoutSpots(AcGePoint3d start, const RectLayout& layout, int kinds,
                                        const InsideRegion& inside);

struct CircleLayout {
  int rings = 1;
  int items = 1;       // places per ring
  double spacing = 1;  // between rings; the first ring has this radius
  double startAngle = 0;
  double endAngle = 0;  // radians; the two are swapped when the start is the greater
};

// Ring k (from 1) has the radius k × spacing; its places lie at the start angle and then every (end - start) /
// items, the end angle itself taking none. With several rings a ring has one kind, the kinds taking turns ring
// by ring; with one ring they take turns place by place over the places planted. None when the rings and places
// make more than a drawing holds.
std::vector<LayoutSpot> CircleLayoutSpots(AcGePoint3d centre, const CircleLayout& layout, int kinds,
                                          const InsideRegion& inside);
