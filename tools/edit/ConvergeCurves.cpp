/*
 * Turns loose curves into polylines in three steps: each curve is read into a path of vertices and
 * bulges, JoinCurvesIntoChains strings the paths together, and each chain is drawn as one polyline
 * before its source curves are erased. Chains refer to curves by their index in the list without
 * repeats, so paths and ids have to stay in step. The command and the routine for other callers
 * share convergeCurves and differ in the progress callback and in what becomes of the new ids.
 */
#include "tools/edit/ConvergeCurves.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "base/ArxArc.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "db/arc.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "ed/display.h"
#include "tools/edit/CurveChains.h"

namespace {

bool isJoinableKind(AcDbObjectId id) {
  return ArxJudgeClass::Arx_JudgeIsAcDbLine(id) || ArxJudgeClass::Arx_JudgeIsAcDbArc(id) ||
         ArxJudgeClass::Arx_JudgeIsPolyline(id);
}

// The pool without repeated ids, in its order: a curve joined to itself would be drawn twice.
AcArray<AcDbObjectId> withoutRepeats(const AcArray<AcDbObjectId>& pool) {
  AcArray<AcDbObjectId> unique;
  std::unordered_set<AcDbObjectId> seen;
  for (const AcDbObjectId& id : pool)
    if (seen.insert(id).second) unique.append(id);
  return unique;
}

// Reads every curve once, joins them, and replaces each chain by its polyline.
void convergeCurves(const AcArray<AcDbObjectId>& pool, AcArray<AcDbObjectId>& newIds,
                    const std::function<void()>& onCurveTaken) {
  newIds.removeAll();
  const AcArray<AcDbObjectId> ids = withoutRepeats(pool);
  std::vector<CurvePath> curves(static_cast<size_t>(ids.length()));
  for (int i = 0; i < ids.length(); ++i) {
    CurvePath& curve = curves[static_cast<size_t>(i)];
    // The result is not checked: a curve that cannot be read leaves an empty path in its slot,
    // which keeps curves[i] matched with ids[i].
    TakeCurveVertices(ids[i], curve.points, curve.bulges);
  }
  for (const CurveChain& chain : JoinCurvesIntoChains(curves, onCurveTaken)) {
    AcDbObjectId newId;
    // The polyline is made while the chain's first curve still exists, because its layer and
    // properties are read from that curve. A null id skips the erasing, so no geometry is lost.
    BuildPolylineFromChain(newId, chain, ids[chain.curves.front()]);
    if (newId.isNull()) continue;
    newIds.append(newId);
    for (int curve : chain.curves) ArxEntity::Arx_EraseEntity(ids[curve]);
  }
}

}  // namespace

void ConvergeEntity() {
  AcArray<AcDbObjectId> selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择实体:", selected);
  AcArray<AcDbObjectId> pool;
  for (const AcDbObjectId& id : selected)
    if (isJoinableKind(id)) pool.append(id);
  ConvergeCurvesWithProgress(pool);
}

void ConvergeCurvesWithProgress(AcArray<AcDbObjectId> pool) {
  acedSetStatusBarProgressMeter(L"线段聚合处理...", 0, pool.length());
  int taken = 0;
  AcArray<AcDbObjectId> newIds;
  // The callback advances the meter by one each time the joining reports a curve as taken; the new
  // ids are not needed afterwards.
  convergeCurves(pool, newIds, [&taken] { acedSetStatusBarProgressMeterPos(++taken); });
  acedRestoreStatusBar();
}

void ConvergeCurvesToPolylines(AcArray<AcDbObjectId> pool, AcArray<AcDbObjectId>& newIds) {
  convergeCurves(pool, newIds, {});
}

int TakeCurveVertices(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  points.removeAll();
  bulges.removeAll();
  bool closed = false;
  {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) return 0;
    if (auto* line = AcDbLine::cast(entity.object())) {
      points.append(line->startPoint());
      points.append(line->endPoint());
      bulges.append(0.0);
      bulges.append(0.0);
      return 1;
    }
    if (auto* arc = AcDbArc::cast(entity.object())) {
      if (!ArxArc::Arx_TransArcToPolyline(arc, points, bulges)) return 0;
      // Cuts the list to the arc's own bulge and adds a 0 for the end point, so that two points
      // have exactly two bulges.
      bulges.setLogicalLength(1);
      bulges.append(0.0);
      return 1;
    }
    if (auto* polyline = AcDbPolyline::cast(entity.object())) {
      closed = polyline->isClosed();
    } else if (auto* polyline2d = AcDb2dPolyline::cast(entity.object())) {
      closed = polyline2d->isClosed();
    } else {
      return 0;
    }
  }
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(id, points, bulges)) {
    points.removeAll();
    bulges.removeAll();
    return 0;
  }
  // Brings the list to one bulge per vertex before the end of the path is settled.
  bulges.setLogicalLength(points.length());
  if (closed) {
    // The last vertex keeps its bulge, which shapes the closing segment, and the repeated first
    // vertex gets 0. A closed square of 4 vertices becomes a path of 5 points and 5 bulges.
    points.append(points.first());
    bulges.append(0.0);
  } else {
    // In an open polyline no segment starts at the last vertex, so a bulge stored there has no
    // meaning for the path and is cleared.
    bulges.last() = 0.0;
  }
  return 1;
}

void BuildPolylineFromChain(AcDbObjectId& newId, const CurveChain& chain, AcDbObjectId head) {
  int colorIndex = 7;
  CString linetype = L"CONTINUOUS";
  int lineWeight = 25;
  CString layer;
  ArxEntity::Arx_GetEntPara(head, colorIndex, linetype, lineWeight);
  ArxEntity::Arx_GetEntLayer(head, layer);
  newId = chain.closed ? ArxPolyline::Arx_CreateClosePolyine(chain.points, chain.bulges)
                       : ArxPolyline::Arx_CreatePolyine(chain.points, chain.bulges);
  if (newId.isNull()) return;
  ArxEntity::Arx_SetEntPara(newId, colorIndex, linetype, lineWeight);
  // When the head's layer could not be read, the polyline stays on the layer it was created on.
  if (!layer.IsEmpty()) ArxEntity::Arx_ChangeEntLayer(newId, layer);
}
