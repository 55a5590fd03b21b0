#pragma once
// The pieces of a composite curve, plane or space alike: piece i takes the
// composite parameters [i, i + 1], mapped linearly onto its own interval.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ge/int_within.h"
#include "ge/tolerance.h"

template <class Curve>
class AcGeCompositeChain {
 public:
  AcGeCompositeChain() = default;
  AcGeCompositeChain(const AcGeCompositeChain& other) { *this = other; }
  AcGeCompositeChain& operator=(const AcGeCompositeChain& other) {
    if (this == &other) return *this;
    pieces_.clear();
    for (const auto& p : other.pieces_) pieces_.emplace_back(p->copy());
    return *this;
  }

  // Takes ownership.
  void add(Curve* piece) { pieces_.emplace_back(piece); }
  void clear() { pieces_.clear(); }
  int count() const { return static_cast<int>(pieces_.size()); }
  const Curve* at(int i) const { return pieces_[static_cast<size_t>(i)].get(); }
  Curve* at(int i) { return pieces_[static_cast<size_t>(i)].get(); }

  double globalParam(int piece, double local) const {
    auto r = at(piece)->interval();
    double len = r.length();
    return piece + (len > 0.0 ? (local - r.lowerBound()) / len : 0.0);
  }
  void localParam(double global, int& piece, double& local) const {
    piece = korvel::integerWithin(std::floor(global), 0, std::max(count() - 1, 0));
    local = toLocal(piece, global);
  }
  // Calls f(i, from, to) with the local parameters of each piece that
  // overlaps [a, b] (a ≤ b).
  template <class F>
  void forEachOverlap(double a, double b, F f) const {
    for (int i = 0; i < count(); ++i) {
      double lo = std::max(a, static_cast<double>(i)), hi = std::min(b, i + 1.0);
      if (lo < hi) f(i, toLocal(i, lo), toLocal(i, hi));
    }
  }

  template <class Pt>
  Pt evalPoint(double param) const {
    if (pieces_.empty()) return {};
    int i;
    double t;
    localParam(param, i, t);
    return at(i)->evalPoint(t);
  }
  // The k-th derivative (k = 1, 2), scaled by the piece's parameter stretch.
  template <class Vec>
  Vec deriv(double param, int k) const {
    if (pieces_.empty()) return {};
    int i;
    double t;
    localParam(param, i, t);
    double s = at(i)->interval().length();
    return k == 1 ? at(i)->firstDeriv(t) * s : at(i)->secondDeriv(t) * (s * s);
  }
  std::vector<double> breakParams() const {
    std::vector<double> out;
    for (int i = 0; i <= count(); ++i) out.push_back(i);
    return out;
  }
  template <class Pt>
  double paramOf(const Pt& point, const AcGeTol& tol) const {
    double best = 0.0, bestD = INFINITY;
    for (int i = 0; i < count(); ++i) {
      double t = at(i)->paramOf(point, tol);
      double d = at(i)->evalPoint(t).distanceTo(point);
      if (d < bestD) {
        bestD = d;
        best = globalParam(i, t);
      }
    }
    return best;
  }
  double length(double from, double to, double tol) const {
    double sum = 0.0;
    forEachOverlap(std::fmin(from, to), std::fmax(from, to), [&](int i, double a, double b) { sum += at(i)->length(a, b, tol); });
    return sum;
  }
  // Walks piece by piece, then within the piece that holds the distance;
  // beyond the ends the first or last piece is extended.
  double paramAtLength(double datum, double len, double tol) const {
    if (pieces_.empty()) return datum;
    double dir = len >= 0.0 ? 1.0 : -1.0, left = std::fabs(len);
    int i;
    double local;
    localParam(datum, i, local);
    if (dir < 0.0 && i > 0 && datum <= i) {
      --i;
      local = at(i)->interval().upperBound();
    }
    for (;; i += static_cast<int>(dir)) {
      auto r = at(i)->interval();
      double piece = at(i)->length(local, dir > 0.0 ? r.upperBound() : r.lowerBound(), tol);
      bool last = dir > 0.0 ? i == count() - 1 : i == 0;
      if (piece >= left || last) return globalParam(i, at(i)->paramAtLength(local, dir * left, tol));
      left -= piece;
      auto next = at(i + static_cast<int>(dir))->interval();
      local = dir > 0.0 ? next.lowerBound() : next.upperBound();
    }
  }

 private:
  double toLocal(int i, double global) const {
    auto r = at(i)->interval();
    return r.lowerBound() + (global - i) * r.length();
  }

  std::vector<std::unique_ptr<Curve>> pieces_;
};
