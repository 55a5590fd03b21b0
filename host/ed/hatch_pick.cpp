#include "ed/hatch_pick.h"

#include <cmath>
#include <memory>
#include <vector>

#include "ge/boundary_region.h"
#include "ge/circarc2d.h"
#include "ge/lineseg2d.h"

namespace korvel {

namespace {

AcGePoint2d closestOnPiece(const AcGeBoundary::Piece& piece, const AcGePoint2d& point) {
  if (piece.bulge == 0.0 || piece.start.isEqualTo(piece.end)) return AcGeLineSeg2d(piece.start, piece.end).closestPointTo(point);
  return AcGeCircArc2d(piece.start, piece.end, piece.bulge, true).closestPointTo(point);
}

bool insideFill(const std::vector<std::vector<AcGeBoundary::Piece>>& loops, const AcGePoint2d& point) {
  int enclosing = 0;
  for (const auto& pieces : loops) {
    if (pieces.empty()) continue;
    AcGeBoundary::Loop outline;
    for (const AcGeBoundary::Piece& piece : pieces) {
      outline.vertices.append(piece.start);
      outline.bulges.append(piece.bulge);
    }
    if (AcGeBoundary::contains(outline, point)) ++enclosing;
  }
  return enclosing % 2 == 1;
}

}  // namespace

std::vector<std::vector<AcGeBoundary::Piece>> hatchLoopPieces(const AcDbHatch& hatch, double approxEps) {
  std::vector<std::vector<AcGeBoundary::Piece>> loops;
  for (int i = 0; i < hatch.numLoops(); ++i) {
    std::vector<AcGeBoundary::Piece>& pieces = loops.emplace_back();
    Adesk::Int32 type = 0;
    if (hatch.loopTypeAt(i) & AcDbHatch::kPolyline) {
      AcGePoint2dArray vertices;
      AcGeDoubleArray bulges;
      if (hatch.getLoopAt(i, type, vertices, bulges) == Acad::eOk)
        AcGeBoundary::appendPolylinePieces(vertices, bulges, true, i, pieces);
      continue;
    }
    AcGeVoidPointerArray edges;
    AcGeIntArray edgeTypes;
    if (hatch.getLoopAt(i, type, edges, edgeTypes) != Acad::eOk) continue;
    for (void* edge : edges) {
      std::unique_ptr<AcGeCurve2d> curve(static_cast<AcGeCurve2d*>(edge));
      AcGeBoundary::appendPieces(*curve, approxEps, i, pieces);
    }
  }
  return loops;
}

std::optional<double> hatchPickDistance(const AcDbHatch& hatch, const AcGePoint3d& point, double aperture) {
  AcGePoint3d inPlane = point;
  if (!hatch.normal().isEqualTo(AcGeVector3d::kZAxis)) inPlane.transformBy(AcGeMatrix3d::worldToPlane(hatch.normal()));
  const AcGePoint2d at(inPlane.x, inPlane.y);
  const auto loops = hatchLoopPieces(hatch, aperture > 0 ? aperture / 4 : 1e-3);
  std::optional<double> nearest;
  for (const auto& pieces : loops)
    for (const AcGeBoundary::Piece& piece : pieces) {
      AcGePoint2d on = closestOnPiece(piece, at);
      const double dx = std::fabs(on.x - at.x), dy = std::fabs(on.y - at.y);
      if (dx > aperture || dy > aperture) continue;
      const double d = std::hypot(dx, dy);
      if (!nearest || d < *nearest) nearest = d;
    }
  if (nearest) return nearest;
  if (hatch.isSolidFill() && insideFill(loops, at)) return 0.0;
  return std::nullopt;
}

}  // namespace korvel
