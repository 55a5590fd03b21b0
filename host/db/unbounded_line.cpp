#include "db/unbounded_line.h"

void AcDbUnboundedLine::fileLineFields(AcDbDxfFiler& f, const ACHAR* subclass) {
  f.subclass(subclass);
  f.point(10, base_);
  f.vector(11, dir_);
}

Acad::ErrorStatus AcDbUnboundedLine::getArea(double& area) const {
  area = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbUnboundedLine::subTransformBy(const AcGeMatrix3d& xform) {
  AcGePoint3d second = base_ + dir_;
  base_.transformBy(xform);
  second.transformBy(xform);
  dir_ = second - base_;
  return Acad::eOk;
}
