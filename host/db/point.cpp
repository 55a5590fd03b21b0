#include "db/point.h"

#include <cmath>

#include "db/world_draw.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPoint, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, POINT, AcDb);
ACDB_REGISTER_CLASS(AcDbPoint)

AcDbPoint::AcDbPoint() = default;

AcDbPoint::AcDbPoint(const AcGePoint3d& position) : position_(position) {}

Acad::ErrorStatus AcDbPoint::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  f.subclass(L"AcDbPoint");
  f.point(10, position_);
  f.real(39, thickness_, 0.0);
  f.vector(210, normal_, AcGeVector3d::kZAxis);
  f.angle(50, ecsRotation_, 0.0);
  return f.filerStatus();
}

bool AcDbPoint::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd->geometry().point(position_, normal_, ecsRotation_)) return true;
  const AcGePoint3d dot[2] = {position_, position_};
  wd->geometry().polyline(2, dot);
  return true;
}

Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& p) {
  position_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::setThickness(double t) {
  thickness_ = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::setNormal(const AcGeVector3d& n) {
  if (n.isZeroLength()) return Acad::eInvalidInput;
  normal_ = n.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::setEcsRotation(double radians) {
  ecsRotation_ = radians;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents(position_, position_);
  if (thickness_ != 0.0) extents.addPoint(position_ + normal_ * thickness_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subTransformBy(const AcGeMatrix3d& xform) {
  position_.transformBy(xform);
  AcGeVector3d n = normal_;
  n.transformBy(xform);
  if (!n.isZeroLength()) {
    thickness_ *= n.length();
    normal_ = n.normal();
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  points.append(position_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.contains(0)) position_ += offset;
  return Acad::eOk;
}
