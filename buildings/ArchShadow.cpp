/*
 * Turns a building outline into hatches for its plan area and its cast shadow. FillOneArch offsets
 * the outline by half its line width, hatches the inner contour, and passes the outer one to
 * BuildShadowPieces. That function walks the vertices, marks those that cast, and bounds the
 * shadow with closed polylines between the outline and its shifted copy. Contours and pieces are
 * temporary: they are erased once hatched, and the hatches remain.
 */
#include "buildings/ArchShadow.h"

#include <cwchar>

#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxHatch.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxUCS.h"
#include "buildings/ArchOutlines.h"
#include "buildings/ArchRecord.h"
#include "buildings/CDocData.h"
#include "db/line.h"
#include "db/open.h"

namespace {

constexpr const wchar_t* kFillLayer = L"建筑填充";

AcDbObjectId Emit(std::initializer_list<AcGePoint3d> points, std::initializer_list<double> bulges,
                  AcArray<AcDbObjectId>& pieces) {
  AcArray<AcGePoint3d> p;
  AcArray<double> b;
  for (const AcGePoint3d& q : points) p.append(q);
  for (double v : bulges) b.append(v);
  const AcDbObjectId id = ArxPolyline::Arx_CreateClosePolyine(p, b);
  if (!id.isNull()) pieces.append(id);
  return id;
}

AcDbObjectId EmitArrays(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges, AcArray<AcDbObjectId>& pieces) {
  const AcDbObjectId id = ArxPolyline::Arx_CreateClosePolyine(points, bulges);
  if (!id.isNull()) pieces.append(id);
  return id;
}

// Hatches a boundary in a colour on the fill layer; the hatch's id, null when none was made.
AcDbObjectId Hatch(AcDbObjectId boundary, const AcCmColor& colour) {
  AcDbObjectId hatch;
  if (!ArxHatch::Arx_HatchEntUseColor(boundary, colour, hatch)) return AcDbObjectId::kNull;
  ArxEntity::Arx_ChangeEntLayer(hatch, kFillLayer);
  return hatch;
}

}  // namespace

int IntersectSegmentWithOutline(AcGePoint3d a, AcGePoint3d b, AcDbObjectId outline, AcArray<AcGePoint3d>& points) {
  points.removeAll();
  AcDbLine segment(a, b);
  AcDbObjectPointer<AcDbEntity> check(outline, AcDb::kForRead);
  if (!check) return 0;
  // The open only tests that the outline is accessible; it is closed again before the intersection
  // call, which takes the id.
  check.close();
  ArxEntity::Arx_GetintersectPtOfent(&segment, outline, points, 0);
  return 1;
}

void BuildShadowPieces(AcDbObjectId outline, double length, double direction, AcArray<AcDbObjectId>& pieces) {
  pieces.removeAll();
  AcArray<AcGePoint3d> P;
  AcArray<double> bulge;
  ArxPolyline::Arx_TakeAllPLinePtArr(outline, P, bulge);
  if (P.length() < 4) return;
  while (bulge.length() < P.length()) bulge.append(0.0);
  const AcGeVector3d v = AcGeVector3d(length, 0, 0).rotateBy(direction, AcGeVector3d::kZAxis);
  const auto S = [&v](const AcGePoint3d& p) { return p + v; };
  if (!P.last().isEqualTo(P.first())) {
    P.append(P.first());
    bulge.append(0.0);
  }
  // n counts the repeated closing vertex, so P[n - 1] equals P[0]. The neighbours across the seam
  // are therefore P[n - 2] and P[1].
  const int n = P.length();
  AcArray<int> casts;
  for (int k = 0; k < n; ++k) {
    AcArray<AcGePoint3d> crossings;
    IntersectSegmentWithOutline(P[k], S(P[k]), outline, crossings);
    // A vertex casts when its shifted copy lies outside the outline and the path there meets the
    // outline less than twice; the path starts on the outline, so one touch is normal. For a 10 by
    // 10 square at the origin, length 5 at 45 degrees shifts by about (3.54, 3.54): corner (0,0)
    // lands inside and does not cast, the other three do.
    casts.append(!ArxJudgeClass::Arx_JudgePointInRegion(S(P[k]), outline) && crossings.length() < 2 ? 1 : 0);
  }
  const auto X = [](AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d e, AcGePoint3d& g) {
    return ArxLine::Arx_GetInterOfLineNotBoth(a, b, c, e, g) == 1;
  };
  AcArray<AcGePoint3d> Q;
  AcArray<double> B;
  for (int k = 0; k < n; ++k) {
    if (casts[k]) {
      Q.append(P[k]);
      B.append(bulge[k]);
      if (Q.length() == 2) {
        if (!ArxLine::Arx_JudgeInterOfLineNotBoth(S(Q[0]), S(Q[1]), outline)) {
          // The piece runs along the edge, out to the shadow, back along the shifted edge and
          // home. The shifted edge is travelled backwards, so its bulge changes sign to keep the
          // same arc.
          Emit({Q[0], Q[1], S(Q[1]), S(Q[0])}, {B[0], 0.0, -B[0], 0.0}, pieces);
          Q.removeAll();
          B.removeAll();
          // The end of this edge is also the start of the next one, so it stays in Q.
          Q.append(P[k]);
          B.append(bulge[k]);
        }
      } else if (Q.length() == 1 && k > 0) {
        const AcGePoint3d A = P[k - 1];
        const AcGePoint3d C = k == 1 ? P[n - 2] : P[k - 2];
        AcGePoint3d G;
        // Q was empty before this vertex, so A did not cast. C is the vertex before A; for k = 1
        // that lies across the seam.
        if (X(S(A), S(P[k]), A, C, G)) {
          Emit({P[k], A, G, S(P[k])}, {bulge[k], 0.0, 0.0, 0.0}, pieces);
          Q.removeAll();
          B.removeAll();
          Q.append(P[k]);
          B.append(bulge[k]);
        }
      }
      continue;
    }
    const AcGePoint3d next = k == n - 1 ? P[1] : P[k + 1];
    if (Q.isEmpty()) {
      const bool nextCasts = k == n - 1 ? casts[0] : casts[k + 1];
      if (nextCasts) {
        const AcGePoint3d A = k == 0 ? P[n - 2] : P[k - 1];
        AcGePoint3d G;
        if (X(S(P[k]), S(next), P[k], A, G)) Emit({P[k], next, S(next), G}, {bulge[k], 0.0, 0.0, 0.0}, pieces);
      }
    } else {
      const AcGePoint3d A = P[k - 1];
      AcGePoint3d G;
      if (X(S(A), S(P[k]), P[k], next, G)) {
        // Closes the run at the point G where the shifted edge meets the outline's next edge. With
        // one vertex waiting, the piece is Q[0], P[k], G, S(Q[0]).
        Q.append(P[k]);
        Q.append(G);
        Q.append(S(Q[0]));
        if (B.length() > 1) B[1] = 0.0;
        while (B.length() < Q.length()) B.append(0.0);
        EmitArrays(Q, B, pieces);
      }
    }
    // A vertex that doesn't cast ends the run, whether or not a piece came of it.
    Q.removeAll();
    B.removeAll();
  }
}

void FillOneArch(AcDbObjectId outline, AcArray<AcDbObjectId>& hatches) {
  const CDocData& settings = ArchDocData();
  double a0 = 0.0;
  ArxUCS::Arx_getcCoordinateXangle(a0);
  AcArray<double> starts, ends;
  ArxPolyline::Arx_TakeAllPLineWidthArr(outline, starts, ends);
  // A wide polyline is drawn half its width to either side of its vertices, so d leads from the
  // vertices to the drawn edge; the first start width stands for the whole outline.
  const double d = starts.isEmpty() ? 0.35 : starts[0] / 2;
  if (settings.m_bPlaneFill) {
    const AcDbObjectId inner = OffsetOutlineInside(outline, d);
    const AcDbObjectId hatch = Hatch(inner.isNull() ? outline : inner, settings.m_planeFillColor);
    // The offset contour only served as a boundary. When the offset failed, the building's own
    // outline was hatched, and that must not be erased.
    if (!inner.isNull()) ArxEntity::Arx_EraseEntity(inner);
    if (!hatch.isNull()) hatches.append(hatch);
  }
  if (settings.m_bShadowFill) {
    double height = 0.0;
    GetArchHeight(outline, height);
    double length = settings.m_dShadowRatio * height;
    // A missing or zero height gives length 0 and falls back to 5; a ratio of 0.5 and a height of
    // 20 give 10.
    if (length < 1e-7) length = 5;
    // The direction is entered in degrees relative to the current UCS, so the angle of its x axis
    // is added: 45 degrees in a UCS turned by 30 gives about 0.785 + 0.524 = 1.309.
    const double direction = std::wcstod(settings.m_strShadowDirection.GetString(), nullptr) * 3.1415926 / 180 + a0;
    const AcDbObjectId outer = OffsetOutlineOutside(outline, d);
    AcArray<AcDbObjectId> pieces;
    BuildShadowPieces(outer.isNull() ? outline : outer, length, direction, pieces);
    if (!outer.isNull()) ArxEntity::Arx_EraseEntity(outer);
    // A building that casts nothing gets no (empty) group.
    AcDbObjectId group;
    if (!pieces.isEmpty()) ArxGroup::Arx_CreateGroup(L"*建筑阴影", group);
    for (int i = 0; i < pieces.length(); ++i) {
      const AcDbObjectId hatch = Hatch(pieces[i], settings.m_shadowFillColor);
      if (!hatch.isNull()) {
        ArxGroup::Arx_addEntToGroup(hatch, group);
        hatches.append(hatch);
      }
      // Erased even when hatching failed, so that no helper outline stays in the drawing; the
      // group holds hatches, not pieces.
      ArxEntity::Arx_EraseEntity(pieces[i]);
    }
  }
}
