/*
 * Builds the corners where a new segment meets roads at a point. ProcessRoadCorners swaps old
 * corner pieces in the list for roads they link to, narrows the list to two neighbours by angle,
 * and joins each to the new segment. For each corner the inner edges are found first, then the
 * centre piece is built and linked, then the edge pieces are built and recorded on it. The pieces
 * swapped out are kept aside, and after the second corner their edges are hidden where they are in
 * the way.
 */
#include "roads/model/RoadCorners.h"

#include <optional>

#include "base/ArkFind.h"
#include "base/ArxEntity.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "roads/model/RoadBends.h"
#include "roads/model/RoadGeometry.h"
#include "roads/model/RoadRecords.h"

namespace {

// The edge of `edges` facing the corner of a and b; the other one when a road lying between a and b is met by
// that edge's extension.
AcDbObjectId InnerEdge(AcDbObjectId a, AcDbObjectId b, const AcDbObjectIdArray& roadsAtPoint,
                       const AcDbObjectIdArray& edges) {
  AcDbObjectId found;
  for (int i = 0; i < edges.length() && found.isNull(); ++i)
    if (IsEdgeInCornerRegion(edges[i], a, b)) found = edges[i];
  if (found.isNull()) return found;
  for (int i = 0; i < roadsAtPoint.length(); ++i) {
    const AcDbObjectId c = roadsAtPoint[i];
    if (c == a || c == b) continue;
    AcGePoint3d hit;
    // Switching needs exactly two edges; with any other number the edge found first stands.
    if (ArxEntity::Arx_GetintersectPtOfent(found, c, hit, 1) && RoadLiesBetween(c, a, b) && edges.length() == 2)
      return edges[0] == found ? edges[1] : edges[0];
  }
  return found;
}

// Takes the middle of the chord between vertices 0 and 1, ignoring any bulge and setting z to 0:
// (0,0) and (10,4) give (5,2). Fewer than two vertices give no value.
std::optional<AcGePoint3d> FirstSpanMid(AcDbObjectId id) {
  AcArray<AcGePoint3d> points;
  ArxPolyline::Arx_TakeAllPLinePtArr(id, points);
  if (points.length() < 2) return std::nullopt;
  return AcGePoint3d((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2, 0.0);
}

// The far end of a road from p: vertex 0 unless that is p.
std::optional<AcGePoint3d> FarEnd(AcDbObjectId id, const AcGePoint3d& p) {
  AcArray<AcGePoint3d> points;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(id, points) || points.length() < 2) return std::nullopt;
  // Only the first span counts, so on a longer polyline this is not the last vertex. If neither
  // end equals p, vertex 0 is returned.
  return points[0].isEqualTo(p) ? points[1] : points[0];
}

// Hides e unless a road lying between `side` and b shows it belongs to that road's corner, in which case the
// other line of the same kind is hidden instead (nothing when the piece has only one).
void HideEdgeBesideCorner(AcDbObjectId e, AcDbObjectId side, AcDbObjectId b, const AcDbObjectIdArray& roadsAtPoint,
                          const AcDbObjectIdArray& lines) {
  // The first road to pass both tests below decides; if none does, e itself is hidden.
  AcDbObjectId held = e;
  for (int i = 0; i < roadsAtPoint.length(); ++i) {
    const AcDbObjectId c = roadsAtPoint[i];
    if (c == side || c == b || !RoadLiesBetween(c, side, b)) continue;
    if (!IsEdgeInCornerRegion(e, side, c) && !IsEdgeInCornerRegion(e, b, c)) continue;
    held = lines.length() == 2 ? (lines[0] == e ? lines[1] : lines[0]) : AcDbObjectId::kNull;
    break;
  }
  if (!held.isNull()) ArxEntity::Arx_setVisibility(held, false);
}

}  // namespace

void ProcessRoadCorners(AcDbObjectIdArray roads, AcDbObjectId newSegment, int cornerType, CString grade) {
  // Kept whole, before any removal or swap, so that the neighbour test below can tell which roads
  // were already handed in.
  const AcDbObjectIdArray given = roads;
  AcDbObjectIdArray replaced;
  SeparateDegeneratePolylines(roads, replaced);
  roads.remove(newSegment);
  for (int i = 0; i < roads.length(); ++i) {
    if (!PolylineHasArc(roads[i]) && !IsRoadMidChipped(roads[i])) continue;
    replaced.append(roads[i]);
    AcDbObjectId previous, next;
    GetPreRoad(roads[i], previous);
    GetNextRoad(roads[i], next);
    // Takes the previous road unless it was itself in the given list, and the next one then. With
    // a piece linked X, piece, Y and X already given, Y takes the piece's place.
    roads[i] = ArkFind::Arx_FindIdInIdArr(previous, given) == -1 ? previous : next;
  }
  // Copied after the swap but before the narrowing, because the tests for a road lying between two
  // others need every road at the point, not just the two neighbours.
  const AcDbObjectIdArray atPoint = roads;
  if (roads.length() != 2) SelectNeighbourRoads(newSegment, roads);
  AcDbObjectId first;
  for (int attempt = 1; attempt <= 2 && attempt <= roads.length(); ++attempt) {
    const AcDbObjectId a = roads[attempt - 1];
    AcDbObjectIdArray carriagewayA, carriagewayB, sidewalkA, sidewalkB;
    GetRoadCarriagewayLines(a, carriagewayA);
    GetRoadCarriagewayLines(newSegment, carriagewayB);
    GetRoadSidewalkLines(a, sidewalkA);
    GetRoadSidewalkLines(newSegment, sidewalkB);
    AcDbObjectId carriageA, carriageB, sideA, sideB;
    // Both pairs of inner edges are looked up before anything is built, so a road that lacks one
    // is passed over with no half-made corner left behind.
    if (!FindCornerInnerEdges(a, newSegment, atPoint, carriagewayA, carriagewayB, carriageA, carriageB)) continue;
    if (!FindCornerInnerEdges(a, newSegment, atPoint, sidewalkA, sidewalkB, sideA, sideB)) continue;
    AcDbObjectId centre;
    // Type 0 is passed whatever cornerType says; the chosen type shapes only the two edge pieces
    // below.
    BuildCornerCenterPiece(a, newSegment, 0, grade, centre);
    if (!centre.isNull()) {
      SetPreRoadHandle(newSegment, centre);
      SetNextRoadHandle(a, centre);
      SetPreRoadHandle(centre, a);
      SetNextRoadHandle(centre, newSegment);
    }
    AcDbObjectId carriagePiece, sidePiece;
    BuildInnerCarriagewayPiece(carriageA, carriageB, cornerType, carriagePiece);
    BuildInnerSidewalkPiece(sideA, sideB, cornerType, sidePiece);
    if (!centre.isNull()) {
      AcDbObjectIdArray one;
      // A corner made here records one line of each kind, not a left and right pair, so code
      // reading these records must check the length before indexing.
      one.append(carriagePiece);
      SetRoadCarriagewayHandles(centre, one);
      one[0] = sidePiece;
      SetRoadSidewalkHandles(centre, one);
      if (!carriagePiece.isNull()) InitRoadEdgeXdata(carriagePiece, centre);
      if (!sidePiece.isNull()) InitRoadEdgeXdata(sidePiece, centre);
    }
    // Hiding waits for the second pass because it has to know the roads on both sides of the new
    // segment; with a single road nothing is hidden.
    if (attempt == 1) first = a;
    else HideReplacedCornerEdges(first, a, newSegment, atPoint, replaced);
  }
}

int FindCornerInnerEdges(AcDbObjectId a, AcDbObjectId b, AcDbObjectIdArray roadsAtPoint, AcDbObjectIdArray edgesOfA,
                         AcDbObjectIdArray edgesOfB, AcDbObjectId& edgeOfA, AcDbObjectId& edgeOfB) {
  edgeOfA = InnerEdge(a, b, roadsAtPoint, edgesOfA);
  // Cleared before the early return so the caller never sees an old id. On 0 edgeOfA may still be
  // set, so go by the return value.
  edgeOfB = AcDbObjectId::kNull;
  if (edgeOfA.isNull()) return 0;
  edgeOfB = InnerEdge(a, b, roadsAtPoint, edgesOfB);
  return edgeOfB.isNull() ? 0 : 1;
}

int RoadLiesBetween(AcDbObjectId c, AcDbObjectId a, AcDbObjectId b) {
  const std::optional<AcGePoint3d> ma = FirstSpanMid(a), mb = FirstSpanMid(b);
  if (!ma || !mb) return 0;
  // Tests c against the line joining the two mid-points. For a from (0,0) to (10,0) and b from
  // (0,0) to (0,10) these are (5,0) and (0,5), and a road from (0,0) to (10,10) crosses at
  // (2.5,2.5).
  return ArxLine::Arx_JudgeInterOfLineNotBoth(*ma, *mb, c) ? 1 : 0;
}

void HideReplacedCornerEdges(AcDbObjectId first, AcDbObjectId second, AcDbObjectId newSegment,
                             AcDbObjectIdArray roadsAtPoint, AcDbObjectIdArray& replacedPieces) {
  for (int r = 0; r < replacedPieces.length(); ++r) {
    AcDbObjectIdArray carriageways, sidewalks;
    GetRoadCarriagewayLines(replacedPieces[r], carriageways);
    GetRoadSidewalkLines(replacedPieces[r], sidewalks);
    for (const AcDbObjectIdArray* lines : {&carriageways, &sidewalks}) {
      for (int i = 0; i < lines->length(); ++i) {
        const AcDbObjectId e = (*lines)[i];
        AcGePoint3d hit;
        // An edge the new segment runs into is hidden outright. The corner tests apply only to the
        // rest, and the first corner that matches settles the edge.
        if (ArxEntity::Arx_GetintersectPtOfent(e, newSegment, hit, 0))
          ArxEntity::Arx_setVisibility(e, false);
        else if (IsEdgeInCornerRegion(e, first, newSegment))
          HideEdgeBesideCorner(e, first, newSegment, roadsAtPoint, *lines);
        else if (IsEdgeInCornerRegion(e, newSegment, second))
          HideEdgeBesideCorner(e, second, newSegment, roadsAtPoint, *lines);
      }
    }
  }
}

void SelectNeighbourRoads(AcDbObjectId newSegment, AcDbObjectIdArray& roads) {
  if (roads.length() < 3) return;
  AcGePoint3d p = AcGePoint3d::kOrigin;
  FindCommonVertex(roads[0], newSegment, p);
  const std::optional<AcGePoint3d> farB = FarEnd(newSegment, p);
  if (!farB) {
    // An empty list makes the caller's loop build no corner at all.
    roads.removeAll();
    return;
  }
  AcArray<double> angles;
  for (int i = 0; i < roads.length(); ++i) {
    const std::optional<AcGePoint3d> far = FarEnd(roads[i], p);
    if (!far) {
      roads.removeAll();
      return;
    }
    angles.append(PlaneAngle(p, *far));
  }
  const double ref = PlaneAngle(p, *farB);
  int lower = -1, upper = -1, smallest = 0, largest = 0;
  for (int i = 0; i < roads.length(); ++i) {
    // Lower ends as the largest angle below ref and upper as the smallest above it. A road at
    // exactly ref counts for neither, and on equal angles the earlier road stays.
    if (angles[i] < ref && (lower < 0 || angles[i] > angles[lower])) lower = i;
    if (angles[i] > ref && (upper < 0 || angles[i] < angles[upper])) upper = i;
    if (angles[i] < angles[smallest]) smallest = i;
    if (angles[i] > angles[largest]) largest = i;
  }
  // When ref has roads on one side only, the nearest on the other side is found by going round
  // past the zero direction. Angles 10, 90 and 200 with ref 100 keep 90 and 200; with ref 350
  // there is no upper, so 10 and 200 are kept.
  const AcDbObjectId r1 = roads[lower >= 0 && upper >= 0 ? lower : smallest];
  const AcDbObjectId r2 = roads[lower >= 0 && upper >= 0 ? upper : largest];
  roads.removeAll();
  roads.append(r1);
  roads.append(r2);
}
