/*
 * Adds treads across the path to the two edges that the base class handles. getTreads takes each
 * segment, shortens it at the corners with trimSegment and fills it with flights of treads through
 * layTreads. Drawing and explode both use getTreads, so they show the same treads. The treads are
 * not stored or filed: they follow from the vertices and the dimensions, and the two filing
 * methods must keep the same order of items.
 */
#include "paths/AcDbStepRoad.h"

#include <algorithm>

#include "base/ArxLine.h"
#include "db/line.h"
#include "ge/vector2d.h"
#include "db/world_draw.h"
#include "ed/piece_count.h"
#include "paths/path_class.h"
#include "paths/path_outline.h"

PATH_ENTITY_DEFINE_MEMBERS(AcDbStepRoad)

namespace {

constexpr double kQuarterTurn = 1.5707963;

// Where the line through `k` square to the segment meets the segment's line.
bool project(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& k, AcGePoint3d& foot) {
  // Turning the segment's direction gives a second point for the perpendicular through k. For a =
  // (0, 0), b = (10, 0) and k = (4, 3) that point is (4, 13), and the foot is (4, 0).
  AcGeVector2d v(b.x - a.x, b.y - a.y);
  v.rotateBy(kQuarterTurn);
  return ArxLine::Arx_GetintersectPtOfLine(a, b, k, AcGePoint3d(k.x + v.x, k.y + v.y, k.z), foot) != 0;
}

// Of the projections of the two corner points, the one nearer `to`; false
// when either projection fails.
bool nearerFoot(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& k1, const AcGePoint3d& k2,
                const AcGePoint3d& to, AcGePoint3d& foot) {
  AcGePoint3d f1, f2;
  if (!project(a, b, k1, f1) || !project(a, b, k2, f2)) return false;
  foot = f1.distanceTo(to) <= f2.distanceTo(to) ? f1 : f2;
  return true;
}

}  // namespace

AcDbStepRoad::AcDbStepRoad() : AcDbPathEntity(7, 35) {}

double AcDbStepRoad::roadWidth() const {
  assertReadEnabled();
  return roadWidth_;
}

double AcDbStepRoad::treadWidth() const {
  assertReadEnabled();
  return treadWidth_;
}

int AcDbStepRoad::treadCount() const {
  assertReadEnabled();
  return treadCount_;
}

double AcDbStepRoad::landingWidth() const {
  assertReadEnabled();
  return landingWidth_;
}

Acad::ErrorStatus AcDbStepRoad::setRoadWidth(double width) {
  assertWriteEnabled();
  roadWidth_ = width;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbStepRoad::setTreadWidth(double width) {
  assertWriteEnabled();
  treadWidth_ = width;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbStepRoad::setTreadCount(int count) {
  assertWriteEnabled();
  treadCount_ = count;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbStepRoad::setLandingWidth(double width) {
  assertWriteEnabled();
  landingWidth_ = width;
  return Acad::eOk;
}

void AcDbStepRoad::getOutline(AcGePoint3dArray& left, AcGePoint3dArray& right) const {
  assertReadEnabled();
  BuildSideLines(vertices_, kPathCentre, roadWidth_, left, right);
}

void AcDbStepRoad::getTreads(AcGePoint3dArray& lefts, AcGePoint3dArray& rights) const {
  assertReadEnabled();
  lefts.removeAll();
  rights.removeAll();
  AcGePoint3dArray left, right;
  getOutline(left, right);
  // The ends are copies, so trimming leaves the vertices alone. Each segment starts its flights
  // afresh, and only the first one begins with a landing.
  for (int i = 0; i + 1 < vertices_.length(); ++i) {
    AcGePoint3d a = vertices_[i], b = vertices_[i + 1];
    trimSegment(left, right, a, b, i);
    AcGePoint3dArray l, r;
    layTreads(a, b, i == 0 ? landingWidth_ : 0.0, l, r);
    lefts.append(l);
    rights.append(r);
  }
}

// Moves the ends of a segment in to where the inner side of a corner begins, so that treads of
// neighbouring segments do not cross there. If the edge points at the corner (10, 0) are (9, 1)
// and (11, -1), a segment from (0, 0) has feet at x = 9 and x = 11, and its end moves to the
// nearer, x = 9. The free ends of the path stay put, and a path of one segment has no corner to
// trim.
void AcDbStepRoad::trimSegment(AcGePoint3dArray left, AcGePoint3dArray right, AcGePoint3d& start,
                               AcGePoint3d& end, int index) {
  const int m = left.length();
  if (m <= 2 || right.length() != m || index < 0 || index > m - 2) return;
  AcGePoint3d foot;
  const bool last = index == m - 2;
  // A foot is taken only if it brings the start closer to the end, so a corner does not lengthen
  // the segment this way.
  if (index > 0 && nearerFoot(start, end, left[index], right[index], end, foot) &&
      foot.distanceTo(end) < start.distanceTo(end))
    start = foot;
  if (!last && nearerFoot(start, end, left[index + 1], right[index + 1], start, foot) &&
      foot.distanceTo(start) < end.distanceTo(start))
    end = foot;
}

void AcDbStepRoad::layTreads(const AcGePoint3d& start, const AcGePoint3d& end, double offset,
                             AcGePoint3dArray& lefts, AcGePoint3dArray& rights) const {
  lefts.removeAll();
  rights.removeAll();
  // Values that make no progress along the segment lay nothing, rather than loop for ever.
  if (treadCount_ <= 0 || treadCount_ * treadWidth_ + landingWidth_ <= 0.0) return;
  const double length = start.distanceTo(end);
  // The corner feet come from turns by the decimal 1.5707963, which puts
  // them up to about 3e-8 of the segment's length off: a tread that far past
  // the end still falls on it.
  const double reach = length + 1e-6 * std::max(1.0, length);
  AcGeVector2d u(end.x - start.x, end.y - start.y);
  u.normalize();
  AcGeVector2d toLeft = u * (roadWidth_ / 2);
  toLeft.rotateBy(kQuarterTurn);
  AcGeVector2d toRight = toLeft;
  toRight.rotateBy(3.1415926);
  // The line is laid at the far side of each tread, and the landing follows the last one. With 3
  // treads of 0.3, a landing of 1.2, length 3 and offset 0, lines fall at 0.3, 0.6 and 0.9; x
  // becomes 2.1, and the next flight gives 2.4, 2.7 and 3.0.
  double x = offset;
  while (x < length) {
    double r = x;
    for (int k = 0; k < treadCount_; ++k) {
      r += treadWidth_;
      // The cap counts the treads of this segment alone, as both lists were emptied on entry. It
      // bounds the work when the tread is tiny compared with the length.
      if (r > reach || lefts.length() >= kKorvelMostPieces) return;
      const AcGePoint3d p(start.x + u.x * r, start.y + u.y * r, 0.0);
      lefts.append(AcGePoint3d(p.x + toLeft.x, p.y + toLeft.y, 0.0));
      rights.append(AcGePoint3d(p.x + toRight.x, p.y + toRight.y, 0.0));
    }
    x = r + landingWidth_;
  }
}

bool AcDbStepRoad::subWorldDraw(AcGiWorldDraw* wd) {
  // The base call sets the colour, which the treads share, and the lineweight of the edges, so the
  // treads' own lineweight has to be set after it.
  AcDbPathEntity::subWorldDraw(wd);
  wd->subEntityTraits().setLineWeight(static_cast<AcDb::LineWeight>(treadLineWeight_));
  AcGePoint3dArray lefts, rights;
  getTreads(lefts, rights);
  for (int k = 0; k < lefts.length(); ++k) {
    const AcGePoint3d tread[2] = {lefts[k], rights[k]};
    wd->geometry().polyline(2, tread);
  }
  return true;
}

Acad::ErrorStatus AcDbStepRoad::subExplode(AcDbVoidPtrArray& entities) const {
  // The two edges come first in the list and the treads follow, in order along the path.
  AcDbPathEntity::subExplode(entities);
  AcGePoint3dArray lefts, rights;
  getTreads(lefts, rights);
  for (int k = 0; k < lefts.length(); ++k) {
    auto* tread = new AcDbLine(lefts[k], rights[k]);
    takeProperties(tread, treadLineWeight_);
    entities.append(tread);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbStepRoad::dwgOutFields(AcDbDwgFiler* filer) const {
  Adesk::Int16 maintenance = 0;
  if (Acad::ErrorStatus es = dwgOutHead(filer, maintenance); es != Acad::eOk) return es;
  filer->writeInt32(colorIndex_);
  filer->writeInt32(lineWeight_);
  filer->writeInt32(treadLineWeight_);
  filer->writeDouble(roadWidth_);
  filer->writeDouble(treadWidth_);
  filer->writeInt32(treadCount_);
  filer->writeDouble(landingWidth_);
  dwgOutVertices(filer);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbStepRoad::dwgInFields(AcDbDwgFiler* filer) {
  Adesk::Int16 maintenance = 0;
  if (Acad::ErrorStatus es = dwgInHead(filer, maintenance); es != Acad::eOk) return es;
  // Integers are read through locals of the filer's own type and copied to the members at the end,
  // while the doubles are read straight into theirs.
  Adesk::Int32 color = colorIndex_, weight = lineWeight_, treadWeight = treadLineWeight_, count = treadCount_;
  filer->readInt32(&color);
  filer->readInt32(&weight);
  filer->readInt32(&treadWeight);
  filer->readDouble(&roadWidth_);
  filer->readDouble(&treadWidth_);
  filer->readInt32(&count);
  filer->readDouble(&landingWidth_);
  dwgInVertices(filer);
  colorIndex_ = color;
  lineWeight_ = weight;
  treadLineWeight_ = treadWeight;
  treadCount_ = count;
  return Acad::eOk;
}
