/*
 * Works out belt shapes in the XY plane; a z in the input is ignored and results have z = 0. A
 * zero direction marks points that coincide, which is how the outline refuses a belt. Row spans
 * and kept pieces run from tip to tip, the same form of start and end that the outline takes.
 */
#include "roads/annotation/BeltGeometry.h"

#include <cmath>

#include "ed/piece_count.h"
#include "ge/vector3d.h"

namespace {

AcGePoint3d Flat(const AcGePoint3d& p) { return {p.x, p.y, 0.0}; }

// The unit vector from a to b in XY; the zero vector when they coincide.
AcGeVector3d Direction(const AcGePoint3d& a, const AcGePoint3d& b) {
  AcGeVector3d v(b.x - a.x, b.y - a.y, 0.0);
  return v.isZeroLength() ? AcGeVector3d() : v.normal();
}

AcGeVector3d Left(const AcGeVector3d& v) { return {-v.y, v.x, 0.0}; }

}  // namespace

bool BeltOutlineShape(const AcGePoint3d& start, const AcGePoint3d& end, double width, AcArray<AcGePoint3d>& vertices,
                      AcArray<double>& bulges) {
  vertices.removeAll();
  bulges.removeAll();
  const double half = width / 2.0;
  const AcGeVector3d u = Direction(start, end);
  if (u.isZeroLength()) return false;
  // From (0, 0) to (10, 0) with width 4, the centres are (2, 0) and (8, 0), n is (0, 2), and the
  // vertices are (2, 2), (8, 2), (8, -2), (2, -2).
  const AcGePoint3d s(start.x + half * u.x, start.y + half * u.y, 0.0);
  const AcGeVector3d back = Direction(end, s);
  if (back.isZeroLength()) return false;
  const AcGePoint3d e(end.x + half * back.x, end.y + half * back.y, 0.0);
  const AcGeVector3d axis = Direction(s, e);
  if (axis.isZeroLength()) return false;
  const AcGeVector3d n = Left(axis) * half;
  vertices.append(s + n);
  vertices.append(e + n);
  vertices.append(e - n);
  vertices.append(s - n);
  // Going left end to right end round the end centre, and right start to left start round the start centre,
  // turns clockwise when the axis runs from start to end: bulge -1.
  bulges.append(0.0);
  bulges.append(-1.0);
  bulges.append(0.0);
  bulges.append(-1.0);
  return true;
}

std::vector<BeltSpan> BeltRowSpans(const AcGePoint3d& start, const AcGePoint3d& end, double length, double width,
                                   double spacing) {
  std::vector<BeltSpan> spans;
  if (length <= 0.0 || spacing <= 0.0) return spans;
  const AcGeVector3d u = Direction(start, end);
  const double total = Flat(start).distanceTo(Flat(end));
  // The count is tested before the loop, so an oversized row is refused before any span is stored.
  if (!korvelPieceCount(total / (spacing + length))) return spans;
  // The body advances by the piece, the loop header by the gap. Total 22, length 10, spacing 5 and
  // width 1 give 0 to 10 and 15 to 22; with width 4 the rest of 7 is below 8 and stays empty.
  for (double at = 0.0;; at += spacing) {
    const double rest = total - at;
    if (rest < 1e-7 || rest < 2.0 * width) break;
    const double piece = std::min(length, rest);
    const AcGePoint3d a = Flat(start) + u * at;
    spans.push_back({a, a + u * piece});
    at += piece;
  }
  return spans;
}

BeltSpan KeptBeltPiece(const AcGePoint3d& m, const AcGePoint3d& c1, const AcGePoint3d& c2, double width,
                       const AcGePoint3d& side) {
  const AcGeVector3d axis = Direction(c1, c2);
  const AcGeVector3d toSide(side.x - m.x, side.y - m.y, 0.0);
  const double half = width / 2.0;
  // With c1 (2, 0), c2 (8, 0), width 4 and m (5, 0), a side point (7, 0) keeps (5, 0) to (0, 0). A
  // side point level with the cut gives 0 and keeps the end part.
  if (toSide.dotProduct(axis) > 0.0) return {Flat(m), Flat(c1) - axis * half};
  return {Flat(m), Flat(c2) + axis * half};
}
