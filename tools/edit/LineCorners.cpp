/*
 * Trims or stretches two pieces to a corner and joins them with a chamfer line or a fillet arc.
 * Each public function has readCorner fill two CornerPiece records and find the crossing, then
 * chamfer or fillet works out the new points, and writeCorner alone changes the drawing. Geometry
 * is done in the current UCS; points go back to WCS only as they are written. A failure while
 * reading or computing ends the command before anything is opened for write.
 */
#include "tools/edit/LineCorners.h"

#include <memory>

#include "base/ArxEntity.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "db/arc.h"
#include "db/line.h"
#include "db/open.h"
#include "tools/edit/CornerGeometry.h"
#include "tools/edit/CornerPieces.h"

namespace {

// One piece of a corner, in the current UCS: the point it keeps, and for a polyline segment the vertex that
// moves to the new point.
struct CornerPiece {
  AcDbObjectId id;
  bool isLine = true;
  AcGePoint3d start;
  AcGePoint3d end;
  AcGePoint3d nearPoint;
  AcGePoint3d kept;
  int startIndex = -1;
  int endIndex = -1;
  // Stays -1 for a line; for a segment, keepSide sets it to one of the two indices above, and
  // bringToPoint relies on that.
  int moved = -1;
};

bool readLine(AcDbObjectId id, AcGePoint3d pick, CornerPiece& piece) {
  AcGePoint3d start, end, nearPoint;
  if (!ArxLine::Arx_GetLineSEPoint(id, start, end) || !NearPointOfPick(id, pick, nearPoint)) return false;
  // The record is reset only once both reads have succeeded, so a failed read leaves the caller's
  // piece as it was.
  piece = CornerPiece();
  piece.id = id;
  piece.start = ToUcs(start);
  piece.end = ToUcs(end);
  piece.nearPoint = ToUcs(nearPoint);
  return true;
}

bool readSegment(AcDbObjectId id, AcGePoint3d pick, CornerPiece& piece) {
  PickedSegment segment;
  if (!PickSegment(id, pick, segment)) return false;
  piece = CornerPiece();
  piece.id = id;
  piece.isLine = false;
  piece.start = ToUcs(segment.start());
  piece.end = ToUcs(segment.end());
  piece.nearPoint = ToUcs(segment.nearPoint);
  // Both vertex indices are kept because which one moves is unknown until the corner has been
  // found.
  piece.startIndex = segment.startIndex();
  piece.endIndex = segment.endIndex();
  return true;
}

// The kept end of a line, or the kept and the moved vertex of a segment, at the corner.
void keepSide(const AcGePoint3d& corner, CornerPiece& piece, double sameRay) {
  if (piece.isLine) {
    piece.kept = KeptLineEnd(corner, piece.start, piece.end, piece.nearPoint, sameRay);
    return;
  }
  // The vertex that is not kept is the one that moves: keeping the start moves endIndex, keeping
  // the end moves startIndex. sameRay plays no part for segments.
  const bool startKept = IsSegmentStartKeptByPick(corner, piece.start, piece.end, piece.nearPoint);
  piece.kept = startKept ? piece.start : piece.end;
  piece.moved = startKept ? piece.endIndex : piece.startIndex;
}

// Reads the two pieces (the first a line, the second a line or a polyline segment) and their corner.
bool readCorner(AcDbObjectId line, AcGePoint3d linePick, AcDbObjectId other, AcGePoint3d otherPick, bool otherIsLine,
                CornerPiece& first, CornerPiece& second, AcGePoint3d& corner, double firstSameRay) {
  if (!readLine(line, linePick, first)) return false;
  if (!(otherIsLine ? readLine(other, otherPick, second) : readSegment(other, otherPick, second))) return false;
  // The crossing needs the ends of both pieces, and keepSide needs the crossing, so this order is
  // fixed. Parallel carriers stop here.
  if (!CrossingOfLines(first.start, first.end, second.start, second.end, corner)) return false;
  keepSide(corner, first, firstSameRay);
  keepSide(corner, second, 1e-7);
  return true;
}

void bringToPoint(AcDbEntity* entity, const CornerPiece& piece, const AcGePoint3d& point) {
  if (piece.isLine) {
    auto* line = AcDbLine::cast(entity);
    // The start always becomes the corner side, so a line can change direction: (0,0) to (10,0),
    // cut by 2 at a corner on (10,0), becomes (8,0) to (0,0).
    line->setStartPoint(ToWcs(point));
    line->setEndPoint(ToWcs(piece.kept));
    return;
  }
  ArxPolyline::Arx_SetAllPLPoint(entity, piece.moved, ToWcs(point));
}

// Brings both pieces to their new points and adds the joint (a chamfer line or a fillet arc, null for none)
// with the first piece's properties. Nothing is written unless both pieces open for write.
void writeCorner(const CornerPiece& first, const AcGePoint3d& q1, const CornerPiece& second, const AcGePoint3d& q2,
                 std::unique_ptr<AcDbEntity> joint) {
  AcDbObjectPointer<AcDbEntity> one(first.id, AcDb::kForWrite);
  AcDbObjectPointer<AcDbEntity> two(second.id, AcDb::kForWrite);
  // Both opens are tested before the first change, so one piece is never altered without the other
  // being writable.
  if (!one || !two) return;
  bringToPoint(one.object(), first, q1);
  if (joint) {
    joint->setPropertiesFrom(one.object());
    // Ownership leaves the smart pointer here: an added entity belongs to the database and is only
    // closed, while one that was refused is still ours to delete.
    AcDbEntity* added = joint.release();
    if (ArxEntity::Arx_addToModelSpace(added) == Acad::eOk) {
      added->close();
    } else {
      delete added;
    }
  }
  bringToPoint(two.object(), second, q2);
}

void chamfer(const CornerPiece& first, double distance1, const CornerPiece& second, double distance2,
             const AcGePoint3d& corner) {
  const AcGePoint3d q1 = PointAlong(corner, first.kept, distance1);
  const AcGePoint3d q2 = PointAlong(corner, second.kept, distance2);
  std::unique_ptr<AcDbEntity> joint;
  // With both distances 0 the two points coincide at the corner, and the pieces meet there without
  // a zero-length line. Distances 2 and 3 along the axes from (0,0) give a line from (2,0) to
  // (0,3).
  if (!q1.isEqualTo(q2)) joint = std::make_unique<AcDbLine>(ToWcs(q1), ToWcs(q2));
  writeCorner(first, q1, second, q2, std::move(joint));
}

void fillet(const CornerPiece& first, const CornerPiece& second, double radius, const AcGePoint3d& corner) {
  FilletArc arc;
  // A radius that does not fit returns before writeCorner, leaving both pieces untouched.
  if (!FilletInCorner(corner, first.kept, second.kept, radius, arc)) return;
  std::unique_ptr<AcDbEntity> joint;
  // For radius 0 the joint stays null, and writeCorner then only moves the pieces to the tangent
  // points.
  if (arc.radius > 0.0) joint.reset(NewFilletArc(arc, corner));
  writeCorner(first, arc.tangent1, second, arc.tangent2, std::move(joint));
}

}  // namespace

void ChamferLines(AcDbObjectId line1, AcGePoint3d pick1, double distance1, AcDbObjectId line2, AcGePoint3d pick2,
                  double distance2) {
  CornerPiece first, second;
  AcGePoint3d corner;
  if (readCorner(line1, pick1, line2, pick2, true, first, second, corner, 1e-7))
    chamfer(first, distance1, second, distance2, corner);
}

void ChamferLineAndPolyline(AcDbObjectId line, AcGePoint3d linePick, double lineDistance, AcDbObjectId polyline,
                            AcGePoint3d polylinePick, double polylineDistance) {
  CornerPiece first, second;
  AcGePoint3d corner;
  if (readCorner(line, linePick, polyline, polylinePick, false, first, second, corner, 1e-7))
    chamfer(first, lineDistance, second, polylineDistance, corner);
}

void FilletLines(AcDbObjectId line1, AcGePoint3d pick1, AcDbObjectId line2, AcGePoint3d pick2, double radius) {
  CornerPiece first, second;
  AcGePoint3d corner;
  // The 1e-8 applies to the first line only; readCorner uses its fixed 1e-7 for the second.
  if (readCorner(line1, pick1, line2, pick2, true, first, second, corner, 1e-8)) fillet(first, second, radius, corner);
}

void FilletLineAndPolyline(AcDbObjectId line, AcGePoint3d linePick, AcDbObjectId polyline, AcGePoint3d polylinePick,
                           double radius) {
  CornerPiece first, second;
  AcGePoint3d corner;
  if (readCorner(line, linePick, polyline, polylinePick, false, first, second, corner, 1e-7))
    fillet(first, second, radius, corner);
}
