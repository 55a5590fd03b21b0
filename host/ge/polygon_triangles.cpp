#include "ge/polygon_triangles.h"

#include <algorithm>

namespace AcGePolygon {
namespace {

double cross(const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double signedArea(const std::vector<AcGePoint2d>& outline) {
  double twice = 0.0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const AcGePoint2d& p = outline[i];
    const AcGePoint2d& q = outline[(i + 1) % outline.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return twice / 2.0;
}

// Whether p lies in the counter-clockwise triangle abc or on its edges.
bool inTriangle(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c) {
  return cross(a, b, p) >= 0.0 && cross(b, c, p) >= 0.0 && cross(c, a, p) >= 0.0;
}

}  // namespace

bool isConvex(const std::vector<AcGePoint2d>& outline) {
  const std::size_t n = outline.size();
  bool left = false, right = false;
  for (std::size_t i = 0; i < n; ++i) {
    const double turn = cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
    left = left || turn > 0.0;
    right = right || turn < 0.0;
  }
  return !(left && right);
}

std::vector<std::array<std::size_t, 3>> triangles(const std::vector<AcGePoint2d>& outline) {
  std::vector<std::array<std::size_t, 3>> out;
  if (outline.size() < 3 || signedArea(outline) == 0.0) return out;
  std::vector<std::size_t> left(outline.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
  if (signedArea(outline) < 0.0) std::reverse(left.begin(), left.end());
  auto at = [&](std::size_t k) -> const AcGePoint2d& { return outline[left[k % left.size()]]; };
  // An ear: a convex corner whose triangle holds no other remaining vertex
  // (vertices that coincide with its corners do not count).
  auto isEar = [&](std::size_t k) {
    const AcGePoint2d &a = at(k + left.size() - 1), &b = at(k), &c = at(k + 1);
    if (cross(a, b, c) <= 0.0) return false;
    for (std::size_t j = 0; j < left.size(); ++j) {
      const AcGePoint2d& p = outline[left[j]];
      if (p == a || p == b || p == c) continue;
      if (inTriangle(p, a, b, c)) return false;
    }
    return true;
  };
  while (left.size() > 3) {
    std::size_t cut = left.size();
    for (std::size_t k = 0; k < left.size() && cut == left.size(); ++k)
      if (isEar(k)) cut = k;
    // No ear: a corner without area (collinear or doubled) goes without a
    // triangle; failing that, on a crossing outline, any convex corner does.
    bool emit = true;
    if (cut == left.size()) {
      for (std::size_t k = 0; k < left.size() && cut == left.size(); ++k)
        if (cross(at(k + left.size() - 1), at(k), at(k + 1)) == 0.0) cut = k, emit = false;
      for (std::size_t k = 0; k < left.size() && cut == left.size(); ++k)
        if (cross(at(k + left.size() - 1), at(k), at(k + 1)) > 0.0) cut = k;
      if (cut == left.size()) return out;
    }
    if (emit) out.push_back({left[(cut + left.size() - 1) % left.size()], left[cut], left[(cut + 1) % left.size()]});
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(cut));
  }
  if (cross(at(0), at(1), at(2)) > 0.0) out.push_back({left[0], left[1], left[2]});
  return out;
}

}  // namespace AcGePolygon
