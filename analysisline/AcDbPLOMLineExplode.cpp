// Explode: the outline of every piece as a lightweight polyline as wide as
// the border, in the outline colour, on the line's layer. No fills and no
// shadows. Unlike the display, a segment after a joint takes the bulge the
// joint gives (the merged arc after a continued arc, straight after a
// corner), and the remainder before a corner starts with a gap.
#include "analysisline/AcDbPLOMLine.h"
#include "analysisline/band_math.h"
#include "base/PathLists.h"
#include "db/polyline.h"

using namespace plomline;

AcDbEntity* AcDbPLOMLine::outlinePolyline(const Outline& outline, int vertexCount, bool closed) const {
  const double width = entityWidth_ * lineWidth_;
  auto* polyline = new AcDbPolyline();
  for (int i = 0; i < vertexCount; ++i)
    polyline->addVertexAt(static_cast<unsigned>(i), outline[static_cast<size_t>(i)], 0.0, width, width);
  polyline->setClosed(closed);
  polyline->setColor(outlineColor_);
  polyline->setLayer(layerId());
  return polyline;
}

void AcDbPLOMLine::explodePiece(AcDbVoidPtrArray& pieces, const AcGePoint2d& anchor, double angle,
                                double length) const {
  pieces.append(outlinePolyline(pieceRectangle(anchor, angle, entityWidth_, length), 4, true));
}

void AcDbPLOMLine::explodeDashedSegment(AcDbVoidPtrArray& pieces, const AcGePoint2d& a, const AcGePoint2d& b,
                                        double bulge) const {
  for (const DashPiece& piece : dashPieces(entityWidth_ * gap_, a, b, bulge))
    explodePiece(pieces, piece.anchor, piece.angle, piece.length);
}

void AcDbPLOMLine::explodeJoint(AcDbVoidPtrArray& pieces, const AcGePoint2d& a, const AcGePoint2d& b,
                                const AcGePoint2d& n, double bi, double bo, AcGePoint2d& runEnd,
                                AcGePoint2d& nextStart, double& nextBulge) const {
  const JointCut cut = cutJoint(a, b, n, bi, bo);
  runEnd = cut.runEnd;
  nextStart = cut.nextStart;
  nextBulge = cut.nextBulge;
  if (!cut.corner) return;
  explodeDashedSegment(pieces, cut.runEnd, cut.cornerRunEnd, bi);
  pieces.append(outlinePolyline(cut.outline, 4, false));
}

void AcDbPLOMLine::explodeArrows(AcDbVoidPtrArray& pieces) const {
  for (const ArrowPlace& place : arrowPlaces())
    pieces.append(outlinePolyline(arrowOutline(place.anchor, place.angle, entityWidth_), 8, false));
}

Acad::ErrorStatus AcDbPLOMLine::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  const int n = vertices_.length();
  if (n < 2 || !(entityWidth_ > 0.0)) return Acad::eOk;
  if (arrowShow_ == 1) explodeArrows(entities);
  if (!canLayPieces()) return Acad::eOk;
  AcGeDoubleArray bulges;
  for (int i = 0; i < n; ++i) bulges.append(ArxPath::bulgeAt(bulges_, i));
  AcGePoint2d a = Flat(vertices_[0]);
  for (int i = 1; i < n; ++i) {
    const AcGePoint2d b = Flat(vertices_[i]);
    if (i == n - 1) {
      explodeDashedSegment(entities, a, b, bulges[i - 1]);
      break;
    }
    AcGePoint2d runEnd, nextStart;
    double nextBulge = 0.0;
    explodeJoint(entities, a, b, Flat(vertices_[i + 1]), bulges[i - 1], bulges[i], runEnd, nextStart, nextBulge);
    explodeDashedSegment(entities, a, runEnd, bulges[i - 1]);
    a = nextStart;
    if (nextBulge != bulges[i]) bulges[i] = nextBulge;
  }
  return Acad::eOk;
}
