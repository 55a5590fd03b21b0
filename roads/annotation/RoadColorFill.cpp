/*
 * Hatches roads and their sidewalks between edge lines that already exist. The three button
 * functions gather centre lines and hand them to ColorFillRoadList, which fills road by road and
 * changes the draw order once at the end. ColorFillRoad picks a one-sided or two-sided layout from
 * the number of edges; both layouts draw closing lines across the open ends and let FillArea hatch
 * lines and edges together. The same `lines` list serves one area after another, so FillArea must
 * have used it before the next builder empties it.
 */
#include "roads/annotation/RoadColorFill.h"

#include <vector>

#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxLayer.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "db/entity.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ed/display.h"
#include "roads/annotation/DrawOrder.h"
#include "roads/annotation/LazyGroup.h"
#include "roads/annotation/RoadFillGeometry.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadRecords.h"

namespace {

AcArray<AcGePoint3d> Vertices(AcDbObjectId id) {
  AcArray<AcGePoint3d> points;
  ArxPolyline::Arx_TakeAllPLinePtArr(id, points);
  return points;
}

bool Visible(AcDbObjectId id) { return ArxEntity::Arx_JudgeEntityIsVisibility(id) == 1; }

void MakeLines(const std::vector<FillSegment>& segments, AcDbObjectIdArray& lines) {
  lines.removeAll();
  for (const FillSegment& s : segments) lines.append(ArxLine::Arx_CreateLine(s.start, s.end));
}

// One fill: the closing lines, invisible in the fill's colour on the fill layer, and the hatch over them and
// the edges. The lines and the hatch join the group; when the hatch cannot be made, its closing lines go again.
void FillArea(const AcDbObjectIdArray& lines, const AcDbObjectIdArray& edges, const AcCmColor& colour,
              LazyGroup& group, AcDbObjectIdArray& hatches) {
  // The closing lines stay in the drawing as part of the hatch boundary, so they are hidden rather
  // than erased.
  for (const AcDbObjectId& line : lines) {
    ArxEntity::Arx_setVisibility(line, false);
    ArxEntity::Arx_ChangeEntColor(line, colour);
    ArxEntity::Arx_ChangeEntLayer(line, kRoadColorFillLayer);
  }
  // A copy, so that the road's edges never enter `lines`: on failure every id in `lines` is
  // erased, and the edges must survive that.
  AcDbObjectIdArray boundary(lines);
  boundary.append(edges);
  const AcDbObjectId hatch = HatchRoadArea(boundary, colour);
  if (hatch.isNull()) {
    for (const AcDbObjectId& line : lines) ArxEntity::Arx_EraseEntity(line);
    return;
  }
  // Only what was made here joins the group; the road's own edges stay out of it.
  for (const AcDbObjectId& line : lines) group.Add(line);
  group.Add(hatch);
  hatches.append(hatch);
}

void FillOneSidedRoad(const AcGePoint3d& start, AcDbObjectId carriageway, AcDbObjectId sidewalk, LazyGroup& group,
                      AcDbObjectIdArray& hatches) {
  const CDocData& settings = RoadDocData();
  AcDbObjectIdArray lines;
  // Two lines from the one start point to both ends of the edge close it into a loop. The strip
  // between the edges is then closed by a fresh pair of lines.
  MakeEdgeEndLinesFromPoint(start, carriageway, lines);
  FillArea(lines, AcDbObjectIdArray{carriageway}, settings.m_carriagewayFillColor, group, hatches);
  JoinEdgeEnds(carriageway, sidewalk, lines);
  FillArea(lines, AcDbObjectIdArray{carriageway, sidewalk}, settings.m_sidewalkFillColor, group, hatches);
}

void FillTwoSidedRoad(const AcGePoint3d& start, const AcGePoint3d& end, const AcDbObjectIdArray& carriageways,
                      const AcDbObjectIdArray& sidewalks, LazyGroup& group, AcDbObjectIdArray& hatches) {
  const CDocData& settings = RoadDocData();
  AcDbObjectIdArray lines;
  // With separate ends, both edges bound a single carriageway hatch through four closing lines,
  // two at each end of the centre line.
  if (!start.isEqualTo(end)) {
    MakeCarriagewayEndLines(start, end, carriageways, lines);
    FillArea(lines, carriageways, settings.m_carriagewayFillColor, group, hatches);
  } else {
    // A closed centre line: each visible edge with the centre line's start point.
    for (const AcDbObjectId& edge : carriageways) {
      if (!Visible(edge)) continue;
      MakeEdgeEndLinesFromPoint(start, edge, lines);
      FillArea(lines, AcDbObjectIdArray{edge}, settings.m_carriagewayFillColor, group, hatches);
    }
  }
  for (const AcDbObjectId& sidewalk : sidewalks) {
    if (!Visible(sidewalk)) continue;
    // Each strip has a group of its own: an open road with two sidewalks ends up with up to three
    // groups, one for the carriageway and one per strip.
    LazyGroup strip(kRoadColorGroup);
    // A sidewalk not found beside the first edge is paired with the second. Indexing 0 and 1
    // relies on ColorFillRoad calling this only with exactly two carriageway edges.
    const AcDbObjectId neighbour =
        IsSidewalkBesideFirstCarriageway(carriageways, carriageways[0], sidewalk) ? carriageways[0] : carriageways[1];
    JoinEdgeEnds(neighbour, sidewalk, lines);
    FillArea(lines, AcDbObjectIdArray{neighbour, sidewalk}, settings.m_sidewalkFillColor, strip, hatches);
  }
}

}  // namespace

void ColorFillAllRoads() {
  AcDbObjectIdArray centres;
  SelectAllRoadCenterLines(centres);
  ColorFillRoadList(centres);
}

void ColorFillPickedRoads() {
  AcArray<AcDbObjectId> picked;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择道路:", picked);
  AcDbObjectIdArray centres;
  // Whatever else was caught in the selection is dropped without a message.
  for (const AcDbObjectId& id : picked)
    if (IsRoadCenterLine(id)) centres.append(id);
  ColorFillRoadList(centres);
}

void ColorFillRoadsOfGrade(CString grade) {
  AcDbObjectIdArray centres;
  SelectRoadsOfGrade(grade, centres);
  ColorFillRoadList(centres);
}

void ColorFillRoadList(const AcDbObjectIdArray& centres) {
  acedSetStatusBarProgressMeter(L"请稍候...", 0, centres.length());
  AcDbObjectIdArray all;
  for (int i = 0; i < centres.length(); ++i) {
    AcDbObjectIdArray hatches;
    ColorFillRoad(centres[i], hatches);
    all.append(hatches);
    acedSetStatusBarProgressMeterPos(i);
  }
  acedRestoreStatusBar();
  // Moved together after the loop, so the draw-order table is handled once however many roads were
  // filled.
  MoveToBottomInOrder(all);
}

void ColorFillRoad(AcDbObjectId centre, AcDbObjectIdArray& hatches) {
  hatches.removeAll();
  {
    // Opened only to learn whether the id is still usable; the block closes it again before the
    // helpers read the same entity.
    AcDbEntityPointer entity(centre, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return;
  }
  const AcArray<AcGePoint3d> points = Vertices(centre);
  if (points.isEmpty()) return;
  AcDbObjectIdArray carriageways, sidewalks;
  GetRoadCarriagewayLines(centre, carriageways);
  GetRoadSidewalkLines(centre, sidewalks);
  if (!Visible(centre)) return;
  // Costs nothing when no hatch follows, since the group is created by its first entity.
  LazyGroup group(kRoadColorGroup);
  // One edge of each kind is a one-sided road; two carriageway edges are a two-sided road with any
  // number of sidewalks, even none. Other counts, such as one carriageway edge alone, match
  // neither branch and leave hatches empty.
  if (carriageways.length() == 1 && sidewalks.length() == 1) {
    if (Visible(carriageways[0]) && Visible(sidewalks[0]))
      FillOneSidedRoad(points.first(), carriageways[0], sidewalks[0], group, hatches);
  } else if (carriageways.length() == 2) {
    FillTwoSidedRoad(points.first(), points.last(), carriageways, sidewalks, group, hatches);
  }
}

void MakeCarriagewayEndLines(AcGePoint3d start, AcGePoint3d end, const AcDbObjectIdArray& carriageways,
                             AcDbObjectIdArray& lines) {
  lines.removeAll();
  if (carriageways.length() != 2) return;
  MakeLines(CarriagewayEndSegments(start, end, Vertices(carriageways[0]), Vertices(carriageways[1])), lines);
}

void MakeEdgeEndLinesFromPoint(AcGePoint3d point, AcDbObjectId edge, AcDbObjectIdArray& lines) {
  MakeLines(EdgeEndSegmentsFromPoint(point, Vertices(edge)), lines);
}

void JoinEdgeEnds(AcDbObjectId edgeA, AcDbObjectId edgeB, AcDbObjectIdArray& lines) {
  MakeLines(JoinEdgeEndSegments(Vertices(edgeA), Vertices(edgeB)), lines);
}

int IsSidewalkBesideFirstCarriageway(const AcDbObjectIdArray& carriageways, AcDbObjectId first,
                                     AcDbObjectId sidewalk) {
  // Without a pair of edges there is no middle line to judge by, so the answer is 0.
  if (carriageways.length() != 2) return 0;
  return SidewalkBesideFirst(Vertices(carriageways[0]), Vertices(carriageways[1]), Vertices(first),
                             Vertices(sidewalk))
             ? 1
             : 0;
}

AcDbObjectId HatchRoadArea(const AcDbObjectIdArray& boundary, const AcCmColor& colour) {
  AcDbObjectId hatch;
  // The null id is the failure signal that callers test before they group or collect the hatch.
  if (!ArxHatch::Arx_HatchEntArrUseColor(boundary, colour, hatch)) return {};
  ArxEntity::Arx_ChangeEntLayer(hatch, kRoadColorFillLayer);
  return hatch;
}

void ToggleRoadColorFill() {
  AcArray<AcDbObjectId> fills;
  ArxLayer::Arx_GetLayerEnt(kRoadColorFillLayer, fills);
  for (const AcDbObjectId& id : fills) {
    AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForWrite);
    // The layer also holds the closing lines. They are not hatches, so the typed open fails for
    // them and they stay invisible.
    if (hatch.openStatus() != Acad::eOk) continue;
    hatch->setVisibility(hatch->visibility() == AcDb::kVisible ? AcDb::kInvisible : AcDb::kVisible);
  }
  MoveToBottomInOrder(fills);
}
