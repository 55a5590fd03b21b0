#pragma once
// Planar regions: areas of the plane bounded by closed loops of straight and circular segments (vertices
// with bulges), and the boolean operations between them. Outer loops run counter-clockwise, holes clockwise;
// a point is inside where the loops wind about it.
//
// The booleans cut the loops with their arcs replaced by chords whose sagitta is at most 1e-6 of the radius.
// The chords of one arc that come through an operation are joined back into that arc, so arcs that no other
// outline crosses stay exact, and an arc cut by another outline ends at the chords' crossing, within that
// sagitta of the exact point.
#include <vector>

#include "ge/arrays.h"

struct AcGeRegionLoop {
  // Bulge i belongs to the segment from vertex i to vertex i + 1; the last closes the loop.
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;

  // Positive for a counter-clockwise loop.
  double area() const;
  // The loop run the other way round.
  AcGeRegionLoop reversed() const;
};

class AcGePlanarRegion {
 public:
  enum BoolOperType { kBoolUnite = 0, kBoolIntersect = 1, kBoolSubtract = 2 };

  AcGePlanarRegion() = default;
  // The area inside one closed outline, turned counter-clockwise; empty when the outline encloses no area.
  explicit AcGePlanarRegion(const AcGeRegionLoop& outline);

  const std::vector<AcGeRegionLoop>& loops() const { return loops_; }
  bool isEmpty() const { return loops_.empty(); }
  double area() const;
  bool contains(const AcGePoint2d& point) const;
  // This region united with, intersected with or less the other.
  AcGePlanarRegion combined(const AcGePlanarRegion& other, BoolOperType operation) const;

 private:
  std::vector<AcGeRegionLoop> loops_;
};
