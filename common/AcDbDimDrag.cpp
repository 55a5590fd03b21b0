/*
 * Draws the preview of a dimension label: a leader from the start through the base point to the
 * direction point, and one or two empty frames where the text may stand. The draw mode decides the
 * frames: 1 shows both sides of the leader, 2 the upper side, and other values none.
 */
#include "common/AcDbDimDrag.h"

#include <cmath>

#include "db/world_draw.h"
#include "ge/tolerance.h"
#include "ge/vector2d.h"

namespace {

constexpr double kQuarterTurn = 1.5707963;

AcGePoint3d Flat(AcGePoint2d p) { return AcGePoint3d(p.x, p.y, 0); }

// Angle of a 2D vector in [0, 2π).
double AngleOf(const AcGeVector2d& v) {
  const double a = std::atan2(v.y, v.x);
  return a < 0 ? a + 2 * M_PI : a;
}

}  // namespace

AcDbDimDrag::AcDbDimDrag(AcGePoint3d start, AcGePoint3d base, AcGePoint3d direction, double height, double gap,
                         double width)
    : startPoint(start), basePoint(base), directionPoint(direction), textHeight(height), textGap(gap),
      textWidth(width) {}

bool AcDbDimDrag::subWorldDraw(AcGiWorldDraw* wd) {
  // Traits apply to the geometry drawn after them, so the colour is set before the lines.
  wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(leaderColorIndex));
  const AcGePoint3d toBase[2] = {startPoint, basePoint};
  wd->geometry().polyline(2, toBase);
  const AcGePoint3d toDirection[2] = {basePoint, directionPoint};
  wd->geometry().polyline(2, toDirection);
  wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(frameColorIndex));
  if (drawMode == 1) {
    DrawFrame(wd, kQuarterTurn);
    DrawFrame(wd, -kQuarterTurn);
  } else if (drawMode == 2) {
    const double a = AngleOf(AcGeVector2d(directionPoint.x - basePoint.x, directionPoint.y - basePoint.y));
    // Leaders pointing left take the negative turn, which keeps the frame above them: 180 - 90 =
    // 90 degrees. Straight up or down takes the positive turn.
    DrawFrame(wd, a > 1.57079635 && a < 4.7123889 ? -kQuarterTurn : kQuarterTurn);
  }
  return true;
}

void AcDbDimDrag::DrawFrame(AcGiWorldDraw* wd, double turn) const {
  const AcGePoint2d b(basePoint.x, basePoint.y);
  AcGeVector2d u(directionPoint.x - basePoint.x, directionPoint.y - basePoint.y);
  u.normalize(AcGeContext::gTol);
  // The frame's length is the text width, however far away the direction point lies.
  const AcGePoint2d e = b + u * textWidth;
  AcGeVector2d n = (e - b).rotateBy(turn);
  n.normalize(AcGeContext::gTol);
  const AcGePoint3d frame[5] = {Flat(b + n * textGap), Flat(e + n * textGap), Flat(e + n * (textGap + textHeight)),
                                Flat(b + n * (textGap + textHeight)), Flat(b + n * textGap)};
  wd->geometry().polyline(5, frame);
}
