/*
 * Turns a centre polyline already in the drawing into a road segment. The centre line is styled
 * first, a point on each side of its first segment tells the offset call which way to go, and up
 * to four edges are made. The record comes last because it stores the edges' handles, and its
 * result alone decides whether the edges stay or are erased. An edge that cannot be offset does
 * not stop the road; its handle is just left out of the record.
 */
#include "roads/model/CreateRoad.h"

#include "base/ArxEntity.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/turns.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadGeometry.h"
#include "roads/model/RoadLayers.h"
#include "roads/model/RoadRecords.h"

namespace {

constexpr double kNoSidewalk = 1e-8;

struct EdgeStyle {
  const ACHAR* layer;
  double width;
};

// One edge offset toward the side point, styled and linked to the centre; null when the offset fails.
AcDbObjectId MakeEdge(AcDbObjectId centre, AcGePoint3d sidePoint, double distance, const EdgeStyle& style,
                      bool longTerm) {
  AcDbObjectId edge;
  if (!ArxPolyline::Arx_offsetPline(centre, sidePoint, distance, edge)) return AcDbObjectId::kNull;
  ArxEntity::Arx_ChangeEntLineType(edge, L"Continuous");
  InitRoadEdgeXdata(edge, centre);
  ArxPolyline::Arx_ChangeAllPLWidth(edge, style.width);
  ArxEntity::Arx_ChangeEntLayer(edge, style.layer);
  // Replaces the Continuous linetype set above, which edges of other periods keep.
  if (longTerm) {
    ArxEntity::Arx_ChangeEntLineType(edge, kLongTermLinetype);
    ArxEntity::Arx_ChangeEntLinetypeScale(edge, kLongTermLinetypeScale);
  }
  return edge;
}

struct Edges {
  AcDbObjectId leftCarriageway, leftSidewalk, rightCarriageway, rightSidewalk;
};

int WriteCentreRecord(AcDbObjectId centre, const CString& grade, double total, double leftC, double rightC,
                      double leftR, double rightR, const Edges& edges) {
  std::vector<RoadKeyValue> keys = {{TarvoRoad_Center::RoadGrade, grade},
                                    {TarvoRoad_Center::RoadWidth, RoadWidthText(total)}};
  auto side = [&](const ACHAR* widthKey, double width, const ACHAR* handleKey, AcDbObjectId edge) {
    keys.push_back({widthKey, RoadWidthText(width)});
    // The width is recorded even without an edge, so a side with no sidewalk has a width key but
    // no handle key.
    if (!edge.isNull()) keys.push_back({handleKey, RoadHandleText(edge)});
  };
  side(TarvoRoad_Center::RoadLeftCWidth, leftC, TarvoRoad_Center::RoadLeftCHandle, edges.leftCarriageway);
  side(TarvoRoad_Center::RoadLeftRWidth, leftR, TarvoRoad_Center::RoadLeftRHandle, edges.leftSidewalk);
  side(TarvoRoad_Center::RoadRightCWidth, rightC, TarvoRoad_Center::RoadRightCHandle, edges.rightCarriageway);
  side(TarvoRoad_Center::RoadRightRWidth, rightR, TarvoRoad_Center::RoadRightRHandle, edges.rightSidewalk);
  return WriteNewRoadCenterXdata(centre, keys);
}

}  // namespace

int CreateRoadFromCenterLine(AcDbObjectId centre, CString period, CString grade, double totalWidth,
                             double leftCarriagewayWidth, double rightCarriagewayWidth, double leftSidewalkWidth,
                             double rightSidewalkWidth) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  // Leaves before anything is changed, and guarantees the points[1] read below.
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(centre, points, bulges) || points.length() < 2) return 0;
  const CDocData& settings = RoadDocData();
  ArxPolyline::Arx_ChangeAllPLWidth(centre, settings.centerLineWidth);
  ArxEntity::Arx_ChangeEntLayer(centre, kRoadCenterLayer);

  // The side points lie a half segment to the left and to the right of the first segment's middle, taken on
  // the segment itself when it is an arc.
  const AcGePoint3d p1 = points[1];
  // For a first segment from (0,0) to (10,0) the middle is (5,0) and across is (0,5), so left
  // becomes (5,5) and right (5,-5).
  const AcGePoint3d mid = Midpoint(points[0], p1);
  const AcGeVector3d across = TurnInPlane(p1 - mid, ArxTurn::kQuarter);
  // Preset to the chord's middle, which is already the right point when the segment is straight.
  AcGePoint3d onLine = mid;
  ArxLine::Arx_GetInterOfLineThis(mid, mid + across, centre, onLine);
  const AcGePoint3d left = onLine + across;
  const AcGePoint3d right = onLine + TurnInPlane(p1 - onLine, -ArxTurn::kQuarter);

  const bool longTerm = period == kLongTermPeriod;
  const EdgeStyle carriageway{kRoadCarriagewayLayer, settings.carriagewayLineWidth};
  const EdgeStyle sidewalk{kRoadSidewalkLayer, settings.sidewalkLineWidth};
  Edges edges;
  edges.leftCarriageway = MakeEdge(centre, left, leftCarriagewayWidth, carriageway, longTerm);
  // Both offsets start at the centre line, so the carriageway is added in: 7 of carriageway and 3
  // of sidewalk put this edge at 10.
  if (leftSidewalkWidth > kNoSidewalk)
    edges.leftSidewalk = MakeEdge(centre, left, leftSidewalkWidth + leftCarriagewayWidth, sidewalk, longTerm);
  edges.rightCarriageway = MakeEdge(centre, right, rightCarriagewayWidth, carriageway, longTerm);
  if (rightSidewalkWidth > kNoSidewalk)
    edges.rightSidewalk = MakeEdge(centre, right, rightSidewalkWidth + rightCarriagewayWidth, sidewalk, longTerm);

  const int result = WriteCentreRecord(centre, grade, totalWidth, leftCarriagewayWidth, rightCarriagewayWidth,
                                       leftSidewalkWidth, rightSidewalkWidth, edges);
  // On success each edge is linked to the centre again, now that its record exists; on failure the
  // edges go, and the centre line is left for the caller to erase.
  for (AcDbObjectId edge : {edges.leftCarriageway, edges.leftSidewalk, edges.rightCarriageway, edges.rightSidewalk}) {
    if (edge.isNull()) continue;
    if (result) InitRoadEdgeXdata(edge, centre);
    else ArxEntity::Arx_EraseEntity(edge);
  }
  return result;
}
