#pragma once
// The contour surface: gathered contours laid flat in the XY plane, each a polyline with its elevation, and the
// elevation of any point interpolated between the nearest contour and every other contour seen from the point
// without crossing a contour. A grid of the contours' segments lets each seen-from test walk only the cells along
// its segment, so a point costs the contours' vertices once plus a short walk per contour, not a test against
// every segment for every pair of contours.
#include <cstdint>
#include <optional>
#include <vector>

#include "ge/point2d.h"

struct FlatContour {
  std::vector<AcGePoint2d> points;  // a closed contour repeats its first point at the end
  double elevation = 0;
};

// z = za + (zb − za) · |a p| / |a b|; za when a and b coincide.
double InterpolateAlongSegment(const AcGePoint2d& a, double za, const AcGePoint2d& b, double zb, const AcGePoint2d& p);

class ContourSurface {
 public:
  explicit ContourSurface(std::vector<FlatContour> contours);

  // The interpolated elevation: 0 without contours, the one contour's elevation with one; otherwise the mean of
  // the interpolations between the nearest contour and each other contour whose closest point the point sees
  // freely, or the nearest contour's elevation when it sees none.
  double ElevationAt(const AcGePoint2d& p) const;

  // The point of the contour nearest to p.
  AcGePoint2d ClosestPoint(size_t contour, const AcGePoint2d& p) const;
  // True when no contour meets the segment from p to c anywhere but at c itself.
  bool IsSegmentFreeOfContours(const AcGePoint2d& p, const AcGePoint2d& c) const;
  // Between contours c0 and c1 at p: along the rays from p away from each contour's closest point to the other
  // contour, averaged when both meet it; by inverse distances when neither does.
  double InterpolateBetweenContours(size_t c0, size_t c1, const AcGePoint2d& p) const;
  // The crossing of the ray from p in `direction` with the contour nearest to p.
  std::optional<AcGePoint2d> RayHit(size_t contour, const AcGePoint2d& p, const AcGeVector2d& direction) const;

  size_t size() const { return contours_.size(); }

 private:
  struct Segment {
    AcGePoint2d a, b;
  };
  void BuildGrid();
  long CellIndex(long ix, long iy) const { return iy * columns_ + ix; }

  std::vector<FlatContour> contours_;
  std::vector<Segment> segments_;
  std::vector<std::vector<uint32_t>> cells_;
  AcGePoint2d origin_;
  double cellSize_ = 1;
  long columns_ = 0;
  long rows_ = 0;
  double tolerance_ = 1e-9;
  // Marks of the segments already tested by one walk.
  mutable std::vector<uint32_t> seen_;
  mutable uint32_t walk_ = 0;
};
