#pragma once
// The road cross-section as pure geometry, in the insertion point's frame (x across the road, y up, the
// insertion point at the origin): the top-surface outline, the stands of lamps and trees, the element
// dimension spans and the fixed sizes of a metre or millimetre drawing. Widths are in drawing units; the
// horizontal factor k (1000 over the scale denominator) turns them into section lengths.
#include <vector>

#include "ge/point2d.h"

// The nine element widths, left to right, and the total. An element is present when its width exceeds 1e-6.
struct TransectWidths {
  double sidewalkLeft = 0;
  double nonMotorLeft = 0;
  double beltLeft = 0;
  double motorLeft = 0;
  double beltMiddle = 0;
  double motorRight = 0;
  double beltRight = 0;
  double nonMotorRight = 0;
  double sidewalkRight = 0;
  double total = 0;
};

// The fixed sizes of the section: levels and offsets are drawing units, the same at every scale.
struct TransectSizes {
  double top;          // top of sidewalks and belts, foot of lamps and trees
  double crown;        // crown of a lane
  double edge;         // edge of a lane
  double totalRow;     // the total dimension row
  double titleY;       // title centre
  double underlineY;   // title underline
  double underlineHalf;
  double titleHeight;
  double dimHeight;
  double dimTextAbove;
  double markHalf;     // half the vertical end mark
  double strokeHalf;   // half the oblique stroke
  double standOffset;  // lamp or tree outside the outer lane edge
};

// The sizes of a metre drawing (unit flag 0) or of a millimetre drawing (any other flag).
TransectSizes TransectSizesFor(int unitFlag);

bool TransectPresent(double width);
// The left half-width: left sidewalk, non-motor lane, belt and motor lanes, and half the middle belt.
double TransectLeftHalf(const TransectWidths& w);

// The top surface left to right: flat sidewalks and belts at the top level, crowned lanes from edge to crown
// to edge; without a middle belt the motor lanes form one carriageway crowned on the road centre (drawn even
// when both are 0).
std::vector<AcGePoint2d> TransectOutline(const TransectWidths& w, double k, const TransectSizes& sizes);

// Where lamps and trees stand (x across the road; they stand at the top level).
struct TransectStands {
  bool middle = false;            // on the middle belt, at the road centre
  std::vector<double> sides;      // side stands, in insertion order
};
// Lamps: one on the middle belt when present; on each side one on its belt when present, else on the
// sidewalk beside the outer lane edge.
TransectStands TransectLampStands(const TransectWidths& w, double k, const TransectSizes& sizes);
// Trees: as the lamps, but each side has a tree on its belt when present and always one on the sidewalk
// position: left belt, left sidewalk, right belt, right sidewalk.
TransectStands TransectTreeStands(const TransectWidths& w, double k, const TransectSizes& sizes);

// The element dimension row: the present widths left to right (both motor widths always as two spans when
// present), starting at -TransectLeftHalf * k.
std::vector<double> TransectWidthSpans(const TransectWidths& w);

// The two ends of a dimension end mark's oblique stroke through m, at 45 degrees to the x axis.
void TransectStroke(const AcGePoint2d& m, double strokeHalf, AcGePoint2d& first, AcGePoint2d& second);

// A stored length adapted to the drawing's unit: above 1000 in a metre drawing it is divided by 1000, below
// 1000 in a millimetre drawing multiplied by 1000; exactly 1000 stays.
double TransectLengthForUnit(double value, int unitFlag);
