#include "ge/compositeCurve2d.h"

#include <algorithm>
#include <cmath>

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
    if (AcGeBulge::isStraight(v.bulge) || v.point.isEqualTo(next)) pieces_.emplace_back(new AcGeLineSeg2d(v.point, next));
    else pieces_.emplace_back(new AcGeCircArc2d(v.point, next, v.bulge));
  }
}

AcGeCompositeCurve2d::AcGeCompositeCurve2d(const AcGeCompositeCurve2d& other) : AcGeCurve2d(other) { *this = other; }

AcGeCompositeCurve2d& AcGeCompositeCurve2d::operator=(const AcGeCompositeCurve2d& other) {
  if (this == &other) return *this;
  pieces_.clear();
  for (const auto& p : other.pieces_) pieces_.emplace_back(p->copy());
  return *this;
}

AcGeCompositeCurve2d& AcGeCompositeCurve2d::setCurveList(const AcGeCurve2dArray& curves) {
  pieces_.clear();
  for (int i = 0; i < curves.length(); ++i)
    if (curves[i]) pieces_.emplace_back(curves[i]->copy());
  return *this;
}

void AcGeCompositeCurve2d::getCurveList(AcGeCurve2dArray& curves) const {
  curves.removeAll();
  for (const auto& p : pieces_) curves.append(p.get());
}

double AcGeCompositeCurve2d::globalParam(int piece, double local) const {
  AcGeInterval r = curveAt(piece)->interval();
  double len = r.length();
  return piece + (len > 0.0 ? (local - r.lowerBound()) / len : 0.0);
}

void AcGeCompositeCurve2d::localParam(double global, int& piece, double& local) const {
  int n = numCurves();
  piece = std::clamp(static_cast<int>(std::floor(global)), 0, std::max(n - 1, 0));
  AcGeInterval r = curveAt(piece)->interval();
  local = r.lowerBound() + (global - piece) * r.length();
}

AcGePoint2d AcGeCompositeCurve2d::evalPoint(double param) const {
  if (pieces_.empty()) return {};
  int i;
  double t;
  localParam(param, i, t);
  return curveAt(i)->evalPoint(t);
}

AcGeVector2d AcGeCompositeCurve2d::firstDeriv(double param) const {
  if (pieces_.empty()) return {};
  int i;
  double t;
  localParam(param, i, t);
  return curveAt(i)->firstDeriv(t) * curveAt(i)->interval().length();
}

AcGeVector2d AcGeCompositeCurve2d::secondDeriv(double param) const {
  if (pieces_.empty()) return {};
  int i;
  double t;
  localParam(param, i, t);
  double s = curveAt(i)->interval().length();
  return curveAt(i)->secondDeriv(t) * (s * s);
}

std::vector<double> AcGeCompositeCurve2d::breakParams() const {
  std::vector<double> out;
  for (int i = 0; i <= numCurves(); ++i) out.push_back(i);
  return out;
}

double AcGeCompositeCurve2d::paramOf(const AcGePoint2d& point, const AcGeTol& tol) const {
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

double AcGeCompositeCurve2d::length(double fromParam, double toParam, double tol) const {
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

bool AcGeCompositeCurve2d::area(double startParam, double endParam, double& value, const AcGeTol& tol) const {
  if (pieces_.empty()) return false;
  // Each piece adds its chord (about the start point) and the area between
  // itself and that chord.
  double a = std::fmin(startParam, endParam), b = std::fmax(startParam, endParam);
  AcGeVector2d o = evalPoint(a).asVector();
  double sum = 0.0;
  for (int i = 0; i < numCurves(); ++i) {
    double lo = std::max(a, static_cast<double>(i)), hi = std::min(b, i + 1.0);
    if (lo >= hi) continue;
    const AcGeCurve2d* c = curveAt(i);
    AcGeInterval r = c->interval();
    double la = r.lowerBound() + (lo - i) * r.length(), lb = r.lowerBound() + (hi - i) * r.length();
    double piece = 0.0;
    if (!c->area(la, lb, piece, tol)) return false;
    sum += piece + AcGeBulge::chordArea(c->evalPoint(la) - o, c->evalPoint(lb) - o);
  }
  value = startParam <= endParam ? sum : -sum;
  return true;
}

AcGeExtents2d AcGeCompositeCurve2d::boundBlock() const {
  AcGeExtents2d box;
  for (const auto& p : pieces_) box.addExt(p->boundBlock());
  return box;
}
