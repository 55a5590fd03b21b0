#include "ge/compositeCurve3d.h"

#include <algorithm>
#include <cmath>

#include "ge/bulge.h"
#include "ge/circarc3d.h"
#include "ge/compositeCurve2d.h"
#include "ge/lineseg3d.h"

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGeCurve3dArray& curves) {
  for (int i = 0; i < curves.length(); ++i)
    if (curves[i]) pieces_.emplace_back(curves[i]->copy());
}

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGePoint3dArray& points, bool closed) {
  int n = points.length();
  int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) pieces_.emplace_back(new AcGeLineSeg3d(points[i], points[(i + 1) % n]));
}

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGePolyVertex2dArray& vertices, bool closed, const AcGePlane& plane) {
  int n = vertices.length();
  int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const AcGePolyVertex2d& v = vertices[i];
    const AcGePoint2d& next = vertices[(i + 1) % n].point;
    if (AcGeBulge::isStraight(v.bulge) || v.point.isEqualTo(next)) {
      pieces_.emplace_back(new AcGeLineSeg3d(plane.evalPoint(v.point), plane.evalPoint(next)));
      continue;
    }
    // Angles measured in the plane about its normal: a clockwise arc turns
    // the other way about the reversed normal, from its reflected angles.
    AcGeCircArc2d arc(v.point, next, v.bulge);
    AcGeVector3d normal = arc.isClockWise() ? -plane.normal() : plane.normal();
    AcGePoint3d c = plane.evalPoint(arc.center());
    pieces_.emplace_back(new AcGeCircArc3d(c, normal, plane.evalPoint(v.point) - c, arc.radius(), 0.0, arc.sweep()));
  }
}

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGeCompositeCurve3d& other) : AcGeCurve3d(other) { *this = other; }

AcGeCompositeCurve3d& AcGeCompositeCurve3d::operator=(const AcGeCompositeCurve3d& other) {
  if (this == &other) return *this;
  pieces_.clear();
  for (const auto& p : other.pieces_) pieces_.emplace_back(p->copy());
  return *this;
}

void AcGeCompositeCurve3d::getCurveList(AcGeCurve3dArray& curves) const {
  curves.removeAll();
  for (const auto& p : pieces_) curves.append(p.get());
}

double AcGeCompositeCurve3d::globalParam(int piece, double local) const {
  AcGeInterval r = curveAt(piece)->interval();
  double len = r.length();
  return piece + (len > 0.0 ? (local - r.lowerBound()) / len : 0.0);
}

void AcGeCompositeCurve3d::localParam(double global, int& piece, double& local) const {
  piece = std::clamp(static_cast<int>(std::floor(global)), 0, std::max(numCurves() - 1, 0));
  AcGeInterval r = curveAt(piece)->interval();
  local = r.lowerBound() + (global - piece) * r.length();
}

AcGePoint3d AcGeCompositeCurve3d::evalPoint(double param) const {
  if (pieces_.empty()) return {};
  int i;
  double t;
  localParam(param, i, t);
  return curveAt(i)->evalPoint(t);
}

AcGeVector3d AcGeCompositeCurve3d::firstDeriv(double param) const {
  if (pieces_.empty()) return {};
  int i;
  double t;
  localParam(param, i, t);
  return curveAt(i)->firstDeriv(t) * curveAt(i)->interval().length();
}

AcGeVector3d AcGeCompositeCurve3d::secondDeriv(double param) const {
  if (pieces_.empty()) return {};
  int i;
  double t;
  localParam(param, i, t);
  double s = curveAt(i)->interval().length();
  return curveAt(i)->secondDeriv(t) * (s * s);
}

std::vector<double> AcGeCompositeCurve3d::breakParams() const {
  std::vector<double> out;
  for (int i = 0; i <= numCurves(); ++i) out.push_back(i);
  return out;
}

double AcGeCompositeCurve3d::paramOf(const AcGePoint3d& point, const AcGeTol& tol) const {
  double best = 0.0, bestD = INFINITY;
  for (int i = 0; i < numCurves(); ++i) {
    double t = curveAt(i)->paramOf(point, tol);
    double d = curveAt(i)->evalPoint(t).distanceTo(point);
    if (d < bestD) {
      bestD = d;
      best = globalParam(i, t);
    }
  }
  return best;
}

bool AcGeCompositeCurve3d::isPlanar(AcGePlane& plane, const AcGeTol& tol) const {
  // The ends of every piece, and each arc's own plane, must agree.
  AcGePoint3dArray pts;
  for (const auto& p : pieces_) {
    pts.append(p->startPoint());
    pts.append(p->endPoint());
    AcGePlane own;
    if (!p->isKindOf(AcGe::kLinearEnt3d) && p->isPlanar(own, tol)) {
      pts.append(own.pointOnPlane());
      pts.append(own.pointOnPlane() + own.normal().perpVector() * p->boundBlock().minPoint().distanceTo(p->boundBlock().maxPoint()));
    }
  }
  if (!AcGePlane::fitPoints(pts, plane, tol)) return false;
  for (const auto& p : pieces_) {
    AcGePlane own;
    if (!p->isKindOf(AcGe::kLinearEnt3d) && p->isPlanar(own, tol) && !own.isCoplanarTo(plane, tol)) return false;
  }
  return true;
}

double AcGeCompositeCurve3d::length(double fromParam, double toParam, double tol) const {
  double a = std::fmin(fromParam, toParam), b = std::fmax(fromParam, toParam);
  double sum = 0.0;
  for (int i = 0; i < numCurves(); ++i) {
    double lo = std::max(a, static_cast<double>(i)), hi = std::min(b, i + 1.0);
    if (lo >= hi) continue;
    AcGeInterval r = curveAt(i)->interval();
    sum += curveAt(i)->length(r.lowerBound() + (lo - i) * r.length(), r.lowerBound() + (hi - i) * r.length(), tol);
  }
  return sum;
}

double AcGeCompositeCurve3d::paramAtLength(double datumParam, double len, double tol) const {
  // Walk piece by piece, then within the piece that holds the distance.
  if (pieces_.empty()) return datumParam;
  double dir = len >= 0.0 ? 1.0 : -1.0;
  double left = std::fabs(len);
  double t = datumParam;
  while (true) {
    int i;
    double local;
    localParam(t, i, local);
    if (dir < 0.0 && t == i && i > 0) {
      localParam(t - 0.5, i, local);
      local = curveAt(i)->interval().upperBound();
    }
    AcGeInterval r = curveAt(i)->interval();
    double end = dir > 0.0 ? r.upperBound() : r.lowerBound();
    double piece = curveAt(i)->length(local, end, tol);
    bool last = dir > 0.0 ? i == numCurves() - 1 : i == 0;
    if (piece >= left || last) return globalParam(i, curveAt(i)->paramAtLength(local, dir * left, tol));
    left -= piece;
    t = dir > 0.0 ? i + 1.0 : static_cast<double>(i);
  }
}

AcGeExtents3d AcGeCompositeCurve3d::boundBlock() const {
  AcGeExtents3d box;
  for (const auto& p : pieces_) box.addExt(p->boundBlock());
  return box;
}

AcGeCurve3d& AcGeCompositeCurve3d::transformBy(const AcGeMatrix3d& m) {
  for (auto& p : pieces_) p->transformBy(m);
  return *this;
}

AcGeCurve2d* AcGeCompositeCurve3d::toCurve2d(const AcGePlane& plane) const {
  std::vector<std::unique_ptr<AcGeCurve2d>> flat;
  AcGeCurve2dArray list;
  for (const auto& p : pieces_) {
    flat.emplace_back(p->toCurve2d(plane));
    list.append(flat.back().get());
  }
  return new AcGeCompositeCurve2d(list);
}
