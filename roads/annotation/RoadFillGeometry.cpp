/*
 * Works out where closing lines start and end from vertices alone, making nothing in the drawing.
 * Edges may run in opposite directions, so AppendEndPair matches ends by distance instead of
 * vertex order. Lists of fewer than two vertices are turned away before first() and last() are
 * taken.
 */
#include "roads/annotation/RoadFillGeometry.h"

#include "base/ArxLine.h"

namespace {

AcGePoint3d Flat(const AcGePoint3d& p) { return {p.x, p.y, 0.0}; }

AcGePoint3d Middle(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0};
}

// The two lines from `from` to the nearer end of the edge and from `to` to its other end.
void AppendEndPair(const AcGePoint3d& from, const AcGePoint3d& to, const AcArray<AcGePoint3d>& edge,
                   std::vector<FillSegment>& out) {
  const AcGePoint3d& first = edge.first();
  const AcGePoint3d& last = edge.last();
  // For `from` (0,0) and an edge running from (100,5) to (0,5), the last vertex is 5 away and the
  // first about 100, so `from` joins the last and `to` the first.
  if (from.distanceTo(last) <= from.distanceTo(first)) {
    out.push_back({from, last});
    out.push_back({to, first});
  } else {
    out.push_back({from, first});
    out.push_back({to, last});
  }
}

}  // namespace

std::vector<FillSegment> EdgeEndSegmentsFromPoint(const AcGePoint3d& point, const AcArray<AcGePoint3d>& edge) {
  if (edge.length() < 2) return {};
  return {{point, edge.first()}, {point, edge.last()}};
}

std::vector<FillSegment> JoinEdgeEndSegments(const AcArray<AcGePoint3d>& a, const AcArray<AcGePoint3d>& b) {
  if (a.length() < 2 || b.length() < 2) return {};
  std::vector<FillSegment> out;
  AppendEndPair(a.first(), a.last(), b, out);
  return out;
}

std::vector<FillSegment> CarriagewayEndSegments(const AcGePoint3d& start, const AcGePoint3d& end,
                                                const AcArray<AcGePoint3d>& left, const AcArray<AcGePoint3d>& right) {
  std::vector<FillSegment> out;
  for (const AcArray<AcGePoint3d>* edge : {&left, &right}) {
    if (edge->length() < 2) break;
    AppendEndPair(start, end, *edge, out);
  }
  return out;
}

bool SidewalkBesideFirst(const AcArray<AcGePoint3d>& left, const AcArray<AcGePoint3d>& right,
                         const AcArray<AcGePoint3d>& first, const AcArray<AcGePoint3d>& sidewalk) {
  if (left.length() < 2 || right.length() < 2 || first.length() < 2 || sidewalk.length() < 2) return false;
  const AcGePoint3d m1 = Middle(left.first(), right.first());
  const AcGePoint3d m2 = Middle(left.last(), right.last());
  // Heights are flattened so the test runs in plan. With edges at y = 5 and y = -5 the middle line
  // is y = 0: from a first vertex at y = 5, a sidewalk at y = 8 does not cross it and gives true,
  // one at y = -8 crosses and gives false.
  return ArxLine::Arx_JudgeIsInterOfLinethis(m1, m2, Flat(first.first()), Flat(sidewalk.first())) == 0;
}
