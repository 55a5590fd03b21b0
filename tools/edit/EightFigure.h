#pragma once
// The outlines of a slanted seven-segment figure eight: seven closed six-vertex outlines, relative to the
// figure's bottom-left outer corner, with gaps between neighbouring segments, pointed ends at the middle
// crossings and rounded ends at the four outer corners.
#include <array>

#include "ge/point2d.h"

struct EightFigureSizes {
  double height = 20.0;     // from the bottom to the top edge
  double width = 8.0;       // from the outer left to the outer right slanted edge, level
  double tilt = 85.0;       // of the slanted edges from the X axis, degrees
  double thickness = 2.0;   // of every segment
  double gap = 0.4;         // across every joint
};

// Six vertices and the bulge of the segment that starts at each.
struct EightSegment {
  std::array<AcGePoint2d, 6> points;
  std::array<double, 6> bulges{};
};

// The order of the segments, as they are drawn.
enum EightSegmentIndex { kEightBottom, kEightLowerLeft, kEightLowerRight, kEightMiddle, kEightUpperLeft,
                         kEightUpperRight, kEightTop };

// The seven outlines; false, with nothing to draw, for sizes that give no figure: a thickness that is not
// positive, a tilt outside 0 to 90 degrees, a height not above three thicknesses, a width that leaves no
// room between the columns, a gap not below the thickness, or construction lines that do not meet.
bool EightFigureOutlines(const EightFigureSizes& sizes, std::array<EightSegment, 7>& segments);
