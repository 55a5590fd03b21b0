/*
 * Fills openings in hatches again by deleting the hatch loop that a picked outline matches.
 * ReadOutline turns the picked entity into points and a search box; the box selects the hatches,
 * and RemoveMatchingLoop tests the loops of each against the points. Loops are compared by their
 * vertices or by the two ends of each edge. The picked entity is erased only after some hatch has
 * lost a loop.
 */
#include "tools/frame/HatchLoopRestore.h"

#include <cmath>
#include <memory>

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "db/circle.h"
#include "db/entname.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ed/printf.h"
#include "ed/ssget.h"
#include "ge/curve2d.h"
#include "tools/frame/HatchLoopMatch.h"

namespace {

// Two vertices joined by two half arcs turning the same way.
bool IsFullCircle(const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges) {
  // A bulge is the tangent of a quarter of the arc's angle, so a half circle has 1 or -1; equal
  // signs make the two halves close into a circle.
  return vertices.length() == 2 && bulges.length() == 2 && std::fabs(std::fabs(bulges[0]) - 1) < 1e-9 &&
         std::fabs(bulges[1] - bulges[0]) < 1e-9;
}

// The [start, end] pairs of a loop's edges; a polyline loop's segments between its vertices.
std::vector<AcGePoint2dArray> LoopEdges(const AcDbHatch& hatch, int index) {
  std::vector<AcGePoint2dArray> edges;
  Adesk::Int32 type = hatch.loopTypeAt(index);
  if (type & AcDbHatch::kPolyline) {
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    hatch.getLoopAt(index, type, vertices, bulges);
    if (IsFullCircle(vertices, bulges)) {
      // A circle kept as two half arcs is one closed edge from its point at angle 0, as a circle's edge runs.
      const AcGePoint2d centre((vertices[0].x + vertices[1].x) / 2, (vertices[0].y + vertices[1].y) / 2);
      // The vertices lie a diameter apart: (5,0) and (5,10) give centre (5,5) and start (5 + 10 /
      // 2, 5) = (10,5).
      const AcGePoint2d start(centre.x + vertices[0].distanceTo(vertices[1]) / 2, centre.y);
      AcGePoint2dArray edge;
      edge.append(start);
      edge.append(start);
      edges.push_back(edge);
      return edges;
    }
    for (int k = 0; k < vertices.length(); ++k) {
      AcGePoint2dArray edge;
      edge.append(vertices[k]);
      // The remainder joins the last vertex to the first: with 4 vertices, k = 3 leads to vertex
      // 0.
      edge.append(vertices[(k + 1) % vertices.length()]);
      edges.push_back(edge);
    }
    return edges;
  }
  AcGeVoidPointerArray curves;
  AcGeIntArray kinds;
  hatch.getLoopAt(index, type, curves, kinds);
  for (int k = 0; k < curves.length(); ++k) {
    // getLoopAt hands over newly made curves, and the caller must delete them; the unique_ptr does
    // so at the end of each pass.
    std::unique_ptr<AcGeCurve2d> curve(static_cast<AcGeCurve2d*>(curves[k]));
    AcGePoint2dArray edge;
    edge.append(curve->startPoint());
    edge.append(curve->endPoint());
    edges.push_back(edge);
  }
  return edges;
}

// Polyline loops go by vertices unless edgesOnly is set. Otherwise one edge whose two ends match
// is enough, and MatchOutlineToLoop then looks at no more than the first two outline points.
bool LoopMatches(const AcDbHatch& hatch, int index, const AcGePoint3dArray& outline, bool edgesOnly) {
  Adesk::Int32 type = hatch.loopTypeAt(index);
  if (!edgesOnly && (type & AcDbHatch::kPolyline)) {
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    hatch.getLoopAt(index, type, vertices, bulges);
    return !vertices.isEmpty() && MatchOutlineToLoop(vertices, outline);
  }
  for (const AcGePoint2dArray& edge : LoopEdges(hatch, index))
    if (MatchOutlineToLoop(edge, outline)) return true;
  return false;
}

// The outline's points, its search window and the rule it is compared by; false for an entity that outlines
// nothing the restore can take.
struct Outline {
  AcGePoint3dArray points;
  AcGePoint3d lowerLeft;
  AcGePoint3d upperRight;
  bool edgesOnly = false;
};

// RemoveLoopHatch answers kNone with a message, passes over kEmpty in silence and searches for
// hatches only on kUsable.
enum class OutlineKind { kNone, kUsable, kEmpty };

OutlineKind ReadOutline(AcDbObjectId id, Outline& outline) {
  if (ArxJudgeClass::Arx_JudgeIsPolyline(id)) {
    AcArray<double> bulges;
    ArxPolyline::Arx_TakeAllPLinePtArr(id, outline.points, bulges);
    ArxPolyline::Arx_getPLinePointOfLBRT(id, outline.lowerLeft, outline.upperRight);
    return OutlineKind::kUsable;
  }
  if (ArxJudgeClass::Arx_JudgeIsAcDbCircle(id)) {
    AcDbObjectPointer<AcDbCircle> circle(id, AcDb::kForRead);
    if (circle.openStatus() != Acad::eOk) return OutlineKind::kNone;
    AcGePoint3d start, end;
    circle->getStartPoint(start);
    circle->getEndPoint(end);
    // A circle starts and ends at the same point, so the outline holds that point twice, just as
    // LoopEdges describes a full circle.
    outline.points.append(start);
    outline.points.append(end);
    outline.edgesOnly = true;
  } else if (ArxJudgeClass::Arx_JudgeIsAcDbText(id)) {
    AcDbObjectPointer<AcDbEntity> text(id, AcDb::kForRead);
    if (text.openStatus() != Acad::eOk) return OutlineKind::kNone;
    text->getStretchPoints(outline.points);
    if (outline.points.isEmpty()) return OutlineKind::kEmpty;
  } else {
    return OutlineKind::kNone;
  }
  ArxEntity::Arx_GetEntityExtent(id, outline.lowerLeft, outline.upperRight);
  return OutlineKind::kUsable;
}

bool RemoveFromHatchesAround(const Outline& outline) {
  AcArray<AcDbObjectId> crossing;
  // The window selection takes UCS points, while the box was measured in world coordinates.
  ArxSelectEntity::Arx_SelectEntOfTwoPoint(ArxTransClass::Arx_WcsToUcsPoint(outline.lowerLeft),
                                           ArxTransClass::Arx_WcsToUcsPoint(outline.upperRight), crossing);
  // RemoveMatchingLoop stands left of the || below so that it runs for every hatch in the window;
  // with the operands swapped, the first success would keep the rest from being searched.
  bool removed = false;
  for (int k = 0; k < crossing.length(); ++k)
    if (ArxJudgeClass::Arx_JudgeIsAcDbHatch(crossing[k]))
      removed = RemoveMatchingLoop(crossing[k], outline.points, outline.edgesOnly) || removed;
  return removed;
}

}  // namespace

bool RemoveMatchingLoop(AcDbObjectId id, const AcGePoint3dArray& outline, bool edgesOnly) {
  if (outline.isEmpty()) return false;
  AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForWrite);
  // A hatch with a single loop has no opening to give up.
  if (hatch.openStatus() != Acad::eOk || hatch->numLoops() < 2) return false;
  for (int i = 0; i < hatch->numLoops(); ++i) {
    // The outer boundary is no opening: taking it away would leave a hatch of its holes.
    if (hatch->loopTypeAt(i) & (AcDbHatch::kExternal | AcDbHatch::kOutermost)) continue;
    if (!LoopMatches(*hatch.object(), i, outline, edgesOnly)) continue;
    // Removal shifts the later loop indexes, which does no harm here because the search ends with
    // this loop.
    hatch->removeLoopAt(i);
    // The pattern lines are computed again so that they run across the former opening.
    hatch->evaluateHatch();
    return true;
  }
  return false;
}

void RemoveLoopHatch() {
  for (;;) {
    ads_name picked;
    ads_point at;
    // Anything but a picked entity, a miss included, ends the command.
    if (acedEntSel(L"\n选择恢复区域:", picked, at) != RTNORM) return;
    AcDbObjectId id;
    acdbGetObjectId(id, picked);
    // ReadOutline appends its points, so each pick needs a fresh Outline.
    Outline outline;
    const OutlineKind kind = ReadOutline(id, outline);
    if (kind == OutlineKind::kNone) {
      acutPrintf(L"\n不能对该对象进行处理!");
      continue;
    }
    // An outline that took no opening away is the user's own drawing and stays.
    if (kind == OutlineKind::kUsable && RemoveFromHatchesAround(outline)) ArxEntity::Arx_EraseEntity(id);
  }
}
