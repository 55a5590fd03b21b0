/*
 * Joins a new road segment to the roads it meets. ProcessJunctions collects the roads whose edges
 * the segment crosses or that have a vertex at its ends, drops those the variant rules out, sorts
 * them from the start and builds a tee, a cross junction or a corner with them in turn. The
 * caller's road id carries the state: a cross junction moves it on to the part beyond the
 * crossing, and closing the end sets it to null. What is still open is then chained to the roads
 * at the end. The sort must come first, because each crossing is sought on what the one before
 * left over.
 */
#include "roads/model/RoadJunctions.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "base/ArkFind.h"
#include "base/ArxEntity.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "roads/model/DrawRoad.h"
#include "roads/model/RoadBends.h"
#include "roads/model/RoadCorners.h"
#include "roads/model/RoadGeometry.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadSplit.h"

namespace {

constexpr double kArcBulge = 1e-6;

// Which start filter a variant applies before the junctions are built.
enum class Variant { Drawn, Converted, ConvertedAlt };

bool ReadVertices(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  return ArxPolyline::Arx_TakeAllPLinePtArr(id, points, bulges) && points.length() >= 2;
}

// Of several points, the one nearest to any of the vertices (first of equals); the only one when alone.
AcGePoint3d NearestToVertices(const AcArray<AcGePoint3d>& points, const AcArray<AcGePoint3d>& vertices,
                              double threshold, const AcGePoint3d& fallback) {
  if (points.length() == 1) return points[0];
  AcGePoint3d best = fallback;
  for (int v = 0; v < vertices.length(); ++v)
    for (int i = 0; i < points.length(); ++i)
      if (vertices[v].distanceTo(points[i]) < threshold) {
        threshold = vertices[v].distanceTo(points[i]);
        best = points[i];
      }
  return best;
}

AcArray<AcGePoint3d> VerticesOf(AcDbObjectId id) {
  AcArray<AcGePoint3d> points;
  ArxPolyline::Arx_TakeAllPLinePtArr(id, points);
  return points;
}

void RemoveRoadsAt(const AcGePoint3d& point, AcDbObjectIdArray& candidates) {
  AcDbObjectIdArray atPoint, degenerate;
  FindRoadsAtPoint(point, atPoint);
  SeparateDegeneratePolylines(atPoint, degenerate);
  for (int i = 0; i < atPoint.length(); ++i) candidates.remove(atPoint[i]);
}

// Moves the end of road nearer J onto J, keeping an arc on its circle; false when an arc already ends at J.
bool MoveRoadEndTo(AcDbObjectId road, const AcGePoint3d& j) {
  AcDbObjectPointer<AcDbPolyline> line(road, AcDb::kForWrite);
  if (line.openStatus() != Acad::eOk) return true;
  AcGePoint3d p0, p1;
  line->getPointAt(0, p0);
  line->getPointAt(1, p1);
  double bulge = 0.0;
  line->getBulgeAt(0, bulge);
  // For a road from (0,0) to (10,0), J at (8,0) or (12,0) is nearer to the second vertex, so that
  // one moves and the road is cut back or lengthened. At equal distances the second vertex moves.
  const bool moveEnd = j.distanceTo(p1) <= j.distanceTo(p0);
  if (std::fabs(bulge) > kArcBulge) {
    if (j.isEqualTo(p0) || j.isEqualTo(p1)) return false;
    // The centre comes from the old ends, and the bulge is worked out before the vertex moves; the
    // old bulge between the new ends would give an arc of another radius.
    const AcGePoint3d c = ArcCentre(p0, p1, bulge);
    line->setBulgeAt(0, moveEnd ? ArcPartBulge(c, p0, j, bulge) : ArcPartBulge(c, j, p1, bulge));
  }
  line->setPointAt(moveEnd ? 1 : 0, AcGePoint2d(j.x, j.y));
  return true;
}

// Chains road after the roads that have `end` among their vertices.
void ChainAtEnd(AcDbObjectId& road, const AcDbObjectIdArray& atEnd, int cornerType, const CString& grade) {
  // A road already closed is not chained again: that would overwrite the links of its neighbours.
  if (road.isNull() || atEnd.isEmpty()) return;
  // A single road is linked and joined directly, while two or more go through the corner handling
  // together. The null afterwards tells the caller that the end is closed.
  if (atEnd.length() == 1) {
    SetNextRoadHandle(road, atEnd[0]);
    SetPreRoadHandle(atEnd[0], road);
    JoinRoadSegments(atEnd[0], road, cornerType, grade);
  } else {
    ProcessRoadCorners(atEnd, road, cornerType, grade);
  }
  road = AcDbObjectId::kNull;
}

void ProcessJunctions(Variant variant, AcDbObjectId& road, const AcGePoint3d& start, const AcGePoint3d& end,
                      int crossingType, int cornerType, const CString& grade, AcGePoint3d& junctionPoint) {
  // Set before the type 0 return, so the caller reads the origin whenever no last road closed the
  // segment.
  junctionPoint = AcGePoint3d::kOrigin;
  if (crossingType == 0) return;
  AcDbObjectIdArray candidates, degenerate;
  FindCrossedRoads(start, end, candidates);
  SeparateDegeneratePolylines(candidates, degenerate);
  if (variant == Variant::ConvertedAlt) {
    AcDbObjectIdArray atStart;
    FindRoadsAtPoint(start, atStart);
    SeparateDegeneratePolylines(atStart, degenerate);
    for (int i = 0; i < candidates.length(); ++i)
      if (candidates[i] == road || atStart.contains(candidates[i])) {
        candidates.removeAt(i);
        break;
      }
  } else {
    candidates.remove(road);
  }
  if (variant != Variant::Drawn) {
    RemoveRoadsAt(start, candidates);
    RemoveRoadsAt(end, candidates);
  }

  bool endsOnRoad = false;
  AcGePoint3d endOnRoad;
  AcDbObjectIdArray throughEnd;
  if (variant == Variant::Drawn) {
    ArxSelectEntity::Arx_SelectEntOfPassPoint(ArxTransClass::Arx_WcsToUcsPoint(end), throughEnd);
    for (int i = 0; i < throughEnd.length(); ++i) {
      const AcDbObjectId id = throughEnd[i];
      if (id == road || !IsRoadCenterLine(id) || !candidates.contains(id)) continue;
      AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
      if (curve.openStatus() != Acad::eOk) continue;
      AcGePoint3d closest;
      if (curve->getClosestPointTo(end, closest) != Acad::eOk) continue;
      // A road on which the end truly lies is split there later; one that only passes close by is
      // no longer a candidate, so no junction is built with it.
      if (closest.isEqualTo(end)) {
        endsOnRoad = true;
        endOnRoad = closest;
      } else {
        candidates.remove(id);
      }
    }
  }
  // A road that the segment only touches at its start is the road it continues (its bend is built already),
  // not a junction: splitting it there would chain a junction piece to its own continuation.
  for (int i = 0; variant == Variant::Drawn && i < candidates.length();) {
    AcArray<AcGePoint3d> touches;
    ArxEntity::Arx_GetintersectPtOfent(road, candidates[i], touches, 0);
    // A road without a touch stays a candidate, since a tee can still be built by extending one of
    // the two lines.
    bool onlyAtStart = !touches.isEmpty();
    for (int t = 0; t < touches.length(); ++t) onlyAtStart = onlyAtStart && touches[t].isEqualTo(start);
    if (onlyAtStart) candidates.removeAt(i);
    else ++i;
  }
  SortRoadsAlongSegment(candidates, start, end);

  AcGePoint3d current = AcGePoint3d::kOrigin;
  for (int k = 0; k < candidates.length(); ++k) {
    const AcDbObjectId c = candidates[k];
    const bool last = k == candidates.length() - 1;
    // After the sort, the last road is taken to be the one under the segment's end. It is split at
    // the end point, and its two halves meet the new road in a corner instead of a junction piece.
    if (endsOnRoad && last) {
      AcDbObjectId c2;
      SplitRoadAtPoint(c, endOnRoad, c2);
      AcDbObjectIdArray three;
      three.append(c);
      three.append(c2);
      ProcessRoadCorners(three, road, cornerType, grade);
      break;
    }
    if (road.isNull()) break;
    // Without a real crossing one line stops short of the other, so a tee is tried. At the last
    // road this closes the end: the point is reported and road is set to null.
    if (!ArxEntity::Arx_JudgeEntityisIntersect(c, road)) {
      BuildTeeJunction(road, c, crossingType);
      if (last) {
        AcArray<AcGePoint3d> hits;
        ArxEntity::Arx_GetintersectPtOfent(road, c, hits, 1);
        if (!hits.isEmpty()) current = NearestToVertices(hits, VerticesOf(road), 99999999999.0, current);
        junctionPoint = current;
        road = AcDbObjectId::kNull;
      }
      continue;
    }
    ArxEntity::Arx_GetintersectPtOfent(road, c, current, 0);
    AcArray<AcGePoint3d> vertices;
    AcArray<double> bulges;
    if (!ReadVertices(road, vertices, bulges)) {
      BuildCrossJunction(road, c, crossingType);
      continue;
    }
    CString widthText;
    GetRoadWidth(road, widthText);
    // An empty width text gives 0, so the road is then crossed.
    const double w = std::wcstod(widthText.GetString(), nullptr);
    const double d0 = current.distanceTo(vertices[0]), d1 = current.distanceTo(vertices[1]);
    const double dNear = d1 > d0 ? d0 : d1;
    // A crossing nearer to an end than the road's width would leave only a stub beyond it, so a
    // tee is built instead. For a width of 12, a crossing 5 from an end becomes a tee and one 30
    // from both ends or more a cross.
    if (w > dNear) {
      BuildTeeJunction(road, c, crossingType);
      if (last) {
        junctionPoint = current;
        road = AcDbObjectId::kNull;
      }
    } else {
      BuildCrossJunction(road, c, crossingType);
    }
  }
  if (endsOnRoad) {
    road = AcDbObjectId::kNull;
    return;
  }

  AcDbObjectIdArray atEnd;
  if (variant == Variant::Drawn) {
    // Selected afresh, because the splits above may have made new centre lines that end here. A
    // line that passes through without a vertex at the end is not chained.
    throughEnd.removeAll();
    ArxSelectEntity::Arx_SelectEntOfPassPoint(ArxTransClass::Arx_WcsToUcsPoint(end), throughEnd);
    for (int i = 0; i < throughEnd.length(); ++i) {
      const AcDbObjectId id = throughEnd[i];
      if (id == road || !IsRoadCenterLine(id) || atEnd.contains(id)) continue;
      if (ArkFind::Arx_FindPointInPtArr(end, VerticesOf(id)) >= 0) atEnd.append(id);
    }
  } else {
    FindRoadsAtPoint(end, atEnd);
    SeparateDegeneratePolylines(atEnd, degenerate);
    atEnd.remove(road);
  }
  ChainAtEnd(road, atEnd, cornerType, grade);
}

}  // namespace

void ProcessRoadJunctions(AcDbObjectId& road, const AcGePoint3d& start, const AcGePoint3d& end, int crossingType,
                          int cornerType, CString grade, AcGePoint3d& junctionPoint) {
  ProcessJunctions(Variant::Drawn, road, start, end, crossingType, cornerType, grade, junctionPoint);
}

void ProcessConvertedRoadJunctions(AcDbObjectId& road, const AcGePoint3d& start, const AcGePoint3d& end,
                                   int crossingType, int cornerType, CString grade, AcGePoint3d& junctionPoint) {
  ProcessJunctions(Variant::Converted, road, start, end, crossingType, cornerType, grade, junctionPoint);
}

void ProcessConvertedRoadJunctionsAlt(AcDbObjectId& road, const AcGePoint3d& start, const AcGePoint3d& end,
                                      int crossingType, int cornerType, CString grade, AcGePoint3d& junctionPoint) {
  ProcessJunctions(Variant::ConvertedAlt, road, start, end, crossingType, cornerType, grade, junctionPoint);
}

void FindCrossedRoads(AcGePoint3d a, AcGePoint3d b, AcDbObjectIdArray& roads) {
  roads.removeAll();
  AcDbObjectIdArray edges;
  SelectRoadEdgeLinesMeetingBox(a, b, edges);
  // The probe is never added to the drawing. The box selection is only a first sieve; edges that
  // the segment itself does not meet are dropped.
  AcDbLine probe(a, b);
  AcDbObjectIdArray met;
  for (int i = 0; i < edges.length(); ++i) {
    const AcArray<AcGePoint3d> vertices = VerticesOf(edges[i]);
    if (vertices.isEmpty()) continue;
    if (vertices.length() == 2 && vertices[0].distanceTo(vertices[1]) < 1e-5) continue;
    AcDbObjectPointer<AcDbEntity> edge(edges[i], AcDb::kForRead);
    if (edge.openStatus() != Acad::eOk) continue;
    AcGePoint3dArray points;
    if (probe.intersectWith(edge.object(), AcDb::kOnBothOperands, points) == Acad::eOk && !points.isEmpty())
      met.append(edges[i]);
  }
  for (int i = 0; i < met.length(); ++i) {
    AcDbObjectId centre;
    // A segment right across a road meets several of its edges, so the centre line is added only
    // if it is not yet listed.
    if (GetRoadCenterOfEdge(met[i], centre) && !roads.contains(centre)) roads.append(centre);
  }
  // Roads with a vertex at either end are added even when none of their edges is met.
  for (const AcGePoint3d& point : {a, b}) {
    AcDbObjectIdArray atPoint;
    FindRoadsAtPoint(point, atPoint);
    for (int i = 0; i < atPoint.length(); ++i)
      if (!roads.contains(atPoint[i])) roads.append(atPoint[i]);
  }
}

void SortRoadsAlongSegment(AcDbObjectIdArray& roads, AcGePoint3d start, AcGePoint3d end) {
  if (roads.length() == 1) return;
  AcArray<AcGePoint3d> keys;
  AcGePoint3d key = AcGePoint3d::kOrigin;
  for (int i = 0; i < roads.length(); ++i) {
    const AcArray<AcGePoint3d> vertices = VerticesOf(roads[i]);
    if (vertices.length() < 2) return;
    AcGePoint3d hit;
    if (ArxLine::Arx_GetInterOfLineThis(start, end, vertices[0], vertices[1], hit)) key = hit;
    keys.append(key);
  }
  // Keys are swapped along with the roads so that both lists stay matched. Crossings at 70, 30 and
  // 50 from the start become 30, 70, 50 after the first pass and 30, 50, 70 after the second.
  for (int i = 0; i + 1 < roads.length(); ++i)
    for (int j = i + 1; j < roads.length(); ++j)
      if (keys[j].distanceTo(start) < keys[i].distanceTo(start)) {
        std::swap(roads[i], roads[j]);
        std::swap(keys[i], keys[j]);
      }
}

void BuildTeeJunction(AcDbObjectId& road, AcDbObjectId other, int crossingType) {
  AcArray<AcGePoint3d> hits;
  // The first try extends the new road to reach the other, which makes the new road the branch.
  ArxEntity::Arx_GetintersectPtOfent(road, other, hits, 1);
  if (hits.isEmpty()) {
    // The other road ends at the new one: the new road is split where the other's extension meets it.
    ArxEntity::Arx_GetintersectPtOfent(road, other, hits, 2);
    if (hits.isEmpty()) return;
    const AcGePoint3d j = NearestToVertices(hits, VerticesOf(other), 9999999999999.0, hits[0]);
    AcDbObjectId road2, piece;
    SplitRoadAtPoint(road, j, road2);
    // Here the halves of the new road carry the piece and the other road is the branch; road stays
    // the first half.
    CreateJunctionPiece(road, road2, j, other, crossingType, piece);
    SetPreRoadHandle(piece, road);
    SetNextRoadHandle(road, piece);
    return;
  }
  const AcGePoint3d j = NearestToVertices(hits, VerticesOf(road), 9999999999999.0, hits[0]);
  // The new road must end at J before the piece is made, as it becomes the branch between the
  // halves of other. An arc that already ends at J leaves the junction unbuilt.
  if (!MoveRoadEndTo(road, j)) return;
  AcDbObjectId other2, piece;
  SplitRoadAtPoint(other, j, other2);
  CreateJunctionPiece(other, other2, j, road, crossingType, piece);
  SetPreRoadHandle(road, piece);
  SetNextRoadHandle(piece, road);
}

void BuildCrossJunction(AcDbObjectId& road, AcDbObjectId other, int crossingType) {
  AcGePoint3d j;
  if (!ArxEntity::Arx_GetintersectPtOfent(road, other, j, 0)) return;
  AcDbObjectId other2, road2, qa, qb;
  SplitRoadAtPoint(other, j, other2);
  SplitRoadAtPoint(road, j, road2);
  CreateJunctionPiece(other, other2, j, road, crossingType, qa);
  CreateJunctionPiece(other, other2, j, road2, crossingType, qb);
  // The next handles run from road through qa and qb to road2, one piece for each half of the new
  // road.
  SetPreRoadHandle(qa, road);
  SetNextRoadHandle(road, qa);
  SetNextRoadHandle(qa, qb);
  SetPreRoadHandle(qb, qa);
  SetNextRoadHandle(qb, road2);
  road = road2;
}
