/*
 * Converts the picked corner piece according to its kind: arcs are flattened, straight pieces are
 * rounded. A straight piece first needs something to be tangent to, so the code looks for a
 * neighbour at each end and reduces it to an unbounded line through two points.
 * FilletReplacingChamfer computes the arc from those lines and tells which neighbour has to move.
 * Geometry is computed in the current UCS, while entities are read and written in WCS, so points
 * pass through ToUcs and ToWcs on the way in and out.
 */
#include "tools/edit/ChamferConversion.h"

#include <cmath>

#include "base/ArxCalculate.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "db/arc.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "tools/edit/CornerGeometry.h"
#include "tools/edit/CornerPieces.h"

namespace {

// A segment whose bulge is smaller than this in magnitude counts as straight and is rounded; from
// this value on it counts as an arc and is flattened.
constexpr double kStraightBulge = 1e-7;

bool isLine(AcDbObjectId id) { return ArxJudgeClass::Arx_JudgeIsAcDbLine(id) != 0; }
bool isLineOrPolyline(AcDbObjectId id) { return isLine(id) || ArxJudgeClass::Arx_JudgeIsPolyline(id) != 0; }

// A neighbour of a chamfer end: the unbounded line it follows there (current UCS) and, for a polyline, the
// vertex nearest the chamfer end, which moves when the neighbour moves.
struct Neighbour {
  AcDbObjectId id;
  AcGePoint3d p;
  AcGePoint3d q;
  int vertex = -1;
};

bool neighbourLine(AcDbObjectId id, const AcGePoint3d& chamferEnd, Neighbour& neighbour) {
  neighbour.id = id;
  AcGePoint3d start, end;
  if (ArxLine::Arx_GetLineSEPoint(id, start, end)) {
    neighbour.p = ToUcs(start);
    neighbour.q = ToUcs(end);
    return true;
  }
  PolylineVertices vertices;
  if (!TakePolylineVertices(id, vertices)) return false;
  const AcGePoint3d endWcs = ToWcs(chamferEnd);
  int nearest = 0;
  for (int i = 1; i < vertices.count(); ++i)
    if (vertices.points[i].distanceTo(endWcs) < vertices.points[nearest].distanceTo(endWcs)) nearest = i;
  const int next = nearest + 1 < vertices.count() ? nearest + 1 : nearest - 1;
  neighbour.p = ToUcs(vertices.points[nearest]);
  neighbour.q = ToUcs(vertices.points[next]);
  neighbour.vertex = nearest;
  return true;
}

// The first line or polyline other than the chamfer within 0.5 of the point (current UCS).
AcDbObjectId neighbourAt(const AcGePoint3d& point, AcDbObjectId chamfer) {
  AcArray<AcDbObjectId> found;
  ArxSelectEntity::Arx_SelectEntOfPassPoint(point, found);
  for (const AcDbObjectId& id : found)
    if (id != chamfer && isLineOrPolyline(id)) return id;
  return AcDbObjectId();
}

// Brings a neighbour to the new tangent point: a line runs from it to the farther of its old ends, a
// polyline's nearest vertex moves there.
void bringNeighbour(AcDbEntity* entity, const Neighbour& neighbour, const AcGePoint3d& pointWcs) {
  if (auto* line = AcDbLine::cast(entity)) {
    // Both old ends are copied before the line is changed, since the choice of the end to keep
    // compares them. For a line from (0, 0) to (10, 0) and a tangent point (2, 0) the distances
    // are 2 and 8, so (10, 0) stays.
    const AcGePoint3d start = line->startPoint();
    const AcGePoint3d end = line->endPoint();
    line->setStartPoint(pointWcs);
    line->setEndPoint(start.distanceTo(pointWcs) > end.distanceTo(pointWcs) ? start : end);
    return;
  }
  ArxPolyline::Arx_SetAllPLPoint(entity, neighbour.vertex, pointWcs);
}

// The chamfer entity gives way to the fillet arc, which takes its properties; nothing changes unless the
// chamfer and the moving neighbour both open for write.
void replaceChamfer(AcDbObjectId chamfer, const AcGePoint3d& a, const AcGePoint3d& b, const Neighbour& first,
                    const Neighbour& second) {
  FilletArc arc;
  AcGePoint3d corner;
  bool firstMoves = false;
  if (!FilletReplacingChamfer(a, b, first.p, first.q, second.p, second.q, arc, corner, firstMoves)) return;
  const Neighbour& moving = firstMoves ? first : second;
  // Both entities are opened before the arc is made, so a failure here, such as a locked layer,
  // leaves no arc lying beside an unchanged chamfer.
  AcDbObjectPointer<AcDbEntity> cut(chamfer, AcDb::kForWrite);
  AcDbObjectPointer<AcDbEntity> neighbour(moving.id, AcDb::kForWrite);
  if (!cut || !neighbour) return;
  AcDbArc* fillet = NewFilletArc(arc, corner);
  fillet->setPropertiesFrom(cut.object());
  if (ArxEntity::Arx_addToModelSpace(fillet) != Acad::eOk) {
    // The arc did not get into the database, so it still belongs to this function and has to be
    // freed; after a successful add it is only closed.
    delete fillet;
    return;
  }
  fillet->close();
  cut->erase();
  // tangent2 is the tangent point on the moving neighbour; the other neighbour already ends where
  // the arc begins and is left alone.
  bringNeighbour(neighbour.object(), moving, ToWcs(arc.tangent2));
}

// A straight segment between two of the polyline's own segments becomes an arc tangent to both.
void roundInside(AcDbObjectId polyline, const PolylineVertices& vertices, const AcGePoint3d& s, const AcGePoint3d& t,
                 int index) {
  const int n = vertices.count();
  // The segment runs from vertex index to index + 1, so its neighbours end at index - 1 and index
  // + 2, wrapped round the vertex list. With 6 vertices and index 5 the segment is 5-0, before is
  // vertex 4 and after is vertex 1.
  const AcGePoint3d before = ToUcs(vertices.points[index == 0 ? n - 1 : index - 1]);
  const AcGePoint3d after = ToUcs(vertices.points[(index + 2) % n]);
  FilletArc arc;
  AcGePoint3d corner;
  bool firstMoves = false;
  if (!FilletReplacingChamfer(s, t, s, before, t, after, arc, corner, firstMoves)) return;
  const double bulge = FilletBulge(arc);
  // A nonzero answer is taken as a left turn at the corner. A positive bulge runs
  // counterclockwise, so a left turn keeps the sign and a right turn negates it.
  const bool leftTurn = ArxCalculate::Arx_isClockWise3Point(before, corner, after) != 0;
  AcDbObjectPointer<AcDbEntity> entity(polyline, AcDb::kForWrite);
  if (!entity) return;
  // Only one end of the segment moves to the new tangent point. The bulge belongs to the vertex
  // that starts the segment, so it is set at index whichever end moved.
  ArxPolyline::Arx_SetAllPLPoint(entity.object(), firstMoves ? index : (index + 1) % n, ToWcs(arc.tangent2));
  ArxPolyline::Arx_SetAllPLBugle(entity.object(), index, leftTurn ? bulge : -bulge);
}

// An arc gives way to the line between its ends, which takes its properties.
void straightenArc(AcDbObjectId id) {
  AcDbObjectPointer<AcDbArc> arc(id, AcDb::kForWrite);
  if (!arc) return;
  AcGePoint3d start, end;
  // The ends are read and the properties copied while the arc still exists; it is erased only once
  // the chord is in model space.
  if (arc->getStartPoint(start) != Acad::eOk || arc->getEndPoint(end) != Acad::eOk) return;
  auto* chord = new AcDbLine(start, end);
  chord->setPropertiesFrom(arc.object());
  if (ArxEntity::Arx_addToModelSpace(chord) != Acad::eOk) {
    delete chord;
    return;
  }
  chord->close();
  arc->erase();
}

}  // namespace

void TransvCircelAngle() {
  for (;;) {
    ads_name name;
    ads_point at;
    AcDbObjectId id;
    // Any answer other than a picked entity ends the command. An entity of another kind is passed
    // over and the prompt comes back.
    if (acedEntSel(L"\n选择圆切角转换段:", name, at) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) return;
    if (isLine(id)) {
      ConvertChamferLine(id);
    } else if (ArxJudgeClass::Arx_JudgeIsPolyline(id)) {
      ConvertPolylineSegment(id, AcGePoint3d(at[0], at[1], at[2]));
    } else if (ArxJudgeClass::Arx_JudgeIsAcDbArc(id)) {
      straightenArc(id);
    }
  }
}

void ConvertChamferLine(AcDbObjectId line) {
  AcGePoint3d start, end;
  if (!ArxLine::Arx_GetLineSEPoint(line, start, end)) return;
  start = ToUcs(start);
  end = ToUcs(end);
  const AcDbObjectId atStart = neighbourAt(start, line);
  const AcDbObjectId atEnd = neighbourAt(end, line);
  // With a neighbour at only one end there is no corner to round, so both are required.
  if (!atStart.isNull() && !atEnd.isNull()) ChamferToFillet(line, start, end, atStart, atEnd);
}

void ConvertPolylineSegment(AcDbObjectId polyline, AcGePoint3d pick) {
  PickedSegment segment;
  if (!PickSegment(polyline, pick, segment)) return;
  const int index = segment.startIndex();
  // Clearing the bulge turns the arc segment into its chord; the vertices stay in place and no
  // neighbours are needed.
  if (std::fabs(segment.vertices.bulges[index]) >= kStraightBulge) {
    ArxPolyline::Arx_SetAllPLBugle(polyline, index, 0.0);
    return;
  }
  const AcGePoint3d s = ToUcs(segment.start());
  const AcGePoint3d t = ToUcs(segment.end());
  AcDbObjectId ends[2];
  const AcGePoint3d* points[2] = {&s, &t};
  for (int e = 0; e < 2; ++e) {
    AcArray<AcDbObjectId> found;
    ArxSelectEntity::Arx_SelectEntOfPassPoint(*points[e], found);
    if (found.length() == 1) {
      // Rounding inside the polyline needs four vertices. In a triangle with index 0, before and
      // after would both be vertex 2, and the two neighbouring segments would meet there instead
      // of at a cut corner.
      if (found[0] == polyline && segment.vertices.count() < 4) return;
      ends[e] = found[0];
    } else {
      // Several entities pass through this point, or none does; a line or polyline other than the
      // picked one is then preferred as the neighbour.
      ends[e] = neighbourAt(*points[e], polyline);
    }
    if (ends[e].isNull()) return;
  }
  ChamferSegmentToFillet(polyline, s, t, index, ends[0], ends[1]);
}

void ChamferToFillet(AcDbObjectId chamfer, AcGePoint3d start, AcGePoint3d end, AcDbObjectId atStart,
                     AcDbObjectId atEnd) {
  // A line and a polyline are taken with the line first.
  if (!isLine(atStart) && isLine(atEnd)) {
    // The points are swapped along with the ids, because each neighbour is measured from the
    // chamfer end it was found at.
    std::swap(start, end);
    std::swap(atStart, atEnd);
  }
  Neighbour first, second;
  if (neighbourLine(atStart, start, first) && neighbourLine(atEnd, end, second))
    replaceChamfer(chamfer, start, end, first, second);
}

void ChamferSegmentToFillet(AcDbObjectId polyline, AcGePoint3d s, AcGePoint3d t, int index, AcDbObjectId atS,
                            AcDbObjectId atT) {
  PolylineVertices vertices;
  if (!TakePolylineVertices(polyline, vertices)) return;
  if (atS == polyline && atT == polyline) return roundInside(polyline, vertices, s, t, index);
  // Replacing erases the whole polyline, so it is done only when the picked segment is all there
  // is to it. Mixed cases, with the polyline itself at just one end, are passed over.
  if (vertices.count() == 2 && atS != polyline && atT != polyline) ChamferToFillet(polyline, s, t, atS, atT);
}
