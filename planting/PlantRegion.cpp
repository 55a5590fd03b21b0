/*
 * Supplies the geometry the plant scatters work with: a disc to spread candidates over, and an
 * obstacle index that judges what falls there. The index takes the boxes of the boundary and inner
 * contours once, at construction, and keeps ids rather than open entities. Later queries use the
 * boxes to pick the contours worth an exact test, so a contour moved afterwards would still be
 * looked up by its old box.
 */
#include "planting/PlantRegion.h"

#include <algorithm>

#include "base/ArxCalculate.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "common/point_tests.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/ellipse.h"
#include "db/hatch.h"
#include "db/open.h"

// Three vertices give the point halfway between the third vertex and the middle of the first side:
// (0,0), (6,0), (3,6) give (3,3). More vertices give the crossing of two lines joining vertices
// about half the list apart: with eight, 0 to 4 and 2 to 6; with four, the diagonals. The result
// lies at height 0.
std::optional<AcGePoint3d> PolygonRegionCentre(const AcGePoint3dArray& p) {
  const int n = p.length();
  if (n < 3) return std::nullopt;
  if (n == 3) {
    const AcGePoint3d m((p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2, 0);
    return AcGePoint3d((p[2].x + m.x) / 2, (p[2].y + m.y) / 2, 0);
  }
  AcGePoint3d centre(0, 0, 0);
  if (!ArxLine::Arx_GetintersectPtOfLine(p[0], p[n / 2], p[n / 4], p[3 * n / 4], centre)) return std::nullopt;
  return AcGePoint3d(centre.x, centre.y, 0);
}

namespace {

std::optional<RegionDisc> PolylineDisc(AcDbObjectId boundary) {
  AcGePoint3dArray vertices;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(boundary, vertices) || vertices.length() < 3) return std::nullopt;
  // Lines that do not meet leave the centre at the origin, which is then moved inside like any outside centre.
  AcGePoint3d centre = PolygonRegionCentre(vertices).value_or(AcGePoint3d(0, 0, 0));
  // A triangle skips this test because its centre lies on a median and so is always inside; with
  // more vertices, a concave outline can put the crossing outside.
  if (vertices.length() > 3 && !ArxJudgeClass::Arx_JudgePointInRegion(centre, boundary))
    ArxCalculate::Arx_GetPointInRegion(boundary, centre);
  double radius = 0;
  // Measured after the centre may have moved, so that the disc reaches the farthest vertex from
  // the final centre.
  for (const AcGePoint3d& v : vertices) radius = std::max(radius, centre.distanceTo(v));
  return RegionDisc{centre, radius};
}

}  // namespace

std::optional<RegionDisc> ReadRegionDisc(AcDbObjectId boundary) {
  if (ArxJudgeClass::Arx_JudgeIsPolyline(boundary)) return PolylineDisc(boundary);
  AcDbEntityPointer entity(boundary, AcDb::kForRead);
  if (!entity) return std::nullopt;
  if (const auto* circle = AcDbCircle::cast(entity.object())) return RegionDisc{circle->center(), circle->radius()};
  if (const auto* ellipse = AcDbEllipse::cast(entity.object()))
    return RegionDisc{ellipse->center(), ellipse->majorAxis().length()};
  return std::nullopt;
}

// Gives nothing when the extents cannot be read or do not form a proper box, so callers must treat
// the entity as having no box.
std::optional<korvel::Box2d> EntityBox(const AcDbEntity& entity) {
  AcDbExtents extents;
  if (entity.getGeomExtents(extents) != Acad::eOk) return std::nullopt;
  const korvel::Box2d box{extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y};
  if (!box.isProper()) return std::nullopt;
  return box;
}

PlantObstacles::PlantObstacles(AcDbObjectId boundary, const AcDbObjectIdArray& inner) : boundary_(boundary) {
  if (AcDbEntityPointer outline(boundary, AcDb::kForRead); outline) boundaryBox_ = EntityBox(*outline);
  for (AcDbObjectId id : inner) {
    AcDbEntityPointer contour(id, AcDb::kForRead);
    if (!contour) continue;
    const std::optional<korvel::Box2d> box = EntityBox(*contour);
    // A contour without a box cannot be indexed and is left out, so it neither claims points nor
    // meets outlines.
    if (!box) continue;
    Obstacle obstacle{id};
    if (AcDbBlockReference::cast(contour.object()))
      obstacle.kind = Obstacle::Kind::BlockReference;
    else if (AcDbHatch::cast(contour.object()))
      obstacle.kind = Obstacle::Kind::Hatch;
    // The tree stores the position the contour is about to take in contours_, so the insert has to
    // come before the push_back.
    contourBoxes_.insert(*box, contours_.size());
    contours_.push_back(obstacle);
  }
  contourBoxes_.pack([](size_t, size_t) {});
}

bool PlantObstacles::Rejects(AcGePoint3d point) const {
  return ClaimedByContour(point) || !ArxJudgeClass::Arx_JudgePointInRegion(point, boundary_);
}

bool PlantObstacles::ClaimedByContour(AcGePoint3d point) const {
  bool claimed = false;
  // A contour can only claim a point within its extents.
  contourBoxes_.query({point.x, point.y, point.x, point.y}, [&](size_t index, const korvel::Box2d&) {
    // The query still visits the remaining boxes after a hit; this skips their exact tests and
    // keeps a later contour from overwriting the result.
    if (claimed) return;
    const Obstacle& contour = contours_[index];
    switch (contour.kind) {
      case Obstacle::Kind::BlockReference: claimed = IsPointInBlockRefExtents(point, contour.id) != 0; break;
      case Obstacle::Kind::Hatch: claimed = IsPointInHatch(point, contour.id) != 0; break;
      case Obstacle::Kind::Other: claimed = ArxJudgeClass::Arx_JudgePointInRegion(point, contour.id) != 0; break;
    }
  });
  return claimed;
}

// Only crossings of the curves count: an entity lying wholly inside the obstacle without touching
// it gives no points and does not meet it. Such a case is left to the point tests.
bool PlantObstacles::Meets(const Obstacle& obstacle, const AcDbEntity& entity) const {
  AcDbEntityPointer other(obstacle.id, AcDb::kForRead);
  if (!other) return false;
  AcGePoint3dArray points;
  entity.intersectWith(other.object(), AcDb::kOnBothOperands, points);
  return !points.isEmpty();
}

bool PlantObstacles::OutlineMeets(const AcDbEntity& entity, const korvel::Box2d& box) const {
  // Meets reads only the id, so the boundary can be passed as an obstacle without setting its
  // kind.
  if (boundaryBox_ && boundaryBox_->meets(box) && Meets(Obstacle{boundary_}, entity)) return true;
  bool meets = false;
  contourBoxes_.query(box, [&](size_t index, const korvel::Box2d&) {
    if (!meets) meets = Meets(contours_[index], entity);
  });
  return meets;
}
