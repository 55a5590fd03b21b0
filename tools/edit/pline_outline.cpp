/*
 * Builds the outline of a wide polyline by growing two point lists, one per side, and joining them
 * into one ring. The first segment must come before the middle ones, because each middle step
 * continues from the last point its side already holds; the last segment then closes both lists
 * with its end points. A polyline of two vertices has no corner and takes a path of its own.
 */
#include "tools/edit/pline_outline.h"

#include <cmath>

#include "base/ArxLine.h"
#include "tools/edit/plan_normals.h"

namespace {

AcGePoint3d flat(const AcGePoint3d& p) { return {p.x, p.y, 0}; }

AcGePoint3d offsetPoint(const AcGePoint3d& p, double width, const AcGeVector3d& normal) {
  return flat(p) + normal * (width / 2);
}

// Appends where the unbounded lines a1a2 and b1b2 meet; parallel lines add nothing.
void appendCorner(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2,
                  AcGePoint3dArray& side) {
  AcGePoint3d corner;
  // A side that gains no corner keeps its previous last point, and the next middle segment starts
  // from there.
  if (ArxLine::Arx_GetintersectPtOfLine(a1, a2, b1, b2, corner)) side.append(flat(corner));
}

double widthAt(const AcGeDoubleArray& widths, int i) { return i < widths.length() ? widths[i] : 0.0; }

}  // namespace

void OutlineSingleSegment(const AcGePoint3d& p0, const AcGePoint3d& p1, double startWidth, double endWidth,
                          AcGePoint3dArray& left, AcGePoint3dArray& right) {
  const AcGeVector3d d = p1 - p0;
  for (auto [side, normal] : {std::pair{&left, LeftNormal(d)}, std::pair{&right, RightNormal(d)}}) {
    side->append(offsetPoint(p0, startWidth, normal));
    side->append(offsetPoint(p1, endWidth, normal));
  }
}

void OutlineFirstSegment(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, double s0, double e0,
                         double s1, double e1, AcGePoint3dArray& left, AcGePoint3dArray& right) {
  const AcGeVector3d d0 = p1 - p0, d1 = p2 - p1;
  const std::pair<AcGePoint3dArray*, bool> sides[] = {{&left, true}, {&right, false}};
  for (auto [side, isLeft] : sides) {
    const AcGeVector3d n0 = isLeft ? LeftNormal(d0) : RightNormal(d0);
    const AcGeVector3d n1 = isLeft ? LeftNormal(d1) : RightNormal(d1);
    side->append(offsetPoint(p0, s0, n0));
    // With width 2 throughout, (0,0), (10,0), (10,10) has left edges y = 1 and x = 9, which meet
    // at (9,1); the right edges meet at (11,-1).
    appendCorner(offsetPoint(p0, s0, n0), offsetPoint(p1, e0, n0), offsetPoint(p1, s1, n1), offsetPoint(p2, e1, n1),
                 *side);
  }
}

void OutlineMiddleSegment(const AcGePoint3d& pk, const AcGePoint3d& pk1, const AcGePoint3d& pk2, double s1,
                          AcGePoint3dArray& left, AcGePoint3dArray& right) {
  // dk gives only a direction for the edge through m, so its length does not affect the corner.
  const AcGeVector3d dk = flat(pk1) - flat(pk), dk1 = pk2 - pk1;
  const std::pair<AcGePoint3dArray*, bool> sides[] = {{&left, true}, {&right, false}};
  for (auto [side, isLeft] : sides) {
    if (side->isEmpty()) continue;
    const AcGeVector3d n1 = isLeft ? LeftNormal(dk1) : RightNormal(dk1);
    const AcGePoint3d m = side->last();
    // If the left side ends at (9,1), segment k runs up to (10,10) and the next runs right with s1
    // = 4, the edge x = 9 meets y = 12 at (9,12).
    appendCorner(m, m + dk, offsetPoint(pk1, s1, n1), offsetPoint(pk2, s1, n1), *side);
  }
}

void OutlineLastSegment(const AcGePoint3d& before, const AcGePoint3d& last, double endWidth, AcGePoint3dArray& left,
                        AcGePoint3dArray& right) {
  const AcGeVector3d d = last - before;
  left.append(offsetPoint(last, endWidth, LeftNormal(d)));
  right.append(offsetPoint(last, endWidth, RightNormal(d)));
}

void BuildPlineOutline(const AcGePoint3dArray& vertices, const AcGeDoubleArray& startWidths,
                       const AcGeDoubleArray& endWidths, AcGePoint3dArray& outline) {
  outline.removeAll();
  const int n = vertices.length();
  if (n < 2) return;
  AcGePoint3dArray left, right;
  auto s = [&](int k) { return widthAt(startWidths, k); };
  auto e = [&](int k) { return widthAt(endWidths, k); };
  if (n == 2) {
    OutlineSingleSegment(vertices[0], vertices[1], s(0), e(0), left, right);
  } else {
    OutlineFirstSegment(vertices[0], vertices[1], vertices[2], s(0), e(0), s(1), e(1), left, right);
    // Each pass makes the corners at vertex k + 1: none for three vertices, one pass for four. The
    // corner at vertex 1 is already there.
    for (int k = 1; k < n - 2; ++k) OutlineMiddleSegment(vertices[k], vertices[k + 1], vertices[k + 2], s(k + 1), left, right);
    OutlineLastSegment(vertices[n - 2], vertices[n - 1], e(n - 2), left, right);
  }
  AcGePoint3dArray joined = left;
  for (int i = right.length() - 1; i >= 0; --i) joined.append(right[i]);
  for (int i = 0; i < joined.length(); ++i) {
    // An end width of 0 puts both sides' end points on the last vertex, where they are neighbours
    // and merge. A start width of 0 leaves its pair at the two ends of the list, so both stay.
    if (i + 1 < joined.length() && joined[i].isEqualTo(joined[i + 1])) continue;
    outline.append(joined[i]);
  }
}

bool HasArcSegment(const AcGeDoubleArray& bulges) {
  for (int i = 0; i < bulges.length(); ++i) {
    // The sign of a bulge gives the arc's turning direction, so clockwise arcs are negative and
    // need the absolute value.
    if (std::fabs(bulges[i]) > 1e-6) return true;
  }
  return false;
}
