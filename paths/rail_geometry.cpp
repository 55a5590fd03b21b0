/*
 * Measures and cuts a centre line by distance along it. The piece builder walks the segments with
 * a running distance and turns the wanted range into shares of each segment's length. Lengths,
 * points and piece bulges all rest on the bulge being the tangent of a quarter of the arc's angle.
 */
#include "paths/rail_geometry.h"

#include <algorithm>
#include <cmath>

#include "base/PathLists.h"
#include "ed/piece_count.h"

namespace {

double Chord(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The length of one segment.
double SegmentLength(const AcGePoint3d& a, const AcGePoint3d& b, double bulge) {
  const double chord = Chord(a, b);
  if (ArxPath::isStraight(bulge) || chord == 0) return chord;
  const double angle = 4 * std::atan(std::fabs(bulge));
  // Chord 2 with bulge 1 is a half circle: the angle is pi, the radius 1 and the length pi.
  return chord / (2 * std::sin(angle / 2)) * angle;
}

// The point at the share t (0..1) of the segment's length.
AcGePoint3d PointOnSegment(const AcGePoint3d& a, const AcGePoint3d& b, double bulge, double t) {
  if (ArxPath::isStraight(bulge)) return AcGePoint3d(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z);
  const double dx = b.x - a.x, dy = b.y - a.y, chord = std::hypot(dx, dy);
  // Signed distance from the chord's middle to the centre, positive to the left: (0,0) to (2,0)
  // with bulge 0.5 gives 0.75, so the centre is (1, 0.75). The chord must not be 0.
  const double offset = chord * (1 - bulge * bulge) / (4 * bulge);
  const double cx = (a.x + b.x) / 2 - dy / chord * offset, cy = (a.y + b.y) / 2 + dx / chord * offset;
  const double start = std::atan2(a.y - cy, a.x - cx), sweep = 4 * std::atan(bulge), r = std::hypot(a.x - cx, a.y - cy);
  return AcGePoint3d(cx + r * std::cos(start + sweep * t), cy + r * std::sin(start + sweep * t), a.z);
}

}  // namespace

std::vector<double> RailDivisions(double length, double spacing) {
  std::vector<double> distances;
  // The negated test refuses NaN as well.
  if (!(spacing > 1e-9)) return distances;
  const double reach = length + 1e-9 * (1 + length);
  if (!korvelPieceCount(reach / spacing + 1)) return distances;
  // The tolerance admits a last multiple that rounding puts just past the end, and min brings it
  // back to the length.
  for (int k = 0; k * spacing <= reach; ++k) distances.push_back(std::min(k * spacing, length));
  return distances;
}

double CourseLength(const AcArray<AcGePoint3d>& vertices, const AcArray<double>& bulges) {
  double length = 0;
  for (int i = 0; i + 1 < vertices.length(); ++i)
    length += SegmentLength(vertices[i], vertices[i + 1], ArxPath::bulgeAt(bulges, i));
  return length;
}

double RailPieceBulge(double bulge, double share) {
  if (ArxPath::isStraight(bulge)) return 0.0;
  // Half of a half circle: bulge 1 and share 0.5 give tan(pi/8), about 0.414.
  return std::tan(std::atan(bulge) * share);
}

void BuildRailPiece(const AcArray<AcGePoint3d>& vertices, const AcArray<double>& bulges, double from, double to,
                    AcArray<AcGePoint3d>& points, AcArray<double>& pieceBulges) {
  points.removeAll();
  pieceBulges.removeAll();
  double walked = 0;
  for (int i = 0; i + 1 < vertices.length() && walked < to; ++i) {
    const double bulge = ArxPath::bulgeAt(bulges, i);
    const double length = SegmentLength(vertices[i], vertices[i + 1], bulge);
    const double segmentEnd = walked + length;
    // A segment that ends exactly at `from` is passed over, so the piece starts on the next one.
    // On (0,0), (10,0), (10,10) the range 5 to 15 gives (5,0), (10,0), (10,5).
    if (length > 0 && segmentEnd > from) {
      const double t0 = std::max(0.0, (from - walked) / length), t1 = std::min(1.0, (to - walked) / length);
      if (points.isEmpty()) points.append(PointOnSegment(vertices[i], vertices[i + 1], bulge, t0));
      if (t1 > t0) {
        pieceBulges.append(RailPieceBulge(bulge, t1 - t0));
        points.append(PointOnSegment(vertices[i], vertices[i + 1], bulge, t1));
      }
    }
    walked = segmentEnd;
  }
  if (!points.isEmpty()) pieceBulges.append(0.0);
}
