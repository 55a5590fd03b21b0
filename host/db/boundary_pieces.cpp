/*
 * Turns entities and hatch loops into flat pieces, each a start point with a bulge, and joins
 * pieces into outlines. Lightweight polylines parallel to world XY pass their vertices and bulges
 * on directly; other curves are projected onto the XY plane and cut within a deviation that
 * follows their size. acdbBoundaryOutline gathers the pieces of several objects before it looks
 * for the one outline they form.
 */
#include "db/boundary_pieces.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "db/hatch.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/ray.h"
#include "db/xline.h"
#include "ge/bulge.h"
#include "ge/curve3d.h"
#include "ge/plane.h"

namespace {

// Chords stay within this share of the curve's size.
constexpr double kChordDeviation = 1e-4;

// A box of 30 by 40 has a diagonal of 50 and so allows 0.005, unless the tolerance for the box is
// larger. An invalid box counts as size 0 and gets the tolerance alone.
double chordDeviation(const AcGeExtents2d& box) {
  double size = !box.isValid() ? 0.0 : box.minPoint().distanceTo(box.maxPoint());
  return std::max(size * kChordDeviation, AcGeBoundary::toleranceFor(box));
}

// False, with nothing appended, for a tilted polyline or one of fewer than two vertices; the
// caller then tries it as a general curve.
bool polylinePieces(const AcDbPolyline& pline, int source, std::vector<AcGeBoundary::Piece>& pieces) {
  if (!pline.normal().isParallelTo(AcGeVector3d::kZAxis)) return false;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  for (unsigned int i = 0; i < pline.numVerts(); ++i) {
    AcGePoint3d p;
    double bulge = 0.0;
    pline.getPointAt(i, p);
    pline.getBulgeAt(i, bulge);
    vertices.append(AcGePoint2d(p.x, p.y));
    // Seen from below, an arc turns the other way.
    bulges.append(pline.normal().z < 0 ? -bulge : bulge);
  }
  if (vertices.length() < 2) return false;
  AcGeBoundary::appendPolylinePieces(vertices, bulges, pline.isClosed(), source, pieces);
  return true;
}

}  // namespace

bool acdbBoundaryPieces(const AcDbEntity* entity, int source, std::vector<AcGeBoundary::Piece>& pieces) {
  if (const AcDbPolyline* pline = AcDbPolyline::cast(entity))
    if (polylinePieces(*pline, source, pieces)) return true;
  const auto* curve = dynamic_cast<const AcDbGeCurveEntity*>(entity);
  // Rays and xlines are curves too, but they run on without end and cannot close a boundary.
  if (!curve || AcDbRay::cast(entity) || AcDbXline::cast(entity)) return false;
  std::unique_ptr<AcGeCurve3d> geometry = curve->geCurve();
  if (!geometry) return false;
  std::unique_ptr<AcGeCurve2d> flat(geometry->toCurve2d(AcGePlane::kXYPlane));
  if (!flat) return false;
  // The list may already hold other entities' pieces, so success is judged by whether it grew.
  size_t before = pieces.size();
  AcGeBoundary::appendPieces(*flat, chordDeviation(flat->boundBlock()), source, pieces);
  return pieces.size() > before;
}

std::vector<AcGeBoundary::Loop> acdbHatchOutlines(const AcDbHatch& hatch, double deviation) {
  std::vector<AcGeBoundary::Loop> loops;
  for (int i = 0; i < hatch.numLoops(); ++i) {
    AcGeBoundary::Loop loop;
    Adesk::Int32 type = 0;
    if (hatch.loopTypeAt(i) & AcDbHatch::kPolyline) {
      hatch.getLoopAt(i, type, loop.vertices, loop.bulges);
    } else {
      AcGeVoidPointerArray edges;
      AcGeIntArray edgeTypes;
      hatch.getLoopAt(i, type, edges, edgeTypes);
      std::vector<AcGeBoundary::Piece> pieces;
      for (void* edge : edges) {
        const auto* c = static_cast<const AcGeCurve2d*>(edge);
        AcGeBoundary::appendPieces(*c, deviation > 0.0 ? deviation : chordDeviation(c->boundBlock()), -1, pieces);
        // The edges come as plain pointers that this loop has to free, each once its pieces are
        // taken.
        delete c;
      }
      // Only the start of each piece is kept, because its end is the start of the next and the
      // last one closes on the first: a square of four lines gives four vertices and four zero
      // bulges.
      for (const AcGeBoundary::Piece& piece : pieces) {
        loop.vertices.append(piece.start);
        loop.bulges.append(piece.bulge);
      }
    }
    if (loop.vertices.length() >= 2) loop.area = AcGeBulge::area(loop.vertices, loop.bulges, true);
    // A loop without enough vertices is added all the same, so that index i here remains loop i of
    // the hatch.
    loops.push_back(std::move(loop));
  }
  return loops;
}

// The results are written only on success. One object that cannot be opened or gives no pieces
// ends the whole call, and two separate circles give eAmbiguousInput.
Acad::ErrorStatus acdbBoundaryOutline(const AcDbObjectIdArray& ids, AcGePoint2dArray& vertices,
                                      AcGeDoubleArray& bulges) {
  std::vector<AcGeBoundary::Piece> pieces;
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) return entity.openStatus();
    if (!acdbBoundaryPieces(entity.object(), 0, pieces)) return Acad::eNotApplicable;
  }
  std::vector<AcGeBoundary::Loop> outlines = AcGeBoundary::outlines(pieces, AcGeBoundary::toleranceFor(pieces));
  if (outlines.empty()) return Acad::eInvalidInput;
  if (outlines.size() > 1) return Acad::eAmbiguousInput;
  vertices = outlines[0].vertices;
  bulges = outlines[0].bulges;
  return Acad::eOk;
}
