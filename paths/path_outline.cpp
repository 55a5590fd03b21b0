/*
 * Builds bands by shifting each segment of a course sideways and joining neighbouring shifted
 * segments where their lines meet. The justification becomes two signed offsets, one for each
 * side, and the handrail band reuses the centred case. The right-angle rule stands apart from
 * these and intersects two lines built from the pick.
 */
#include "paths/path_outline.h"

#include <cmath>

#include "base/ArxLine.h"
#include "ge/vector2d.h"

namespace {

// Rounded to seven decimals, about 2.7e-8 short of a right angle, so turned vectors need a
// tolerance when compared.
constexpr double kQuarterTurn = 1.5707963;

AcGeVector2d planDirection(const AcGePoint3d& from, const AcGePoint3d& to) {
  AcGeVector2d d(to.x - from.x, to.y - from.y);
  return d.normalize();
}

// The offset of a unit direction by a signed distance: positive to the left.
AcGeVector2d sideOffset(AcGeVector2d unit, double offset) {
  // The sign only picks the turn: offset -2 on direction (1, 0) gives about (0, -2).
  unit *= std::fabs(offset);
  return unit.rotateBy(offset > 0 ? kQuarterTurn : -kQuarterTurn);
}

AcGePoint3d moved(const AcGePoint3d& p, const AcGeVector2d& v) { return AcGePoint3d(p.x + v.x, p.y + v.y, 0.0); }

// One side line at a signed offset from the course; offset 0 is the course.
void sideLine(const AcGePoint3dArray& v, double offset, AcGePoint3dArray& out) {
  const int n = v.length();
  if (offset == 0.0) {
    out = v;
    return;
  }
  out.append(moved(v[0], sideOffset(planDirection(v[0], v[1]), offset)));
  for (int i = 1; i + 1 < n; ++i) {
    // With offset 2 the course (0,0), (10,0), (10,10) has a = (0,2) and b = (-2,0), and the corner
    // falls at (8,2).
    const AcGeVector2d a = sideOffset(planDirection(v[i - 1], v[i]), offset);
    const AcGeVector2d b = sideOffset(planDirection(v[i], v[i + 1]), offset);
    AcGePoint3d corner;
    // Segments in line (or doubling back) have no corner: the vertex moves by the offset.
    if (!ArxLine::Arx_GetintersectPtOfLine(moved(v[i - 1], a), moved(v[i], a), moved(v[i], b), moved(v[i + 1], b),
                                           corner))
      corner = moved(v[i], a);
    corner.z = 0.0;
    out.append(corner);
  }
  out.append(moved(v[n - 1], sideOffset(planDirection(v[n - 2], v[n - 1]), offset)));
}

}  // namespace

void BuildSideLines(const AcGePoint3dArray& vertices, int justification, double width, AcGePoint3dArray& left,
                    AcGePoint3dArray& right) {
  left.removeAll();
  right.removeAll();
  if (vertices.length() < 2) return;
  double leftOffset = width, rightOffset = 0.0;
  if (justification == kPathCentre) {
    leftOffset = width / 2;
    rightOffset = -width / 2;
  } else if (justification == kPathLeft) {
    leftOffset = 0.0;
    rightOffset = -width;
  }
  sideLine(vertices, leftOffset, left);
  sideLine(vertices, rightOffset, right);
}

void BuildHandrailBand(const AcGePoint3dArray& line, double width, AcGePoint3dArray& band) {
  band.removeAll();
  AcGePoint3dArray left, right;
  BuildSideLines(line, kPathCentre, width, left, right);
  if (left.isEmpty()) return;
  band = left;
  band.append(right.reverse());
  // At width 0 both sides are the course itself, the list already ends on its first point and none
  // is added.
  if (!band.last().isEqualTo(band.first())) band.append(band.first());
}

bool OrthoPoint(const AcGePoint3d& previous, const AcGePoint3d& last, const AcGePoint3d& pick, AcGePoint3d& point) {
  AcGeVector2d d(last.x - previous.x, last.y - previous.y);
  const AcGePoint3d along(pick.x + d.x, pick.y + d.y, pick.z);
  // For previous (0,0), last (10,0) and pick (14,6) the two lines are y = 6 and x = 10, giving
  // (10,6).
  d.rotateBy(kQuarterTurn);
  const AcGePoint3d across(last.x + d.x, last.y + d.y, last.z);
  return ArxLine::Arx_GetintersectPtOfLine(along, pick, across, last, point) != 0;
}
