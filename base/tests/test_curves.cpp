#include "base/tests/test_curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "db/blocktable.h"
#include "db/open.h"
#include "ge/intersect2d.h"
#include "ge/lineseg2d.h"

ACRX_DXF_DEFINE_MEMBERS(TestSegment, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, TESTSEGMENT, BaseTests);
ACRX_DXF_DEFINE_MEMBERS(TestCircle, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, TESTCIRCLE, BaseTests);

Acad::ErrorStatus TestSegment::getStartParam(double& param) const { return param = 0, Acad::eOk; }
Acad::ErrorStatus TestSegment::getEndParam(double& param) const { return param = a_.distanceTo(b_), Acad::eOk; }
Acad::ErrorStatus TestSegment::getStartPoint(AcGePoint3d& point) const { return point = a_, Acad::eOk; }
Acad::ErrorStatus TestSegment::getEndPoint(AcGePoint3d& point) const { return point = b_, Acad::eOk; }
Acad::ErrorStatus TestSegment::getDistAtParam(double param, double& dist) const { return dist = param, Acad::eOk; }
Acad::ErrorStatus TestSegment::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  return dist = a_.distanceTo(point), Acad::eOk;
}
Acad::ErrorStatus TestSegment::getPointAtDist(double dist, AcGePoint3d& point) const {
  if (dist < 0 || dist > a_.distanceTo(b_)) return Acad::eInvalidInput;
  point = a_ + (b_ - a_).normal() * dist;
  return Acad::eOk;
}
Acad::ErrorStatus TestSegment::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve, bool) const {
  const AcGeVector3d along = b_ - a_;
  const double t = std::clamp((given - a_).dotProduct(along) / along.lengthSqrd(), 0.0, 1.0);
  onCurve = a_ + along * t;
  return Acad::eOk;
}
Acad::ErrorStatus TestSegment::getArea(double& area) const { return area = 0, Acad::eOk; }
Acad::ErrorStatus TestSegment::subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode,
                                                AcGePoint3dArray& points, Adesk::IntPtr, Adesk::IntPtr) const {
  const TestSegment* segment = TestSegment::cast(other);
  if (!segment) return Acad::eNotApplicable;
  const AcGeLineSeg2d mine(AcGePoint2d(a_.x, a_.y), AcGePoint2d(b_.x, b_.y));
  const AcGeLineSeg2d theirs(AcGePoint2d(segment->a_.x, segment->a_.y), AcGePoint2d(segment->b_.x, segment->b_.y));
  AcGePoint2dArray found;
  AcGeIntersect::curves(mine, mode == AcDb::kExtendThis || mode == AcDb::kExtendBoth, theirs,
                        mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth, found);
  for (const AcGePoint2d& p : found) points.append(AcGePoint3d(p.x, p.y, 0));
  return Acad::eOk;
}

Acad::ErrorStatus TestCircle::getStartParam(double& param) const { return param = 0, Acad::eOk; }
Acad::ErrorStatus TestCircle::getEndParam(double& param) const { return param = 2 * std::numbers::pi, Acad::eOk; }
Acad::ErrorStatus TestCircle::getStartPoint(AcGePoint3d& point) const {
  return point = centre_ + AcGeVector3d(radius_, 0, 0), Acad::eOk;
}
Acad::ErrorStatus TestCircle::getEndPoint(AcGePoint3d& point) const { return getStartPoint(point); }
Acad::ErrorStatus TestCircle::getDistAtParam(double param, double& dist) const {
  return dist = param * radius_, Acad::eOk;
}
Acad::ErrorStatus TestCircle::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  double angle = std::atan2(point.y - centre_.y, point.x - centre_.x);
  if (angle < 0) angle += 2 * std::numbers::pi;
  return dist = angle * radius_, Acad::eOk;
}
Acad::ErrorStatus TestCircle::getPointAtDist(double dist, AcGePoint3d& point) const {
  const double angle = dist / radius_;
  point = centre_ + AcGeVector3d(radius_ * std::cos(angle), radius_ * std::sin(angle), 0);
  return Acad::eOk;
}
Acad::ErrorStatus TestCircle::getArea(double& area) const { return area = std::numbers::pi * radius_ * radius_, Acad::eOk; }

AcDbObjectId CurveDrawing::add(AcDbEntity* entity) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  return id;
}
