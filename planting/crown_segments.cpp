/*
 * Builds one crown segment per call as a vertex list and a matching bulge list, replacing what the
 * caller's arrays held. The conifer builder sets its inner vertices with Beside, which takes the
 * sideways direction from RightOf. The shrub builder divides the chord evenly and draws random
 * bulges, so the same chord gives a new outline each time.
 */
#include "planting/crown_segments.h"

#include "base/ArxCalculate.h"
#include "ge/vector3d.h"

namespace {

// The unit vector of the chord's direction turned a quarter turn clockwise.
AcGeVector3d RightOf(const AcGePoint3d& from, const AcGePoint3d& to) {
  AcGeVector3d along(to.x - from.x, to.y - from.y, 0);
  along.normalize();
  // A chord running along +X gives (0, -1), the right-hand side of travel.
  return along.rotateBy(-1.5707963, AcGeVector3d::kZAxis);
}

// The point `fraction` of the way along the chord, set off to the right by `offset`, with z 0.
AcGePoint3d Beside(const AcGePoint3d& from, const AcGePoint3d& to, double fraction, double offset) {
  const AcGeVector3d right = RightOf(from, to);
  return AcGePoint3d(from.x + (to.x - from.x) * fraction + right.x * offset,
                     from.y + (to.y - from.y) * fraction + right.y * offset, 0);
}

}  // namespace

void BuildBroadleafSegment(AcGePoint3d from, AcGePoint3d to, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  points = {from, to};
  bulges = {0.5, 0.5};
}

void BuildConiferSegment(AcGePoint3d from, AcGePoint3d to, double segmentLength, double spikeLength,
                         AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  // For a chord from (0,0) to (12,0) with segment length 12 and spike 4, the vertices are (0,0),
  // (5,-2.4), (6,-4), (7,-2.4) and (12,0).
  points = {from, Beside(from, to, 5.0 / 12, segmentLength / 5), Beside(from, to, 0.5, spikeLength),
            Beside(from, to, 7.0 / 12, segmentLength / 5), to};
  // A bulge shapes the edge that starts at its vertex, so the two zeros keep both sides of the
  // spike straight.
  bulges = {0.375, 0, 0, 0.375, 0.375};
}

int BuildShrubSegment(AcGePoint3d from, AcGePoint3d to, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  points.removeAll();
  bulges.removeAll();
  constexpr int kArcs = 10;
  for (int k = 0; k <= kArcs; ++k) {
    // The last vertex is `to` itself, so rounding cannot open a gap to the next segment.
    points.append(k == kArcs ? to : from + (to - from) * (static_cast<double>(k) / kArcs));
    bulges.append(ArxCalculate::Arx_getRandNum(-0.7, 0.7));
  }
  return kArcs;
}

AcGePoint3d PointTowards(AcGePoint3d from, AcGePoint3d to, double distance) {
  AcGeVector3d along(to.x - from.x, to.y - from.y, 0);
  along.normalize();
  // The distance is not limited to the chord: (0,0) toward (3,4) by 10 gives (6,8), beyond the
  // target.
  return AcGePoint3d(from.x + along.x * distance, from.y + along.y * distance, 0);
}
