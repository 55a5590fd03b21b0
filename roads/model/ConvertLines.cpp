// 线转 of DRAWROAD: selected lines, arcs, polylines and splines cut into straight and arc pieces, each piece
// made a road segment, the longest first, and joined to the roads it continues, crosses or meets.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "base/ArkFind.h"
#include "base/ArxArc.h"
#include "base/ArxEntity.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "db/arc.h"
#include "db/entity.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/spline.h"
#include "ed/display.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "roads/model/CreateRoad.h"
#include "roads/model/DrawRoad.h"
#include "roads/model/RoadBends.h"
#include "roads/model/RoadCorners.h"
#include "roads/model/RoadJunctions.h"
#include "roads/model/RoadMarks.h"
#include "roads/model/RoadRecords.h"

namespace {

// Explodes the polyline (opened for write, then erased) into lines and arcs added to model space. One that
// cannot be exploded stays as it is, a piece itself.
void ExplodeInto(AcDbObjectId polyline, AcDbObjectIdArray& pieces, bool linesOnly) {
  AcDbObjectPointer<AcDbEntity> entity(polyline, AcDb::kForWrite);
  if (entity.openStatus() != Acad::eOk) return;
  AcDbVoidPtrArray parts;
  if (entity->explode(parts) != Acad::eOk) {
    pieces.append(polyline);
    return;
  }
  entity->erase();
  for (int i = 0; i < parts.length(); ++i) {
    std::unique_ptr<AcDbEntity> part(static_cast<AcDbEntity*>(parts[i]));
    if (linesOnly && !part->isKindOf(AcDbLine::desc())) continue;
    AcDbObjectId id;
    if (ArxEntity::Arx_addToModelSpace(part.get(), id) != Acad::eOk) continue;
    part.release()->close();
    pieces.append(id);
  }
}

AcDbObjectId PlainPolyline(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges) {
  return ArxPolyline::Arx_CreatePolyine(points, bulges);
}

bool IsKind(AcDbObjectId id, AcRxClass* kind) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  return entity.openStatus() == Acad::eOk && entity->isKindOf(kind);
}

// The pieces of the selection; counts what is left out as road edges, belts or hint fills, and what no road can
// be made of (neither a line, an arc, a polyline nor a spline: a circle, a block reference, a text), which stays
// among the pieces as it is and is passed over.
AcDbObjectIdArray CutIntoPieces(const AcDbObjectIdArray& selected, int& filtered, int& unconvertible) {
  AcDbObjectIdArray pieces;
  filtered = 0;
  unconvertible = 0;
  for (int i = 0; i < selected.length(); ++i) {
    const AcDbObjectId id = selected[i];
    if (IsRoadEdgeLine(id) || IsSeparatorBelt(id) || IsRoadHintFill(id)) {
      ++filtered;
      continue;
    }
    if (IsRoadCenterLine(id)) {
      // A road converted again: its old edges go with it, and a plain polyline takes its place.
      AcArray<AcGePoint3d> points;
      AcArray<double> bulges;
      ArxPolyline::Arx_TakeAllPLinePtArr(id, points, bulges);
      AcDbObjectIdArray edges;
      GetRoadEdgeLines(id, edges);
      for (int e = 0; e < edges.length(); ++e) ArxEntity::Arx_EraseEntity(edges[e]);
      ArxEntity::Arx_EraseEntity(id);
      while (bulges.length() < points.length()) bulges.append(0.0);
      ExplodeInto(PlainPolyline(points, bulges), pieces, false);
      continue;
    }
    if (IsKind(id, AcDbPolyline::desc()) || IsKind(id, AcDb2dPolyline::desc()) ||
        IsKind(id, AcDb3dPolyline::desc())) {
      ExplodeInto(id, pieces, false);
      continue;
    }
    if (IsKind(id, AcDbSpline::desc())) {
      AcGePoint3dArray points;
      AcGeDoubleArray bulges;
      SampleSplineVertices(id, points, bulges);
      ArxEntity::Arx_EraseEntity(id);
      if (points.length() >= 2) ExplodeInto(PlainPolyline(points, bulges), pieces, true);
      continue;
    }
    if (!IsKind(id, AcDbLine::desc()) && !IsKind(id, AcDbArc::desc())) ++unconvertible;
    pieces.append(id);
  }
  return pieces;
}

// A piece's two points and bulges: a line, an arc, or a polyline; false for anything else.
bool ReadPiece(AcDbObjectId piece, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  points.removeAll();
  bulges.removeAll();
  if (IsKind(piece, AcDbLine::desc())) {
    AcGePoint3d start, end;
    if (!ArxLine::Arx_GetLineSEPoint(piece, start, end)) return false;
    points.append(start);
    points.append(end);
  } else if (IsKind(piece, AcDbArc::desc())) {
    if (!ArxArc::Arx_TransArcToPolyline(piece, points, bulges)) return false;
  } else if (!ArxPolyline::Arx_TakeAllPLinePtArr(piece, points, bulges)) {
    return false;
  }
  while (bulges.length() < points.length()) bulges.append(0.0);
  return true;
}

// What meets at the point: road lines, and other entities that have the point as a vertex or end.
int CountMeetingAt(const AcGePoint3d& point) {
  AcDbObjectIdArray near;
  ArxSelectEntity::Arx_SelectEntOfPassPoint(point, near);
  int count = 0;
  for (int i = 0; i < near.length(); ++i) {
    if (IsRoadCenterLine(near[i]) || IsRoadEdgeLine(near[i])) {
      ++count;
      continue;
    }
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    if (ReadPiece(near[i], points, bulges) && ArkFind::Arx_FindPointInPtArr(point, points) >= 0) ++count;
  }
  return count;
}

// A piece to convert: a line, an arc or a polyline, with its points and bulges read once.
struct Piece {
  AcDbObjectId id;
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  bool twoPoints = false;
};

// The roads with a vertex at the point, zero-length pieces left out.
AcDbObjectIdArray RoadsAt(const AcGePoint3d& point) {
  AcDbObjectIdArray roads, degenerate;
  FindRoadsAtPoint(point, roads);
  SeparateDegeneratePolylines(roads, degenerate);
  return roads;
}

// The junctions of a converted segment from `from` to `to` with the roads it crosses or meets.
void JoinConverted(AcDbObjectId road, const AcGePoint3d& from, const AcGePoint3d& to, const RoadDrawInput& in,
                   bool whereRoadsMeet = false) {
  AcGePoint3d junction;
  auto process = whereRoadsMeet ? ProcessConvertedRoadJunctionsAlt : ProcessConvertedRoadJunctions;
  process(road, from, to, in.crossingType, in.cornerType, in.grade, junction);
}

// The roads made of neighbouring pieces at the start point, each cornered with the roads there and joined to
// the roads it crosses from the start to its other vertex.
void JoinNeighbours(const AcDbObjectIdArray& neighbours, AcDbObjectIdArray atStart, const AcGePoint3d& start,
                    const RoadDrawInput& in, bool whereRoadsMeet) {
  for (int n = 0; n < neighbours.length(); ++n) {
    ProcessRoadCorners(atStart, neighbours[n], in.cornerType, in.grade);
    AcArray<AcGePoint3d> vertices;
    ArxPolyline::Arx_TakeAllPLinePtArr(neighbours[n], vertices);
    if (vertices.length() < 2) continue;
    const AcGePoint3d other = vertices[0].isEqualTo(start) ? vertices[1] : vertices[0];
    JoinConverted(neighbours[n], start, other, in, whereRoadsMeet);
  }
}

void ConvertPiece(std::vector<Piece>& order, size_t k, const RoadDrawInput& in) {
  const Piece& piece = order[k];
  if (!piece.twoPoints) return;
  const AcDbObjectId centre = CreateRoadSegment(piece.points[0], piece.points[1], piece.bulges[0], in);
  if (centre.isNull()) return;
  AcGePoint3d start = piece.points[0], end = piece.points[1];
  // A piece that meets nothing at its start works from its other end.
  if (CountMeetingAt(start) < 3) std::swap(start, end);
  // Later pieces that share the start point become roads at once.
  AcDbObjectIdArray neighbours;
  for (size_t j = order.size() - 1; j > k; --j) {
    const Piece& other = order[j];
    if (!other.twoPoints || !(other.points[0].isEqualTo(start) || other.points[1].isEqualTo(start))) continue;
    const AcDbObjectId made = CreateRoadSegment(other.points[0], other.points[1], other.bulges[0], in);
    if (!made.isNull()) neighbours.append(made);
    ArxEntity::Arx_EraseEntity(other.id);
    order.erase(order.begin() + static_cast<std::ptrdiff_t>(j));
  }
  AcDbObjectIdArray roads = RoadsAt(start);
  roads.remove(centre);
  if (roads.length() == 1) {
    SetPreRoadHandle(centre, roads[0]);
    SetNextRoadHandle(roads[0], centre);
    JoinRoadSegments(roads[0], centre, in.cornerType, in.grade);
    JoinConverted(centre, start, end, in);
    if (!neighbours.isEmpty()) {
      AcDbObjectIdArray atStart = RoadsAt(start);
      for (int i = 0; i < atStart.length(); ++i)
        if (neighbours.contains(atStart[i])) {
          atStart.removeAt(i);
          break;
        }
      JoinNeighbours(neighbours, atStart, start, in, false);
    }
  } else if (roads.isEmpty()) {
    AcArray<AcGePoint3d> vertices;
    ArxPolyline::Arx_TakeAllPLinePtArr(centre, vertices);
    if (vertices.length() >= 2) JoinConverted(centre, vertices.first(), vertices.last(), in);
  } else {
    if (!neighbours.isEmpty()) JoinNeighbours(neighbours, RoadsAt(start), start, in, true);
    ProcessRoadCorners(roads, centre, in.cornerType, in.grade);
    JoinConverted(centre, start, end, in);
  }
  ArxEntity::Arx_EraseEntity(order[k].id);
}

}  // namespace

void ConvertLinesToRoads(CString time, CString grade, double total, double leftCarriageway,
                         double rightCarriageway, double leftSidewalk, double rightSidewalk, int crossingType,
                         int cornerType) {
  AcDbObjectIdArray selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择普通线:", selected);
  ConvertEntitiesToRoads(selected, {time, grade, total, leftCarriageway, rightCarriageway, leftSidewalk,
                                    rightSidewalk, crossingType, cornerType});
}

void ConvertEntitiesToRoads(const AcDbObjectIdArray& selected, const RoadDrawInput& in) {
  int filtered = 0, unconvertible = 0;
  AcDbObjectIdArray order = CutIntoPieces(selected, filtered, unconvertible);
  if (filtered != 0) acutPrintf(L"\n线转道路, <%d>个实体被过滤!", filtered);
  if (unconvertible != 0)
    acutPrintf(L"\n线转道路, <%d>个实体不是直线、圆弧、多段线或样条曲线, 未转换!", unconvertible);
  acedSetStatusBarProgressMeter(L"请稍候...", 0, order.length());

  // Longest first; equal lengths keep their order.
  std::vector<double> lengths(order.length());
  for (int i = 0; i < order.length(); ++i) ArxPolyline::Arx_getPLineDist(order[i], lengths[i]);
  for (int i = 0; i + 1 < order.length(); ++i)
    for (int j = i + 1; j < order.length(); ++j)
      if (lengths[j] > lengths[i]) {
        std::swap(lengths[i], lengths[j]);
        std::swap(order[i], order[j]);
      }

  std::vector<Piece> pieces(order.length());
  for (int i = 0; i < order.length(); ++i) {
    pieces[i].id = order[i];
    pieces[i].twoPoints = ReadPiece(order[i], pieces[i].points, pieces[i].bulges) && pieces[i].points.length() == 2;
  }
  for (size_t k = 0; k < pieces.size(); ++k) {
    if (acedUsrBrk()) break;
    acedSetStatusBarProgressMeterPos(static_cast<int>(k));
    ConvertPiece(pieces, k, in);
  }
  acedRestoreStatusBar();
}
