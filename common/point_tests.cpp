#include "common/point_tests.h"

#include <algorithm>
#include <memory>

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "db/blockref.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ge/curve2d.h"

namespace {

// Curved edges of a hatch loop are followed through this many chords.
constexpr int kChordsPerEdge = 64;

bool strictlyInside(const AcGePoint3d& point, const AcDbExtents& extents) {
  const AcGePoint3d a = extents.minPoint(), b = extents.maxPoint();
  return std::min(a.x, b.x) < point.x && point.x < std::max(a.x, b.x) && std::min(a.y, b.y) < point.y &&
         point.y < std::max(a.y, b.y);
}

// The outline of an edge loop as straight segments: lines as they are, other edges through chords.
void edgeOutline(const AcGeVoidPointerArray& edges, AcArray<AcGePoint3d>& points) {
  for (int i = 0; i < edges.length(); ++i) {
    const auto* curve = static_cast<const AcGeCurve2d*>(edges[i]);
    const AcGeInterval range = curve->interval();
    const int chords = curve->isKindOf(AcGe::kLineSeg2d) ? 1 : kChordsPerEdge;
    for (int k = 0; k < chords; ++k) {
      const double t = range.lowerBound() + (range.upperBound() - range.lowerBound()) * k / chords;
      const AcGePoint2d p = curve->evalPoint(t);
      points.append(AcGePoint3d(p.x, p.y, 0.0));
    }
  }
}

// The loop as points at z = 0 with their bulges; false when it cannot be read.
bool loopOutline(const AcDbHatch& hatch, int index, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  Adesk::Int32 type = 0;
  if (hatch.loopTypeAt(index) & AcDbHatch::kPolyline) {
    AcGePoint2dArray vertices;
    if (hatch.getLoopAt(index, type, vertices, bulges) != Acad::eOk) return false;
    for (int k = 0; k < vertices.length(); ++k) points.append(AcGePoint3d(vertices[k].x, vertices[k].y, 0.0));
    return true;
  }
  AcGeVoidPointerArray edges;
  AcGeIntArray edgeTypes;
  if (hatch.getLoopAt(index, type, edges, edgeTypes) != Acad::eOk) return false;
  edgeOutline(edges, points);
  for (int i = 0; i < edges.length(); ++i) delete static_cast<AcGeCurve2d*>(edges[i]);
  bulges.setLogicalLength(points.length());
  for (int k = 0; k < bulges.length(); ++k) bulges[k] = 0.0;
  return true;
}

// Tests the point against the closed outline drawn as a temporary polyline, erased again.
bool insideOutline(const AcGePoint3d& point, const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges) {
  if (points.length() < 2) return false;
  const AcDbObjectId outline = ArxPolyline::Arx_CreateClosePolyine(points, bulges);
  if (outline.isNull()) return false;
  const bool inside = ArxJudgeClass::Arx_JudgePointInRegion(point, outline) == 1;
  ArxEntity::Arx_EraseEntity(outline);
  return inside;
}

}  // namespace

int IsPointInBlockRefExtents(AcGePoint3d point, AcDbObjectId reference) {
  AcDbExtents extents;
  {
    AcDbObjectPointer<AcDbBlockReference> insert(reference, AcDb::kForRead);
    if (!insert || insert->getGeomExtents(extents) != Acad::eOk) return 0;
  }
  return strictlyInside(point, extents) ? 1 : 0;
}

int IsPointInHatch(AcGePoint3d point, AcDbObjectId hatchId) {
  std::vector<std::pair<AcArray<AcGePoint3d>, AcArray<double>>> outlines;
  {
    AcDbObjectPointer<AcDbHatch> hatch(hatchId, AcDb::kForRead);
    if (!hatch) return 0;
    for (int i = 0; i < hatch->numLoops(); ++i) {
      outlines.emplace_back();
      if (!loopOutline(*hatch.object(), i, outlines.back().first, outlines.back().second)) outlines.pop_back();
    }
  }
  for (const auto& [points, bulges] : outlines)
    if (insideOutline(point, points, bulges)) return 1;
  return 0;
}
