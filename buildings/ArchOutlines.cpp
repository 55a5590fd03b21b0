/*
 * Turns loose curves into closed building outlines, measures block footprints and draws offset
 * outlines. For joining, each curve is reduced to points and bulges, the pieces are grouped into
 * chains, and each chain that closes is drawn anew before its curves are erased. Offsetting goes
 * through the host's OFFSET command, whose result is found as the newest entity, redrawn as a
 * closed polyline and then erased. In both paths originals or intermediates are erased only once
 * their replacement exists.
 */
#include "buildings/ArchOutlines.h"

#include <cmath>

#include "base/ArxCalculate.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "buildings/outline_join.h"
#include "db/arc.h"
#include "db/blockref.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/cmdline.h"
#include "ed/display.h"

namespace {

// The curve as the join sees it; false for a curve the join does not take.
bool ReadPiece(AcDbObjectId id, JoinPiece& piece) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return false;
  if (auto* line = AcDbLine::cast(entity.object())) {
    piece.points = {AcGePoint2d(line->startPoint().x, line->startPoint().y),
                    AcGePoint2d(line->endPoint().x, line->endPoint().y)};
    // There is one bulge per point, belonging to the segment that starts there. The last point of
    // an open piece starts none, so its bulge is 0.
    piece.bulges = {0.0, 0.0};
    return true;
  }
  if (auto* arc = AcDbArc::cast(entity.object())) {
    AcGePoint3d start, end;
    arc->getStartPoint(start);
    arc->getEndPoint(end);
    double sweep = arc->endAngle() - arc->startAngle();
    // An arc runs counterclockwise and may pass angle 0. From 270 to 90 degrees the difference is
    // -180, which becomes a sweep of 180.
    if (sweep < 0) sweep += 2 * M_PI;
    piece.points = {AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y)};
    // A bulge is the tangent of a quarter of the sweep, positive for counterclockwise: a half
    // circle gives tan(45°) = 1.
    piece.bulges = {std::tan(sweep / 4), 0.0};
    return true;
  }
  // Closed here before the polyline helper is handed the same id to read.
  entity.close();
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(id, points, bulges) || points.isEmpty()) return false;
  for (int k = 0; k < points.length(); ++k) {
    piece.points.emplace_back(points[k].x, points[k].y);
    // Vertices beyond the end of the bulge array count as starting straight segments.
    piece.bulges.push_back(k < bulges.length() ? bulges[k] : 0.0);
  }
  return true;
}

bool IsManyVertexPolyline(AcDbObjectId id, const JoinPiece& piece) {
  // A polyline of two vertices is a single segment and bounds no area, so it does not pass as an
  // outline by itself.
  return ArxJudgeClass::Arx_JudgeIsAcDbPolyline(id) && piece.points.size() > 2;
}

// The new closed outline of a closed chain, with the colour, linetype and lineweight of its first curve.
AcDbObjectId MakeOutline(const JoinPiece& merged, AcDbObjectId first) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  for (size_t k = 0; k < merged.points.size(); ++k) {
    points.append(AcGePoint3d(merged.points[k].x, merged.points[k].y, 0.0));
    bulges.append(merged.bulges[k]);
  }
  const AcDbObjectId outline = ArxPolyline::Arx_CreateClosePolyine(points, bulges);
  if (outline.isNull()) return outline;
  int colour = 256;
  CString linetype;
  int lineWeight = -1;
  // If the first curve's properties can't be read, the outline keeps those it was created with.
  if (ArxEntity::Arx_GetEntPara(first, colour, linetype, lineWeight)) ArxEntity::Arx_SetEntPara(outline, colour, linetype, lineWeight);
  return outline;
}

AcDbObjectId OffsetOutline(AcDbObjectId outline, double distance, bool outside) {
  // OFFSET chooses its direction by a picked point, so a point on the wanted side of the outline
  // is needed first. Without one, nothing is drawn.
  AcGePoint3d side;
  const int found = outside ? ArxCalculate::Arx_GetPointOutRegion(outline, side)
                            : ArxCalculate::Arx_GetPointInRegion(outline, side);
  if (!found) return AcDbObjectId::kNull;
  // The command reads points in the current UCS, while the region helpers' point is in world
  // coordinates.
  side = ArxTransClass::Arx_WcsToUcsPoint(side);
  ads_name before = {0, 0};
  // Remembers the newest entity before the command, to tell afterwards whether a new one appeared.
  // In an empty drawing the name stays zero.
  acdbEntLast(before);
  ads_name name;
  if (acdbGetAdsName(name, outline) != Acad::eOk) return AcDbObjectId::kNull;
  int echo = 0;
  ArxSystemVar::Arx_getSysVar(L"CMDECHO", echo);
  // Silences the command's echo; the user's own setting is put back right after the call.
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", 0);
  ads_point sidePoint = {side.x, side.y, side.z};
  acedCommand(RTSTR, L"OFFSET", RTREAL, distance, RTENAME, name, RTPOINT, sidePoint, RTSTR, L"", 0);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", echo);
  // Only what the offset made may be copied and erased: when it made nothing, the newest entity is older.
  ads_name last = {0, 0};
  AcDbObjectId copy;
  if (acdbEntLast(last) != RTNORM || (last[0] == before[0] && last[1] == before[1]) ||
      acdbGetObjectId(copy, last) != Acad::eOk || !ArxJudgeClass::Arx_JudgeIsPolyline(copy))
    return AcDbObjectId::kNull;
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  ArxPolyline::Arx_TakeAllPLinePtArr(copy, points, bulges);
  // Redrawn through the same helper as the joined outlines, so the caller gets a closed polyline
  // whatever kind OFFSET produced.
  const AcDbObjectId made = ArxPolyline::Arx_CreateClosePolyine(points, bulges);
  if (!made.isNull()) ArxEntity::Arx_EraseEntity(copy);
  return made;
}

}  // namespace

void JoinCurvesToOutlines(AcArray<AcDbObjectId> curves, AcArray<AcDbObjectId>& outlines) {
  outlines.removeAll();
  std::vector<JoinPiece> pieces;
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < curves.length(); ++i) {
    JoinPiece piece;
    if (!ReadPiece(curves[i], piece)) continue;
    pieces.push_back(std::move(piece));
    // Pieces and ids grow together, so one index means the same curve in both. When the second of
    // three curves is unreadable, index 1 stands for the third.
    ids.push_back(curves[i]);
  }
  // Each chain is a list of indexes into pieces, and so into ids as well.
  for (const std::vector<int>& chain : ChainPieces(pieces)) {
    if (ChainCloses(pieces, chain)) {
      const AcDbObjectId outline = MakeOutline(MergeChain(pieces, chain), ids[chain.front()]);
      // Without the new outline the chain's curves stay as they are.
      if (outline.isNull()) continue;
      // The curves go only now, after their properties were copied from the first one to the
      // outline.
      for (int i : chain) ArxEntity::Arx_EraseEntity(ids[i]);
      outlines.append(outline);
      continue;
    }
    // In an open chain nothing is redrawn or erased: polylines of more than two vertices are
    // handed on as the original entities, and the rest are left out.
    for (int i : chain)
      if (IsManyVertexPolyline(ids[i], pieces[i])) outlines.append(ids[i]);
  }
}

int GetBlockFootprintArea(AcDbObjectId reference, double& area) {
  area = 0.0;
  AcDbObjectPointer<AcDbBlockReference> block(reference, AcDb::kForRead);
  if (!block) return 0;
  AcDbExtents extents;
  if (block->geomExtentsBestFit(extents) != Acad::eOk) return 1;
  // This is the area of the enclosing rectangle, not of the shape inside it: an L-shaped block
  // that fills 10 by 8 counts as 80.
  area = std::fabs((extents.maxPoint().x - extents.minPoint().x) * (extents.maxPoint().y - extents.minPoint().y));
  return 1;
}

AcDbObjectId OffsetOutlineOutside(AcDbObjectId outline, double distance) { return OffsetOutline(outline, distance, true); }

AcDbObjectId OffsetOutlineInside(AcDbObjectId outline, double distance) { return OffsetOutline(outline, distance, false); }
