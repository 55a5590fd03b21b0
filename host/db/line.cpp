#include "db/line.h"

#include "ge/line3d.h"
#include "ge/lineseg3d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbLine, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, LINE, AcDb);
ACDB_REGISTER_CLASS(AcDbLine)

AcDbLine::AcDbLine() = default;

AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}

Acad::ErrorStatus AcDbLine::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbLine");
  extrusion_.fileThickness(f);
  f.point(10, start_);
  f.point(11, end_);
  extrusion_.fileNormal(f);
  return f.filerStatus();
}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point) {
  start_ = point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point) {
  end_ = point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setThickness(double thickness) {
  extrusion_.setThickness(thickness);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  extrusion_.setNormal(normal.normal());
  return Acad::eOk;
}

std::unique_ptr<AcGeCurve3d> AcDbLine::geCurve() const { return std::make_unique<AcGeLineSeg3d>(start_, end_); }

// A zero-length line keeps parameters 0 to 0.
double AcDbLine::paramScale() const {
  double len = start_.distanceTo(end_);
  return len > 0.0 ? len : 1.0;
}

Acad::ErrorStatus AcDbLine::getArea(double& area) const {
  area = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  return getOffsetCurvesGivenPlaneNormal(normal(), offsetDist, offsetCurves);
}

// A positive distance offsets to the right of the line's direction, seen
// from the side the normal points to.
Acad::ErrorStatus AcDbLine::getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                            AcDbVoidPtrArray& offsetCurves) const {
  AcGeVector3d dir = end_ - start_;
  AcGeVector3d side = dir.crossProduct(normal);
  if (side.isZeroLength()) return Acad::eDegenerateGeometry;
  AcGeVector3d shift = side.normal() * offsetDist;
  auto* copy = AcDbLine::cast(clone());
  copy->start_ += shift;
  copy->end_ += shift;
  offsetCurves.append(copy);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  double len = start_.distanceTo(end_);
  AcGeDoubleArray cuts;
  cuts.append(0.0);
  for (double p : params) {
    if (p < -1e-9 || p > len + 1e-9) return Acad::eInvalidInput;
    if (p > cuts.last() + 1e-12 && p < len - 1e-12) cuts.append(p);
  }
  cuts.append(len);
  AcGePoint3d from = start_;
  for (int i = 1; i < cuts.length(); ++i) {
    AcGePoint3d to;
    getPointAtParam(cuts[i], to);
    auto* piece = AcDbLine::cast(clone());
    piece->start_ = from;
    piece->end_ = to;
    curves.append(piece);
    from = to;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::extend(double newParam) {
  AcGeVector3d dir = end_ - start_;
  double len = dir.length();
  if (len == 0.0) return Acad::eDegenerateGeometry;
  if (newParam < 0.0)
    start_ = start_ + dir * (newParam / len);
  else if (newParam > len)
    end_ = start_ + dir * (newParam / len);
  else
    return Acad::eInvalidInput;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::extend(bool extendStart, const AcGePoint3d& toPoint) {
  AcGeLineSeg3d seg(start_, end_);
  if (!seg.carrier().isOn(toPoint)) return Acad::eInvalidInput;
  (extendStart ? start_ : end_) = toPoint;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::reverseCurve() {
  std::swap(start_, end_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& xform) {
  start_.transformBy(xform);
  end_.transformBy(xform);
  AcGeVector3d n = normal();
  n.transformBy(xform);
  extrusion_.set(n.isZeroLength() ? normal() : n.normal(), thickness() * xform.scale());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  points.append(start_);
  points.append(start_ + (end_ - start_) * 0.5);
  points.append(end_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  for (int i : indices) {
    if (i == 0) start_ += offset;
    if (i == 2) end_ += offset;
    if (i == 1) {
      start_ += offset;
      end_ += offset;
    }
  }
  return Acad::eOk;
}
