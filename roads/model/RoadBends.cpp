/*
 * Builds the bend between two road segments: a centre piece, and inner and outer pieces for
 * carriageway and sidewalk. The corner type picks a cut for each, RunCut trims the two lines and
 * returns the ends and bulge of the gap, and a new two-vertex line fills it. Lines with arcs leave
 * the fillet and chamfer path inside FrameCorner and are joined at a single point. Centre lines
 * are cut before edges, and the edges then read them to find the inner side and the end to keep.
 * After a cut, vertex 0 of a trimmed line is at the corner.
 */
#include "roads/model/RoadBends.h"

#include <cmath>
#include <memory>
#include <optional>

#include "base/ArkFind.h"
#include "base/ArxCurve.h"
#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "db/entity.h"
#include "db/open.h"
#include "db/ray.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadGeometry.h"
#include "roads/model/RoadLayers.h"
#include "roads/model/RoadRecords.h"

namespace {

// A bulge is the tangent of a quarter of the arc's angle, so anything turning less than about 4e-6
// radians counts as straight.
constexpr double kArcBulge = 1e-6;

// CommonVertex moves neither line and gives a piece of no length; Sharp runs both lines to one
// point; Rounded and Chamfer cut them back and leave a gap to fill.
enum class Cut { CommonVertex, Sharp, Rounded, Chamfer, None };

struct CornerCuts {
  Cut centre, inner, outer;
};

CornerCuts CutsOf(int cornerType) {
  // Each row is one corner type, in the order centre, inner, outer: type 1 keeps the centre
  // vertex, rounds the inner edges and leaves the outer ones sharp. A type outside 0 to 7 gets no
  // centre piece and chamfered edges.
  static constexpr CornerCuts kTable[] = {
      {Cut::CommonVertex, Cut::Sharp, Cut::Sharp},     {Cut::CommonVertex, Cut::Rounded, Cut::Sharp},
      {Cut::Rounded, Cut::Rounded, Cut::Sharp},        {Cut::Rounded, Cut::Rounded, Cut::Rounded},
      {Cut::CommonVertex, Cut::Chamfer, Cut::Sharp},   {Cut::Chamfer, Cut::Chamfer, Cut::Sharp},
      {Cut::Chamfer, Cut::Chamfer, Cut::Chamfer},      {Cut::CommonVertex, Cut::Chamfer, Cut::Chamfer},
  };
  if (cornerType < 0 || cornerType >= static_cast<int>(std::size(kTable)))
    return {Cut::None, Cut::Chamfer, Cut::Chamfer};
  return kTable[cornerType];
}

// The first span of a polyline: vertices 0 and 1 and the bulge of vertex 0.
struct Span {
  AcGePoint3d v0, v1;
  double bulge = 0.0;
  bool hasArc = false;  // any vertex of the polyline
};

std::optional<Span> FirstSpan(AcDbObjectId id) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(id, points, bulges) || points.length() < 2) return std::nullopt;
  Span span{points[0], points[1], bulges.isEmpty() ? 0.0 : bulges[0], false};
  for (int i = 0; i < bulges.length(); ++i)
    if (std::fabs(bulges[i]) > kArcBulge) span.hasArc = true;
  return span;
}

AcGePoint3d ToUcs(const AcGePoint3d& p) { return ArxTransClass::Arx_WcsToUcsPoint(p); }
AcGePoint3d ToWcs(const AcGePoint3d& p) { return ArxTransClass::Arx_UcsToWcsPoint(p); }

// Makes the line run from `start` to `end` (its first span).
void SetFirstSpan(AcDbObjectId id, const AcGePoint3d& start, const AcGePoint3d& end) {
  // Bulges and any later vertices stay as they are, so an arc needs its new bulge set separately.
  ArxPolyline::Arx_SetAllPLPoint(id, 0, start);
  ArxPolyline::Arx_SetAllPLPoint(id, 1, end);
}

// What a fillet and a chamfer share: the chords' meeting point and the far ends, in the UCS.
struct CornerFrame {
  AcGePoint3d corner, farA, farB;  // UCS
};

// The meeting point of the chords and the far ends of both lines. A line with an arc is joined at once by
// JoinArcSegmentsAtCorner, and `arcCorner` then holds where (world coordinates).
std::optional<CornerFrame> FrameCorner(AcDbObjectId a, AcDbObjectId b, std::optional<AcGePoint3d>& arcCorner) {
  const std::optional<Span> sa = FirstSpan(a), sb = FirstSpan(b);
  if (!sa || !sb) return std::nullopt;
  const std::optional<AcGePoint3d> meet = LineIntersection(sa->v0, sa->v1, sb->v0, sb->v1);
  if (!meet) return std::nullopt;
  if (sa->hasArc || sb->hasArc) {
    AcGePoint3d corner = *meet;
    // The arc path has already finished the join, so a filled arcCorner with no frame means
    // success; callers must test it before the frame.
    JoinArcSegmentsAtCorner(a, b, corner);
    arcCorner = corner;
    return std::nullopt;
  }
  CornerFrame frame{ToUcs(*meet), {}, {}};
  const AcGePoint3d a0 = ToUcs(sa->v0), a1 = ToUcs(sa->v1), b0 = ToUcs(sb->v0), b1 = ToUcs(sb->v1);
  // A centre line keeps its end farther from the corner: with the corner at (10,0), a line from
  // (0,0) to (9,0) keeps (0,0). Only the first line is tested, so both must be of the same kind.
  if (IsRoadCenterLine(a)) {
    frame.farA = frame.corner.distanceTo(a0) > frame.corner.distanceTo(a1) ? a0 : a1;
    frame.farB = frame.corner.distanceTo(b0) > frame.corner.distanceTo(b1) ? b0 : b1;
    return frame;
  }
  AcGePoint3d e1, e2;
  // An edge takes its far end from its centre line, keeping the edge end closer to the centre's
  // far end, rather than judging by its own distance from the corner.
  if (!GetCenterFarEnds(a, b, e1, e2)) return std::nullopt;
  e1 = ToUcs(e1);
  e2 = ToUcs(e2);
  frame.farA = e1.distanceTo(a0) < e1.distanceTo(a1) ? a0 : a1;
  frame.farB = e2.distanceTo(b0) < e2.distanceTo(b1) ? b0 : b1;
  return frame;
}

// Runs one cut on two lines; 1 with the piece's ends and bulge.
int RunCut(Cut cut, AcDbObjectId a, AcDbObjectId b, double size, AcGePoint3d& p1, AcGePoint3d& p2,
           double& bulge) {
  bulge = 0.0;
  switch (cut) {
    case Cut::CommonVertex:
      if (!FindCommonVertex(a, b, p1)) return 0;
      p2 = p1;
      return 1;
    case Cut::Sharp:
      return ChamferSegmentPair(a, b, 0.0, p1, p2);
    case Cut::Rounded:
      return FilletSegmentPair(a, b, size, p1, p2, bulge);
    case Cut::Chamfer:
      return ChamferSegmentPair(a, b, size, p1, p2);
    case Cut::None:
      return 0;
  }
  return 0;
}

struct EdgeKind {
  const ACHAR* layer;
  double CDocData::*radius;
  double CDocData::*width;
};
constexpr EdgeKind kCarriageway{kRoadCarriagewayLayer, &CDocData::cornerKerbRadius, &CDocData::carriagewayLineWidth};
constexpr EdgeKind kSidewalk{kRoadSidewalkLayer, &CDocData::cornerRedLineRadius, &CDocData::sidewalkLineWidth};

void BuildEdgePiece(AcDbObjectId edgeA, AcDbObjectId edgeB, Cut cut, const EdgeKind& kind, AcDbObjectId& piece) {
  piece = AcDbObjectId::kNull;
  const CDocData& settings = RoadDocData();
  AcGePoint3d p1, p2;
  double bulge = 0.0;
  // The radius setting doubles as the chamfer distance. A successful cut has already moved both
  // edges, even if the piece is then not made.
  if (!RunCut(cut, edgeA, edgeB, settings.*kind.radius, p1, p2, bulge)) return;
  piece = CreateTwoVertexLine(p1, p2, bulge);
  if (piece.isNull()) return;
  ArxEntity::Arx_ChangeEntLayer(piece, kind.layer);
  ArxEntity::Arx_ChangeEntLineType(piece, L"Continuous");
  ArxPolyline::Arx_ChangeAllPLWidth(piece, settings.*kind.width);
  CString linetype;
  // The piece takes the linetype of the first edge, so a dashed road gets a dashed bend;
  // Continuous remains if it cannot be read.
  if (!ArxEntity::Arx_GetEntLineType(edgeA, linetype)) return;
  double scale = 1.0;
  ArxEntity::Arx_GetEntLinetypeScale(edgeA, scale);
  ArxEntity::Arx_ChangeEntLineType(piece, linetype);
  ArxEntity::Arx_ChangeEntLinetypeScale(piece, scale);
}

void BuildPieces(const AcDbObjectIdArray& edgesOfA, const AcDbObjectIdArray& edgesOfB, int cornerType,
                 const EdgeKind& kind, AcDbObjectIdArray& pieces) {
  pieces.removeAll();
  // Anything other than two edges on each road yields an empty array, and no edge is touched.
  if (edgesOfA.length() != 2 || edgesOfB.length() != 2) return;
  AcDbObjectId centreA, centreB;
  if (!GetRoadCenterOfEdge(edgesOfA[0], centreA) || !GetRoadCenterOfEdge(edgesOfB[0], centreB)) return;
  // One edge of each road is tested and the other is taken to be on the opposite side: if edge 0
  // is outside, edge 1 is the inner one.
  const bool innerA0 = IsEdgeInCornerRegion(edgesOfA[0], centreA, centreB);
  const bool innerB0 = IsEdgeInCornerRegion(edgesOfB[0], centreA, centreB);
  const CornerCuts cuts = CutsOf(cornerType);
  AcDbObjectId inner, outer;
  BuildEdgePiece(edgesOfA[innerA0 ? 0 : 1], edgesOfB[innerB0 ? 0 : 1], cuts.inner, kind, inner);
  // Nulls are appended too, so index 0 is the inner piece and index 1 the outer one whatever
  // failed.
  pieces.append(inner);
  BuildEdgePiece(edgesOfA[innerA0 ? 1 : 0], edgesOfB[innerB0 ? 1 : 0], cuts.outer, kind, outer);
  pieces.append(outer);
}

// The arc of an edge's first span refitted between its new ends: the apex is where the ray from the arc's
// centre through the new chord's middle meets the line. False when the ray finds no point between the ends.
std::optional<double> RefitArcBulge(AcDbObjectId line, const Span& span, const AcGePoint3d& start,
                                    const AcGePoint3d& end) {
  if (std::fabs(span.bulge) <= kArcBulge) return std::nullopt;
  const AcGePoint3d centre = ArcCentre(span.v0, span.v1, span.bulge);
  const AcGePoint3d mid = Midpoint(start, end);
  AcGePoint3d apex = start;
  {
    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return std::nullopt;
    GetRayHitPoint(centre, mid, entity.object(), apex);
  }
  const double halfChord = start.distanceTo(end) / 2.0;
  if (apex.isEqualTo(start) || apex.isEqualTo(end) || halfChord <= 0) return std::nullopt;
  // The bulge is the arc's rise over half its chord: from (0,0) to (10,0) with the apex at (5,-2),
  // 2 over 5 gives 0.4, positive because the path turns left.
  const double bulge = apex.distanceTo(mid) / halfChord;
  return TurnsLeft(start, apex, end) ? bulge : -bulge;
}

}  // namespace

// The ends may coincide, as for a common vertex; layer, width and record are left to the callers.
AcDbObjectId CreateTwoVertexLine(const AcGePoint3d& p1, const AcGePoint3d& p2, double bulge) {
  AcArray<AcGePoint3d> points;
  points.append(p1);
  points.append(p2);
  AcArray<double> bulges;
  bulges.append(bulge);
  bulges.append(0.0);
  return ArxPolyline::Arx_CreatePolyine(points, bulges);
}


void JoinRoadSegments(AcDbObjectId a, AcDbObjectId b, int cornerType, CString grade) {
  AcDbObjectIdArray carriagewayA, carriagewayB, sidewalkA, sidewalkB;
  GetRoadCarriagewayLines(a, carriagewayA);
  GetRoadCarriagewayLines(b, carriagewayB);
  GetRoadSidewalkLines(a, sidewalkA);
  GetRoadSidewalkLines(b, sidewalkB);
  AcDbObjectId piece;
  BuildCornerCenterPiece(a, b, cornerType, grade, piece);
  if (!piece.isNull()) {
    // The piece is put between the roads, a to piece to b, with links both ways, replacing any
    // direct links between a and b.
    SetPreRoadHandle(b, piece);
    SetNextRoadHandle(a, piece);
    SetPreRoadHandle(piece, a);
    SetNextRoadHandle(piece, b);
  }
  AcDbObjectIdArray carriagewayPieces, sidewalkPieces;
  BuildCarriagewayPieces(carriagewayA, carriagewayB, cornerType, carriagewayPieces);
  BuildSidewalkPieces(sidewalkA, sidewalkB, cornerType, sidewalkPieces);
  // Without a centre piece the roads keep the links they had, and there is no record to hold the
  // handles.
  if (piece.isNull()) return;
  // The inner pieces go under the left handles, the outer ones under the right handles.
  SetRoadCarriagewayHandles(piece, carriagewayPieces);
  SetRoadSidewalkHandles(piece, sidewalkPieces);
  for (const AcDbObjectIdArray* pieces : {&carriagewayPieces, &sidewalkPieces})
    for (int i = 0; i < pieces->length(); ++i)
      if (!(*pieces)[i].isNull()) SetRoadEdgeCenter((*pieces)[i], piece);
}

void BuildCornerCenterPiece(AcDbObjectId a, AcDbObjectId b, int cornerType, CString grade, AcDbObjectId& piece) {
  piece = AcDbObjectId::kNull;
  const Cut cut = CutsOf(cornerType).centre;
  AcGePoint3d p1, p2;
  double bulge = 0.0;
  if (!RunCut(cut, a, b, RoadDocData().cornerCenterRadius, p1, p2, bulge)) return;
  CString width;
  // The bend takes its widths from road a alone; those of b are not read.
  GetRoadWidth(a, width);
  AcArray<double> carriageways, sidewalks;
  GetRoadCarriagewayWidths(a, carriageways);
  GetRoadSidewalkWidths(a, sidewalks);
  piece = CreateTwoVertexLine(p1, p2, bulge);
  if (piece.isNull()) return;
  StyleRoadCenterLine(piece);
  // The chamfer mark follows the table's cut for the centre, so it is 是 for corner types 5 and 6
  // only.
  WriteNewRoadCenterXdata(piece, {{TarvoRoad_Center::RoadGrade, grade},
                                  {TarvoRoad_Center::RoadWidth, width},
                                  {TarvoRoad_Center::roadMidChipMark, cut == Cut::Chamfer ? L"是" : L"否"}});
  SetRoadCarriagewayWidths(piece, carriageways);
  SetRoadSidewalkWidths(piece, sidewalks);
}

void BuildCarriagewayPieces(AcDbObjectIdArray edgesOfA, AcDbObjectIdArray edgesOfB, int cornerType,
                            AcDbObjectIdArray& pieces) {
  BuildPieces(edgesOfA, edgesOfB, cornerType, kCarriageway, pieces);
}

void BuildSidewalkPieces(AcDbObjectIdArray edgesOfA, AcDbObjectIdArray edgesOfB, int cornerType,
                         AcDbObjectIdArray& pieces) {
  BuildPieces(edgesOfA, edgesOfB, cornerType, kSidewalk, pieces);
}

// For callers that already know which edges are inner; no side is worked out here.
void BuildInnerCarriagewayPiece(AcDbObjectId edgeA, AcDbObjectId edgeB, int cornerType, AcDbObjectId& piece) {
  BuildEdgePiece(edgeA, edgeB, CutsOf(cornerType).inner, kCarriageway, piece);
}

void BuildOuterCarriagewayPiece(AcDbObjectId edgeA, AcDbObjectId edgeB, int cornerType, AcDbObjectId& piece) {
  BuildEdgePiece(edgeA, edgeB, CutsOf(cornerType).outer, kCarriageway, piece);
}

void BuildInnerSidewalkPiece(AcDbObjectId edgeA, AcDbObjectId edgeB, int cornerType, AcDbObjectId& piece) {
  BuildEdgePiece(edgeA, edgeB, CutsOf(cornerType).inner, kSidewalk, piece);
}

void BuildOuterSidewalkPiece(AcDbObjectId edgeA, AcDbObjectId edgeB, int cornerType, AcDbObjectId& piece) {
  BuildEdgePiece(edgeA, edgeB, CutsOf(cornerType).outer, kSidewalk, piece);
}

int FilletSegmentPair(AcDbObjectId a, AcDbObjectId b, double radius, AcGePoint3d& p1, AcGePoint3d& p2,
                      double& bulge) {
  bulge = 0.0;
  std::optional<AcGePoint3d> arcCorner;
  const std::optional<CornerFrame> frame = FrameCorner(a, b, arcCorner);
  if (arcCorner) {
    p1 = p2 = *arcCorner;
    return 1;
  }
  if (!frame) return 0;
  const std::optional<Fillet> fillet = FilletCorner(frame->corner, frame->farA, frame->farB, radius);
  // No arc fits, so the corner is made sharp; bulge is still 0, and neither line has been moved
  // yet.
  if (!fillet) return ChamferSegmentPair(a, b, 0.0, p1, p2);
  const AcGePoint3d t1 = ToWcs(fillet->t1), t2 = ToWcs(fillet->t2);
  const AcGePoint3d farA = ToWcs(frame->farA), farB = ToWcs(frame->farB);
  p1 = t1;
  p2 = t2;
  bulge = fillet->bulge;
  // With a running from (0,0) to a right-angled corner at (10,0) and a radius of 3, a becomes
  // (7,0) to (0,0). A cut that falls on the far end is skipped, as the line would shrink to
  // nothing.
  if (!t1.isEqualTo(farA)) SetFirstSpan(a, t1, farA);
  if (!t2.isEqualTo(farB)) SetFirstSpan(b, t2, farB);
  return 1;
}

int ChamferSegmentPair(AcDbObjectId a, AcDbObjectId b, double distance, AcGePoint3d& p1, AcGePoint3d& p2) {
  std::optional<AcGePoint3d> arcCorner;
  const std::optional<CornerFrame> frame = FrameCorner(a, b, arcCorner);
  if (arcCorner) {
    p1 = p2 = *arcCorner;
    return 1;
  }
  if (!frame) return 0;
  AcGePoint3d c1, c2;
  ChamferCorner(frame->corner, frame->farA, frame->farB, distance, c1, c2);
  const AcGePoint3d farA = ToWcs(frame->farA), farB = ToWcs(frame->farB);
  p1 = ToWcs(c1);
  p2 = ToWcs(c2);
  if (!p1.isEqualTo(farA)) SetFirstSpan(a, p1, farA);
  if (!p2.isEqualTo(farB)) SetFirstSpan(b, p2, farB);
  return 1;
}

void JoinArcSegmentsAtCorner(AcDbObjectId a, AcDbObjectId b, AcGePoint3d& corner) {
  const std::optional<Span> sa = FirstSpan(a), sb = FirstSpan(b);
  if (!sa || !sb) return;
  const std::optional<AcGePoint3d> chordMeet = LineIntersection(sa->v0, sa->v1, sb->v0, sb->v1);
  // Centre lines with arcs are never moved here; just the chords' meeting point is reported.
  if (IsRoadCenterLine(a) || IsRoadCenterLine(b)) {
    if (chordMeet) corner = *chordMeet;
    return;
  }
  AcGePoint3dArray crossings;
  ArxEntity::Arx_GetintersectPtOfent(a, b, crossings, 0);
  AcGePoint3d meet;
  if (crossings.length() == 1) {
    meet = crossings[0];
  } else {
    // No crossing, or more than one, leads to a second search, and of its points the one nearest
    // the chords' meeting point wins. If that finds none either, corner keeps the value passed in.
    ArxEntity::Arx_GetintersectPtOfent(a, b, crossings, 3);
    if (crossings.isEmpty()) return;
    meet = crossings[0];
    if (chordMeet)
      for (int i = 1; i < crossings.length(); ++i)
        if (crossings[i].distanceTo(*chordMeet) < meet.distanceTo(*chordMeet)) meet = crossings[i];
  }
  corner = meet;
  AcGePoint3d e1, e2;
  if (!GetCenterFarEnds(a, b, e1, e2)) return;
  const AcGePoint3d farA = e1.distanceTo(sa->v0) < e1.distanceTo(sa->v1) ? sa->v0 : sa->v1;
  const AcGePoint3d farB = e2.distanceTo(sb->v0) < e2.distanceTo(sb->v1) ? sb->v0 : sb->v1;
  // Each line then runs from the meeting point to its far end; an arc keeps its circle where it can.
  auto cutBack = [&](AcDbObjectId line, const Span& span, const AcGePoint3d& far) {
    if (span.hasArc) {
      // The bulge must be worked out while the line still has its old arc, since the ray is
      // intersected with it. If that fails, this line stays as it was and the other is still cut.
      const std::optional<double> bulge = RefitArcBulge(line, span, meet, far);
      if (!bulge) return;
      ArxPolyline::Arx_SetAllPLBugle(line, 0, *bulge);
    }
    SetFirstSpan(line, meet, far);
  };
  cutBack(a, *sa, farA);
  cutBack(b, *sb, farB);
}

int GetCenterFarEnds(AcDbObjectId edgeA, AcDbObjectId edgeB, AcGePoint3d& farA, AcGePoint3d& farB) {
  AcDbObjectId centreA, centreB;
  GetRoadCenterOfEdge(edgeA, centreA);
  GetRoadCenterOfEdge(edgeB, centreB);
  const std::optional<Span> ca = FirstSpan(centreA), cb = FirstSpan(centreB);
  if (!ca || !cb) return 0;
  const std::optional<AcGePoint3d> meet = LineIntersection(ca->v0, ca->v1, cb->v0, cb->v1);
  if (!meet) return 0;
  farA = meet->distanceTo(ca->v0) <= meet->distanceTo(ca->v1) ? ca->v1 : ca->v0;
  farB = meet->distanceTo(cb->v0) <= meet->distanceTo(cb->v1) ? cb->v1 : cb->v0;
  return 1;
}

int IsEdgeInCornerRegion(AcDbObjectId edge, AcDbObjectId centreA, AcDbObjectId centreB) {
  const std::optional<Span> ca = FirstSpan(centreA), cb = FirstSpan(centreB);
  AcGePoint3d midA, midB, midEdge;
  if (!ca || !cb || !ArxCurve::Arx_GetCurveMidPoint(centreA, midA) || !ArxCurve::Arx_GetCurveMidPoint(centreB, midB) ||
      !ArxCurve::Arx_GetCurveMidPoint(edge, midEdge))
    return 0;
  AcGePoint3d nearA, nearB;
  FindNearestEndPair(ca->v0, ca->v1, cb->v0, cb->v1, nearA, nearB);
  // Walking far A → near A runs the span backwards when near A is its vertex 0; near B → far B runs it
  // backwards when near B is its vertex 1.
  const bool aFromV0 = nearA.isEqualTo(ca->v1);
  const bool bFromV0 = nearB.isEqualTo(cb->v0);
  const AcGePoint3d farA = aFromV0 ? ca->v0 : ca->v1;
  const AcGePoint3d farB = bFromV0 ? cb->v1 : cb->v0;
  // The outline runs far A, near A, near B, far B and closes with a half circle swelling away from
  // the corner. With A from (0,0) to (100,0) and B on to (100,100), an edge middle at (50,5) is
  // inside and one at (50,-5) outside.
  AcArray<AcGePoint3d> outline;
  for (const AcGePoint3d& p : {farA, nearA, nearB, farB}) outline.append(p);
  AcArray<double> bulges;
  // Walking a span backwards turns its arc the other way, so the bulge changes sign.
  bulges.append(aFromV0 ? ca->bulge : -ca->bulge);
  bulges.append(0.0);
  bulges.append(bFromV0 ? cb->bulge : -cb->bulge);
  bulges.append(TurnsLeft(midA, nearA, midB) ? 1.0 : -1.0);
  return PointInBulgedOutline(outline, bulges, midEdge) ? 1 : 0;
}

int FindCommonVertex(AcDbObjectId a, AcDbObjectId b, AcGePoint3d& vertex) {
  AcArray<AcGePoint3d> pointsA, pointsB;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(a, pointsA) || !ArxPolyline::Arx_TakeAllPLinePtArr(b, pointsB)) return 0;
  for (int i = 0; i < pointsA.length(); ++i) {
    if (ArkFind::Arx_FindPointInPtArr(pointsA[i], pointsB) < 0) continue;
    vertex = pointsA[i];
    return 1;
  }
  return 0;
}

int PolylineHasArc(AcDbObjectId polyline) {
  const std::optional<Span> span = FirstSpan(polyline);
  return span && span->hasArc ? 1 : 0;
}

void SeparateDegeneratePolylines(AcDbObjectIdArray& ids, AcDbObjectIdArray& degenerate) {
  degenerate.removeAll();
  for (int i = 0; i < ids.length();) {
    AcArray<AcGePoint3d> points;
    // Only the first two vertices are compared. After a removal the next id slides into place i,
    // so i moves on only when the id is kept; ids that cannot be read are kept.
    if (ArxPolyline::Arx_TakeAllPLinePtArr(ids[i], points) && points.length() >= 2 && points[0].isEqualTo(points[1])) {
      degenerate.append(ids[i]);
      ids.removeAt(i);
      continue;
    }
    ++i;
  }
}

int GetRayHitPoint(AcGePoint3d from, AcGePoint3d toward, AcDbEntity* entity, AcGePoint3d& hit) {
  if (!entity) return 0;
  AcDbRay ray;
  ray.setBasePoint(from);
  // The ray starts at from and goes one way, so nothing behind it is found; the two points must
  // differ to give a direction.
  ray.setUnitDir((toward - from).normal());
  AcGePoint3dArray points;
  if (ray.intersectWith(entity, AcDb::kOnBothOperands, points) != Acad::eOk || points.isEmpty()) return 0;
  hit = points[0];
  return 1;
}
