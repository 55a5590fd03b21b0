/*
 * Computes the outline points, stand positions and dimension spans of a road cross-section from
 * its element widths, without touching a drawing. The outline is walked from left to right by a
 * cursor, each element starting where the last one ended, while stands are measured outward from
 * the road centre and mirrored by a sign. One presence test decides which elements appear and
 * where side stands go.
 */
#include "roads/annotation/TransectGeometry.h"

#include <cmath>

namespace {

// The angles of the stroke's ends, pi taken as 3.1415926.
constexpr double kStrokeFirst = 0.78539815;
// The first angle plus pi, so the stroke's ends lie in opposite directions and m is its midpoint.
constexpr double kStrokeSecond = 3.92699075;

// x is the start of the next element, already multiplied by k. The sizes are held by reference, so
// they must outlive the cursor.
struct OutlineCursor {
  std::vector<AcGePoint2d> points;
  double x;
  double k;
  const TransectSizes& sizes;

  // A flat piece next to a crowned one leaves two points at the same x, which draws the kerb as a
  // vertical step, from 14 to 10 in a metre drawing.
  void flat(double width) {
    if (!TransectPresent(width)) return;
    points.emplace_back(x, sizes.top);
    x += width * k;
    points.emplace_back(x, sizes.top);
  }
  void crowned(double width) {
    if (!TransectPresent(width)) return;
    points.emplace_back(x, sizes.edge);
    x += width * k / 2;
    points.emplace_back(x, sizes.crown);
    x += width * k / 2;
    points.emplace_back(x, sizes.edge);
  }
};

// The side stand beside the outer lane edge, on the sidewalk; `sign` -1 for the left side.
double SidewalkStand(double motor, double nonMotor, double belt, double middle, double k, double offset,
                     double sign) {
  // The offset is added after scaling. With motor 7, non-motor 4, belt 2, middle 3, k = 5 and
  // offset 5, the stand is at 14.5 * 5 + 5 = 77.5.
  return sign * ((motor + nonMotor + belt + middle / 2) * k + offset);
}

// The side stand in the middle of the side belt.
double BeltStand(double motor, double belt, double middle, double k, double sign) {
  // With motor 7, belt 2 and middle 3 the belt runs from 8.5 to 10.5, so its middle is 7 + 2.5 =
  // 9.5, or 47.5 at k = 5.
  return sign * (motor + (belt + middle) / 2) * k;
}

}  // namespace

TransectSizes TransectSizesFor(int unitFlag) {
  // Both lists fill the fields by position. The title and underline levels of the second are not
  // 1000 times those of the first, so neither list can be derived from the other.
  if (unitFlag == 0) return {14, 10.5, 10, -10, -21, -28, 41, 8, 4.5, 3, 3, 0.75, 5};
  return {14000, 10500, 10000, -10000, -18010, -24010, 41000, 8000, 4500, 3000, 3000, 750, 5000};
}

bool TransectPresent(double width) { return width > 1e-6; }

double TransectLeftHalf(const TransectWidths& w) {
  return w.sidewalkLeft + w.nonMotorLeft + w.beltLeft + w.motorLeft + w.beltMiddle / 2;
}

std::vector<AcGePoint2d> TransectOutline(const TransectWidths& w, double k, const TransectSizes& sizes) {
  OutlineCursor c{{}, -TransectLeftHalf(w) * k, k, sizes};
  c.flat(w.sidewalkLeft);
  c.crowned(w.nonMotorLeft);
  c.flat(w.beltLeft);
  if (TransectPresent(w.beltMiddle)) {
    c.crowned(w.motorLeft);
    c.flat(w.beltMiddle);
    c.crowned(w.motorRight);
  } else {
    // With no middle belt the cursor stands at -motorLeft * k here, so the crown falls on x = 0
    // even when the two motor widths differ.
    c.points.emplace_back(c.x, sizes.edge);
    c.x += w.motorLeft * k;
    c.points.emplace_back(c.x, sizes.crown);
    c.x += w.motorRight * k;
    c.points.emplace_back(c.x, sizes.edge);
  }
  c.flat(w.beltRight);
  c.crowned(w.nonMotorRight);
  c.flat(w.sidewalkRight);
  return c.points;
}

TransectStands TransectLampStands(const TransectWidths& w, double k, const TransectSizes& sizes) {
  TransectStands stands;
  stands.middle = TransectPresent(w.beltMiddle);
  const auto side = [&](double motor, double nonMotor, double belt, double sign) {
    stands.sides.push_back(TransectPresent(belt)
                               ? BeltStand(motor, belt, w.beltMiddle, k, sign)
                               : SidewalkStand(motor, nonMotor, belt, w.beltMiddle, k, sizes.standOffset, sign));
  };
  side(w.motorLeft, w.nonMotorLeft, w.beltLeft, -1);
  side(w.motorRight, w.nonMotorRight, w.beltRight, 1);
  return stands;
}

TransectStands TransectTreeStands(const TransectWidths& w, double k, const TransectSizes& sizes) {
  TransectStands stands;
  stands.middle = TransectPresent(w.beltMiddle);
  const auto side = [&](double motor, double nonMotor, double belt, double sign) {
    // The belt tree comes on top of the sidewalk tree, whose distance includes the belt's width
    // and so lies beyond it.
    if (TransectPresent(belt)) stands.sides.push_back(BeltStand(motor, belt, w.beltMiddle, k, sign));
    stands.sides.push_back(SidewalkStand(motor, nonMotor, belt, w.beltMiddle, k, sizes.standOffset, sign));
  };
  side(w.motorLeft, w.nonMotorLeft, w.beltLeft, -1);
  side(w.motorRight, w.nonMotorRight, w.beltRight, 1);
  return stands;
}

std::vector<double> TransectWidthSpans(const TransectWidths& w) {
  std::vector<double> spans;
  for (double width : {w.sidewalkLeft, w.nonMotorLeft, w.beltLeft, w.motorLeft, w.beltMiddle, w.motorRight,
                       w.beltRight, w.nonMotorRight, w.sidewalkRight})
    if (TransectPresent(width)) spans.push_back(width);
  return spans;
}

void TransectStroke(const AcGePoint2d& m, double strokeHalf, AcGePoint2d& first, AcGePoint2d& second) {
  first.set(m.x + strokeHalf * std::cos(kStrokeFirst), m.y + strokeHalf * std::sin(kStrokeFirst));
  second.set(m.x + strokeHalf * std::cos(kStrokeSecond), m.y + strokeHalf * std::sin(kStrokeSecond));
}

double TransectLengthForUnit(double value, int unitFlag) {
  // The unit is judged by size alone: 3500 becomes 3.5 in a metre drawing and 3.5 becomes 3500 in
  // a millimetre one.
  if (unitFlag == 0) return value > 1000 ? value / 1000 : value;
  return value < 1000 ? value * 1000 : value;
}
