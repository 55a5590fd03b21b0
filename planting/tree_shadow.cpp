/*
 * Computes the outline of a tree's crown shadow as three points and three bulges, with no drawing
 * access. Points A and B end the crown's diameter across the shadow direction.
 */
#include "planting/tree_shadow.h"

#include <cmath>

#include "base/ArxCalculate.h"

namespace {

constexpr double kQuarterTurn = 1.5707963;
constexpr double kHalfTurn = 3.1415926;

AcGePoint3d Polar(AcGePoint3d from, double distance, double angle) {
  return AcGePoint3d(from.x + distance * std::cos(angle), from.y + distance * std::sin(angle), 0);
}

}  // namespace

ShadowOutline TreeShadowOutline(AcGePoint3d centre, double r, double angle, double overhang) {
  centre.z = 0;
  ShadowOutline s;
  s.a = Polar(centre, r, angle + kQuarterTurn);
  s.b = Polar(centre, r, angle + kQuarterTurn + kHalfTurn);
  const double reach = r * (1 + overhang);
  s.t = Polar(centre, reach, angle);
  s.bulgeAB = ArxCalculate::Arx_isClockWise3Point(s.a, s.t, s.b) ? 1 : -1;
  const double sine = std::sin(angle);
  const double length = std::fabs(std::fabs(sine) < 1e-4 ? reach : reach / sine);
  const AcGePoint3d e = Polar(s.a, length, angle - kQuarterTurn);
  const AcGePoint3d m((s.a.x + s.t.x) / 2, (s.a.y + s.t.y) / 2, 0);
  // A bulge is an arc's height over half its chord. With r 1, overhang 0.5 and angle 0, length is
  // 1.5 and k is (1.5 - 1.25) / 0.901, about 0.28.
  const double k = (length - e.distanceTo(m)) / s.a.distanceTo(m);
  s.bulgeBT = s.bulgeTA = ArxCalculate::Arx_isClockWise3Point(s.b, s.t, s.a) ? k : -k;
  return s;
}
