/*
 * Compares points by position, whatever their order, and orders text corners into a ring that does
 * not cross itself.
 */
#include "tools/frame/HatchLoopMatch.h"

#include <cmath>

#include "ge/point2d.h"
#include "ge/tolerance.h"

int MatchOutlineToLoop(AcGePoint2dArray loop, AcGePoint3dArray outline) {
  if (outline.isEmpty()) return 0;
  // An empty loop compares nothing and gives 1, so LoopMatches checks for vertices first.
  for (int i = 0; i < outline.length() && i < loop.length(); ++i) {
    const AcGePoint2d p(outline[i].x, outline[i].y);
    bool found = false;
    for (int k = 0; k < loop.length() && !found; ++k) found = p.isEqualTo(loop[k]);
    if (!found) return 0;
  }
  return 1;
}

std::array<int, 4> TextCornerRing(const std::array<AcGePoint3d, 4>& p) {
  // Corners (0,0), (10,0), (0,5), (10,5) give 0, 1, 3, 2.
  if (std::fabs(p[0].y - p[1].y) > std::fabs(p[0].y - p[2].y)) {
    if (std::fabs(p[2].x - p[1].x) > std::fabs(p[2].x - p[3].x)) return {0, 2, 3, 1};
    return {0, 2, 1, 3};
  }
  if (std::fabs(p[1].x - p[2].x) > std::fabs(p[1].x - p[3].x)) return {0, 1, 3, 2};
  return {0, 1, 2, 3};
}
