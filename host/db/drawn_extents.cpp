/*
 * Each primitive an entity draws is turned into points or a box and added to one running extents,
 * which only grows. Curves are measured through the geometry library's arcs, so that a bulge
 * beyond the end points counts, and text through the host's text metric. A primitive that fails
 * its checks adds nothing and returns false.
 */
#include "db/drawn_extents.h"

#include <cmath>

#include "db/entity.h"
#include "db/textmetric.h"
#include "ge/bulge.h"
#include "ge/circarc3d.h"

namespace korvel {

namespace {
// An invalid box becomes an empty one, so that its corner points are not taken for measured ones.
AcDbExtents boxOf(const AcGeExtents3d& box) {
  return box.isValid() ? AcDbExtents(box.minPoint(), box.maxPoint()) : AcDbExtents();
}
}  // namespace

bool DrawnExtents::addPoints(Adesk::UInt32 count, const AcGePoint3d* points) {
  if (!points) return false;
  for (Adesk::UInt32 i = 0; i < count; ++i) extents_.addPoint(points[i]);
  return count > 0;
}

bool DrawnExtents::polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d*, Adesk::IntPtr) {
  return addPoints(count, points);
}

bool DrawnExtents::polygon(Adesk::UInt32 count, const AcGePoint3d* points) { return addPoints(count, points); }

bool DrawnExtents::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) {
  // Written as a negated comparison so that a NaN radius is turned away too, which radius <= 0.0
  // would let through.
  if (!(radius > 0.0) || normal.isZeroLength()) return false;
  extents_.addExt(boxOf(AcGeCircArc3d(center, normal.normal(), radius).boundBlock()));
  return true;
}

bool DrawnExtents::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                               const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType) {
  if (!(radius > 0.0) || normal.isZeroLength() || startVector.isZeroLength()) return false;
  // Angles count from startVector, and fmin and fmax put the lower one first: a sweep of -1.5 runs
  // from -1.5 to 0, one of 1.5 from 0 to 1.5.
  const AcGeCircArc3d arc(center, normal.normal(), startVector.normal(), radius, std::fmin(sweepAngle, 0.0),
                          std::fmax(sweepAngle, 0.0));
  extents_.addExt(boxOf(arc.boundBlock()));
  // A sector's straight sides meet at the centre, which may lie outside the box of the arc itself.
  if (arcType == kAcGiArcSector) extents_.addPoint(center);
  return true;
}

// Each segment's arc lies in the plane of its ends' height, as the outline draws it.
bool DrawnExtents::bulgePolyline(Adesk::UInt32 count, const AcGePoint3d* points, const double* bulges, const double*,
                                 const double*, bool closed) {
  if (count < 2 || !points) return false;
  // A closed outline has one more segment, from the last point back to the first: with 4 points, i
  // = 3 joins point 3 to point (3 + 1) % 4 = 0.
  const Adesk::UInt32 segments = closed ? count : count - 1;
  for (Adesk::UInt32 i = 0; i < segments; ++i) {
    const AcGePoint3d& from = points[i];
    const AcGePoint3d& to = points[(i + 1) % count];
    const AcGeExtents2d plan =
        AcGeBulge::extents({from.x, from.y}, {to.x, to.y}, bulges ? bulges[i] : 0.0);
    // The plan box has no height, so its low corner takes the lower end's z and its high corner
    // the higher end's, which covers both ends.
    extents_.addPoint({plan.minPoint().x, plan.minPoint().y, std::fmin(from.z, to.z)});
    extents_.addPoint({plan.maxPoint().x, plan.maxPoint().y, std::fmax(from.z, to.z)});
  }
  return true;
}

// The box of the text's line: as wide as the metric advances it, as high as
// its height, up from its direction in its plane.
bool DrawnExtents::text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        double height, double widthFactor, double, const ACHAR* text) {
  if (!text || !*text || !(height > 0.0) || direction.isZeroLength()) return false;
  const AcGeVector3d along = direction.normal();
  // With normal (0, 0, 1) and direction (1, 0, 0) this gives (0, 1, 0), so the text rises along y.
  // A normal parallel to the direction gives no up, and the text is refused.
  const AcGeVector3d up = normal.crossProduct(along);
  if (up.isZeroLength()) return false;
  const AcGeVector3d x = along * acdbTextWidth(text, height, widthFactor > 0.0 ? widthFactor : 1.0);
  const AcGeVector3d y = up.normal() * height;
  for (const AcGePoint3d& corner : {position, position + x, position + x + y, position + y})
    extents_.addPoint(corner);
  return true;
}

bool DrawnExtents::draw(AcDbEntity& entity) {
  AcDbExtents box;
  // An entity without extents adds nothing but still counts as drawn.
  if (entity.getGeomExtents(box) == Acad::eOk) extents_.addExt(box);
  return true;
}

}  // namespace korvel
