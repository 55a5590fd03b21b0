/*
 * Cuts a road in two at a point and builds the small piece that joins a third road to the cut.
 * SplitRoadAtPoint reads the old record, creates the second centre line, shortens the first,
 * relinks the chain and then cuts each edge through SplitEdge. CreateJunctionPiece takes the two
 * halves and the joining road, finds the edges that face each other and connects them with a
 * sharp, rounded or chamfered line. Geometry is handled as single spans of two vertices and a
 * bulge, and the records tie the new edges to their centre lines.
 */
#include "roads/model/RoadSplit.h"

#include <cmath>

#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "db/open.h"
#include "db/polyline.h"
#include "roads/model/CDocData.h"
#include "roads/model/DrawRoad.h"
#include "roads/model/RoadBends.h"
#include "roads/model/RoadGeometry.h"
#include "roads/model/RoadLayers.h"
#include "roads/model/RoadRecords.h"

namespace {

// Spans with a smaller bulge are treated as straight, because their arc centre would lie too far
// away to be of use.
constexpr double kArcBulge = 1e-6;
constexpr double kTwoPi = 6.283185307179586;

// Only vertices 0 and 1 of a polyline are held, so further vertices play no part in a split.
struct TwoVertices {
  AcGePoint3d v0, v1;
  double bulge = 0.0;
};

bool ReadFirstSpan(AcDbObjectId id, TwoVertices& span) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(id, points, bulges) || points.length() < 2) return false;
  span = {points[0], points[1], bulges.isEmpty() ? 0.0 : bulges[0]};
  return true;
}

// Sets the first span of a lightweight polyline: its two vertices and the bulge of vertex 0.
void SetSpan(AcDbObjectId id, const AcGePoint3d& v0, const AcGePoint3d& v1, double bulge) {
  AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForWrite);
  if (line.openStatus() != Acad::eOk) return;
  line->setPointAt(0, AcGePoint2d(v0.x, v0.y));
  line->setPointAt(1, AcGePoint2d(v1.x, v1.y));
  line->setBulgeAt(0, bulge);
}

// The widths and radii are pointers to members, so each use reads the current document's value
// instead of one fixed at start-up.
struct EdgeStyle {
  const ACHAR* layer;
  double CDocData::*width;
  double CDocData::*radius;
};
constexpr EdgeStyle kCarriageway{kRoadCarriagewayLayer, &CDocData::carriagewayLineWidth,
                                 &CDocData::junctionKerbRadius};
constexpr EdgeStyle kSidewalk{kRoadSidewalkLayer, &CDocData::sidewalkLineWidth, &CDocData::junctionRedLineRadius};

// An edge line: "Continuous" with the edge width and layer, then the linetype and scale of `like` when it can
// be read.
void StyleEdge(AcDbObjectId edge, const EdgeStyle& style, AcDbObjectId like) {
  ArxEntity::Arx_ChangeEntLineType(edge, L"Continuous");
  ArxPolyline::Arx_ChangeAllPLWidth(edge, RoadDocData().*style.width);
  ArxEntity::Arx_ChangeEntLayer(edge, style.layer);
  CString linetype;
  // When `like` cannot be read, the edge stays "Continuous", which is why that linetype is set
  // first.
  if (!ArxEntity::Arx_GetEntLineType(like, linetype)) return;
  double scale = 1.0;
  ArxEntity::Arx_GetEntLinetypeScale(like, scale);
  ArxEntity::Arx_ChangeEntLineType(edge, linetype);
  ArxEntity::Arx_ChangeEntLinetypeScale(edge, scale);
}

// Cuts one edge line of the split road at the point matching `point`; the new part is appended to `parts`.
void SplitEdge(AcDbObjectId edge, const TwoVertices& centre, const AcGePoint3d& point, const EdgeStyle& style,
               AcDbObjectId second, AcDbObjectIdArray& parts) {
  TwoVertices span;
  if (!ReadFirstSpan(edge, span)) return;
  AcGePoint3d q;
  {
    // The inner block closes the edge before SetSpan opens it for write; an object still open for
    // read would refuse that.
    AcDbObjectPointer<AcDbCurve> curve(edge, AcDb::kForRead);
    if (curve.openStatus() != Acad::eOk) return;
    if (curve->getClosestPointTo(point, q) != Acad::eOk) return;
  }
  AcGePoint3d e0 = span.v0, e1 = span.v1;
  // An edge drawn against its centre line keeps its part on the side of the centre line's vertex 0.
  const bool reversed = DirectionsDiffer(PlaneAngle(point, centre.v0), PlaneAngle(q, e0));
  if (reversed) std::swap(e0, e1);
  double keptBulge = 0.0, newBulge = 0.0;
  const bool arc = std::fabs(span.bulge) > kArcBulge;
  if (arc) {
    const AcGePoint3d c = ArcCentre(span.v0, span.v1, span.bulge);
    {
      AcDbObjectPointer<AcDbEntity> line(edge, AcDb::kForRead);
      // On an arc the cut is taken along the ray from the edge's own arc centre through `point`,
      // which gives a radial cut.
      if (line.openStatus() == Acad::eOk) GetRayHitPoint(c, point, line.object(), q);
    }
    // Bulges run the way of the kept and the new part, e0 → q and q → e1.
    const double along = reversed ? -span.bulge : span.bulge;
    keptBulge = ArcPartBulge(c, e0, q, along);
    newBulge = ArcPartBulge(c, q, e1, along);
  }
  const AcDbObjectId part = CreateTwoVertexLine(q, e1, newBulge);
  // The new part is created before the old edge is shortened, so a failed creation leaves the edge
  // whole.
  if (part.isNull()) return;
  StyleEdge(part, style, edge);
  parts.append(part);
  if (!e0.isEqualTo(q)) SetSpan(edge, e0, q, keptBulge);
  InitRoadEdgeXdata(part, second);
}

// The facing edges of part and joining among the lines of one kind, joined as the crossing type says.
void BuildJunctionEdge(AcDbObjectId part, AcDbObjectId joining, int crossingType, bool carriageway,
                       AcDbObjectId& edge) {
  edge = AcDbObjectId::kNull;
  if (part.isNull() || joining.isNull()) return;
  AcDbObjectIdArray joiningLines, partLines;
  auto read = carriageway ? GetRoadCarriagewayLines : GetRoadSidewalkLines;
  read(joining, joiningLines);
  read(part, partLines);
  AcDbObjectId joiningEdge, partEdge;
  // The loops stop at the first live edge in the corner region; if either road has none, no
  // joining line is made and edge stays null.
  for (int i = 0; i < joiningLines.length() && joiningEdge.isNull(); ++i)
    if (!joiningLines[i].isNull() && !joiningLines[i].isErased() &&
        IsEdgeInCornerRegion(joiningLines[i], joining, part))
      joiningEdge = joiningLines[i];
  for (int i = 0; i < partLines.length() && partEdge.isNull(); ++i)
    if (!partLines[i].isNull() && !partLines[i].isErased() && IsEdgeInCornerRegion(partLines[i], part, joining))
      partEdge = partLines[i];
  if (joiningEdge.isNull() || partEdge.isNull()) return;
  (carriageway ? JoinCarriagewayEdges : JoinSidewalkEdges)(partEdge, joiningEdge, crossingType, edge);
}

enum class JunctionCut { Sharp, Rounded, Chamfer };

JunctionCut CutOf(int crossingType, bool carriageway) {
  if (crossingType == 1) return JunctionCut::Sharp;
  if (crossingType == 2) return JunctionCut::Rounded;
  // Type 3 is the mixed form, with a rounded carriageway and a chamfered sidewalk. Types other
  // than 1 to 3 chamfer both.
  if (crossingType == 3) return carriageway ? JunctionCut::Rounded : JunctionCut::Chamfer;
  return JunctionCut::Chamfer;
}

void JoinEdges(AcDbObjectId partEdge, AcDbObjectId joiningEdge, int crossingType, const EdgeStyle& style,
               bool carriageway, AcDbObjectId& edge) {
  edge = AcDbObjectId::kNull;
  // The same document value serves as the fillet radius or as the chamfer size, depending on the
  // cut; a sharp corner is a chamfer of size 0.
  const double radius = RoadDocData().*style.radius;
  AcGePoint3d p1, p2;
  double bulge = 0.0;
  int made = 0;
  switch (CutOf(crossingType, carriageway)) {
    case JunctionCut::Sharp:
      made = ChamferSegmentPair(partEdge, joiningEdge, 0.0, p1, p2);
      break;
    case JunctionCut::Rounded:
      made = FilletSegmentPair(partEdge, joiningEdge, radius, p1, p2, bulge);
      break;
    case JunctionCut::Chamfer:
      made = ChamferSegmentPair(partEdge, joiningEdge, radius, p1, p2);
      break;
  }
  if (!made) return;
  edge = CreateTwoVertexLine(p1, p2, bulge);
  if (!edge.isNull()) StyleEdge(edge, style, joiningEdge);
}

}  // namespace

double ArcPartBulge(const AcGePoint3d& centre, const AcGePoint3d& a, const AcGePoint3d& b, double arcBulge) {
  if (a.isEqualTo(b)) return 0.0;
  // The sweep from a to b is measured in the arc's own direction and brought into the range from 0
  // up to a full turn. From 350 to 20 degrees counter-clockwise, -330 becomes 30 degrees. A
  // quarter turn gives tan(22.5°), about 0.414, with a minus sign on a clockwise arc.
  double swept = PlaneAngle(centre, b) - PlaneAngle(centre, a);
  if (arcBulge < 0) swept = -swept;
  while (swept < 0) swept += kTwoPi;
  while (swept >= kTwoPi) swept -= kTwoPi;
  const double bulge = std::tan(swept / 4.0);
  return arcBulge < 0 ? -bulge : bulge;
}

bool DirectionsDiffer(double angleA, double angleB) {
  double diff = std::fabs(angleA - angleB);
  // Takes the shorter way round, so 350 and 10 degrees are 20 apart and count as alike; the limit
  // is about 45 degrees.
  if (diff > kTwoPi / 2) diff = kTwoPi - diff;
  return diff > 0.78539815;
}

// The point is used as given, without being projected, so it must already lie on the centre line.
// A point at either end leaves the road uncut and second null.
void SplitRoadAtPoint(AcDbObjectId road, AcGePoint3d point, AcDbObjectId& second) {
  second = AcDbObjectId::kNull;
  AcDbObjectId previous, next;
  // The links are read before anything is written, because SetNextRoadHandle below replaces the
  // road's link to its old next segment.
  GetPreRoad(road, previous);
  GetNextRoad(road, next);
  AcArray<double> carriagewayWidths, sidewalkWidths;
  GetRoadCarriagewayWidths(road, carriagewayWidths);
  GetRoadSidewalkWidths(road, sidewalkWidths);
  TwoVertices centre;
  if (!ReadFirstSpan(road, centre)) return;
  if (point.isEqualTo(centre.v0) || point.isEqualTo(centre.v1)) return;
  AcDbObjectIdArray carriageways, sidewalks;
  GetRoadCarriagewayLines(road, carriageways);
  GetRoadSidewalkLines(road, sidewalks);
  CString grade, width, left, right;
  GetRoadGrade(road, grade);
  GetRoadWidth(road, width);
  GetRoadCarriagewayWidthTexts(road, left, right);

  double keptBulge = 0.0, newBulge = 0.0;
  if (std::fabs(centre.bulge) > kArcBulge) {
    const AcGePoint3d c = ArcCentre(centre.v0, centre.v1, centre.bulge);
    keptBulge = ArcPartBulge(c, centre.v0, point, centre.bulge);
    newBulge = ArcPartBulge(c, point, centre.v1, centre.bulge);
  }
  second = CreateRoadCenterLine(point, centre.v1, newBulge);
  // Up to here nothing of the old road has changed, so a failure leaves it intact.
  if (second.isNull()) return;
  WriteNewRoadCenterXdata(second, {{TarvoRoad_Center::RoadGrade, grade},
                                   {TarvoRoad_Center::RoadWidth, width},
                                   {TarvoRoad_Center::RoadLeftCWidth, left},
                                   {TarvoRoad_Center::RoadRightCWidth, right}});
  SetSpan(road, centre.v0, point, keptBulge);

  SetPreRoadHandle(road, previous);
  SetNextRoadHandle(road, second);
  SetPreRoadHandle(second, road);
  SetNextRoadHandle(second, next);
  // The old next segment now follows the second part: the chain stays a chain both ways.
  if (!next.isNull()) SetPreRoadHandle(next, second);
  SetRoadCarriagewayWidths(second, carriagewayWidths);
  SetRoadSidewalkWidths(second, sidewalkWidths);

  AcDbObjectIdArray parts;
  for (int i = 0; i < carriageways.length(); ++i)
    SplitEdge(carriageways[i], centre, point, kCarriageway, second, parts);
  SetRoadCarriagewayHandles(second, parts);
  // Without this the carriageway parts would still head the list and be stored under the sidewalk
  // keys, which go by position.
  parts.removeAll();
  for (int i = 0; i < sidewalks.length(); ++i) SplitEdge(sidewalks[i], centre, point, kSidewalk, second, parts);
  SetRoadSidewalkHandles(second, parts);
}

void CreateJunctionPiece(AcDbObjectId first, AcDbObjectId second, AcGePoint3d junction, AcDbObjectId joining,
                         int crossingType, AcDbObjectId& piece) {
  CString grade, width;
  GetRoadGrade(joining, grade);
  GetRoadWidth(joining, width);
  // The piece's centre line has both vertices at the junction. It mainly carries the record, whose
  // grade makes IsRoadCenterLine accept it.
  piece = CreateRoadCenterLine(junction, junction, 0.0);
  if (piece.isNull()) return;
  WriteNewRoadCenterXdata(piece, {{TarvoRoad_Center::RoadGrade, grade}, {TarvoRoad_Center::RoadWidth, width}});
  AcDbObjectIdArray carriageways, sidewalks;
  for (AcDbObjectId part : {first, second}) {
    AcDbObjectId edge;
    BuildJunctionCarriagewayEdge(part, joining, crossingType, edge);
    // A null edge is appended too, to keep the positions: the first part's edge is always element
    // 0, the left key, and the second's element 1.
    carriageways.append(edge);
  }
  for (AcDbObjectId part : {first, second}) {
    AcDbObjectId edge;
    BuildJunctionSidewalkEdge(part, joining, crossingType, edge);
    sidewalks.append(edge);
  }
  SetRoadCarriagewayHandles(piece, carriageways);
  SetRoadSidewalkHandles(piece, sidewalks);
  // The back-links are written last, and only for edges that were actually made.
  for (const AcDbObjectIdArray* list : {&carriageways, &sidewalks})
    for (int i = 0; i < list->length(); ++i)
      if (!(*list)[i].isNull()) InitRoadEdgeXdata((*list)[i], piece);
}

void BuildJunctionCarriagewayEdge(AcDbObjectId part, AcDbObjectId joining, int crossingType, AcDbObjectId& edge) {
  BuildJunctionEdge(part, joining, crossingType, true, edge);
}

void BuildJunctionSidewalkEdge(AcDbObjectId part, AcDbObjectId joining, int crossingType, AcDbObjectId& edge) {
  BuildJunctionEdge(part, joining, crossingType, false, edge);
}

void JoinCarriagewayEdges(AcDbObjectId partEdge, AcDbObjectId joiningEdge, int crossingType, AcDbObjectId& edge) {
  JoinEdges(partEdge, joiningEdge, crossingType, kCarriageway, true, edge);
}

void JoinSidewalkEdges(AcDbObjectId partEdge, AcDbObjectId joiningEdge, int crossingType, AcDbObjectId& edge) {
  JoinEdges(partEdge, joiningEdge, crossingType, kSidewalk, false, edge);
}
