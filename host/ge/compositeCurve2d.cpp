#include "ge/compositeCurve2d.h"

#include "ge/bulge.h"
#include "ge/lineseg2d.h"

AcGeCompositeCurve2d::AcGeCompositeCurve2d(const AcGeCurve2dArray& curves) { setCurveList(curves); }

AcGeCompositeCurve2d::AcGeCompositeCurve2d(const AcGePolyVertex2dArray& vertices, bool closed) {
  int n = vertices.length();
  int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const AcGePolyVertex2d& v = vertices[i];
    const AcGePoint2d& next = vertices[(i + 1) % n].point;
    // A zero-length segment keeps its place (a point) so that parameters
    // still count vertices.
    if (AcGeBulge::isStraight(v.bulge) || v.point.isEqualTo(next)) chain_.add(new AcGeLineSeg2d(v.point, next));
    else chain_.add(new AcGeCircArc2d(v.point, next, v.bulge));
  }
}

AcGeCompositeCurve2d& AcGeCompositeCurve2d::setCurveList(const AcGeCurve2dArray& curves) {
  chain_.clear();
  for (int i = 0; i < curves.length(); ++i)
    if (curves[i]) chain_.add(curves[i]->copy());
  return *this;
}

void AcGeCompositeCurve2d::getCurveList(AcGeCurve2dArray& curves) const {
  curves.removeAll();
  for (int i = 0; i < numCurves(); ++i) curves.append(const_cast<AcGeCurve2d*>(curveAt(i)));
}

bool AcGeCompositeCurve2d::area(double startParam, double endParam, double& value, const AcGeTol& tol) const {
  if (numCurves() == 0) return false;
  // Each piece adds its chord (about the start point) and the area between
  // itself and that chord.
  double a = std::fmin(startParam, endParam), b = std::fmax(startParam, endParam);
  AcGeVector2d o = evalPoint(a).asVector();
  double sum = 0.0;
  bool ok = true;
  chain_.forEachOverlap(a, b, [&](int i, double la, double lb) {
    double piece = 0.0;
    ok = ok && curveAt(i)->area(la, lb, piece, tol);
    sum += piece + AcGeBulge::chordArea(curveAt(i)->evalPoint(la) - o, curveAt(i)->evalPoint(lb) - o);
  });
  if (!ok) return false;
  value = startParam <= endParam ? sum : -sum;
  return true;
}

AcGeExtents2d AcGeCompositeCurve2d::boundBlock() const {
  AcGeExtents2d box;
  for (int i = 0; i < numCurves(); ++i) box.addExt(curveAt(i)->boundBlock());
  return box;
}
