#include "ge/compositeCurve3d.h"

#include "ge/bulge.h"
#include "ge/circarc3d.h"
#include "ge/compositeCurve2d.h"
#include "ge/lineseg3d.h"

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGeCurve3dArray& curves) {
  for (int i = 0; i < curves.length(); ++i)
    if (curves[i]) chain_.add(curves[i]->copy());
}

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGePoint3dArray& points, bool closed) {
  int n = points.length();
  int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) chain_.add(new AcGeLineSeg3d(points[i], points[(i + 1) % n]));
}

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGePolyVertex2dArray& vertices, bool closed, const AcGePlane& plane) {
  int n = vertices.length();
  int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const AcGePolyVertex2d& v = vertices[i];
    const AcGePoint2d& next = vertices[(i + 1) % n].point;
    if (AcGeBulge::isStraight(v.bulge) || v.point.isEqualTo(next)) {
      chain_.add(new AcGeLineSeg3d(plane.evalPoint(v.point), plane.evalPoint(next)));
      continue;
    }
    chain_.add(new AcGeCircArc3d(AcGeCircArc2d(v.point, next, v.bulge), plane));
  }
}

void AcGeCompositeCurve3d::getCurveList(AcGeCurve3dArray& curves) const {
  curves.removeAll();
  for (int i = 0; i < numCurves(); ++i) curves.append(const_cast<AcGeCurve3d*>(curveAt(i)));
}

bool AcGeCompositeCurve3d::isPlanar(AcGePlane& plane, const AcGeTol& tol) const {
  // The ends of every piece fix the plane (with each arc's centre and a
  // point across it when the ends alone are collinear); every arc must lie in it.
  AcGePoint3dArray pts;
  for (int i = 0; i < numCurves(); ++i) {
    const AcGeCurve3d* p = curveAt(i);
    pts.append(p->startPoint());
    pts.append(p->endPoint());
    AcGePlane own;
    if (!p->isKindOf(AcGe::kLinearEnt3d) && p->isPlanar(own, tol)) {
      pts.append(own.pointOnPlane());
      pts.append(own.pointOnPlane() + own.normal().perpVector() * p->startPoint().distanceTo(own.pointOnPlane()));
    }
  }
  if (!AcGePlane::fitPoints(pts, plane, tol)) return false;
  for (int i = 0; i < numCurves(); ++i) {
    AcGePlane own;
    const AcGeCurve3d* p = curveAt(i);
    if (!p->isKindOf(AcGe::kLinearEnt3d) && p->isPlanar(own, tol) && !own.isCoplanarTo(plane, tol)) return false;
  }
  return true;
}

AcGeExtents3d AcGeCompositeCurve3d::boundBlock() const {
  AcGeExtents3d box;
  for (int i = 0; i < numCurves(); ++i) box.addExt(curveAt(i)->boundBlock());
  return box;
}

AcGeCurve3d& AcGeCompositeCurve3d::transformBy(const AcGeMatrix3d& m) {
  for (int i = 0; i < numCurves(); ++i) chain_.at(i)->transformBy(m);
  return *this;
}

AcGeCurve2d* AcGeCompositeCurve3d::toCurve2d(const AcGePlane& plane) const {
  std::vector<std::unique_ptr<AcGeCurve2d>> pieces;
  AcGeCurve2dArray list;
  for (int i = 0; i < numCurves(); ++i) {
    pieces.emplace_back(curveAt(i)->toCurve2d(plane));
    list.append(pieces.back().get());
  }
  return new AcGeCompositeCurve2d(list);
}
