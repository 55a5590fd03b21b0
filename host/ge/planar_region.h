#pragma once
// Planar regions: areas of the plane bounded by closed loops of straight and circular segments (vertices
// with bulges), and the boolean operations between them. Outer loops run counter-clockwise, holes clockwise;
// a point is inside where the loops wind about it.
//
// The booleans run on the planar arrangement of both regions' loops: arcs stay exact, and the faces the
// operation keeps give the result's loops, runs on one line or circle joined again.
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
  // Loops taken as they are: outer ones counter-clockwise, holes clockwise, none crossing another.
  static AcGePlanarRegion fromLoops(std::vector<AcGeRegionLoop> loops);

  const std::vector<AcGeRegionLoop>& loops() const { return loops_; }
  bool isEmpty() const { return loops_.empty(); }
  double area() const;
  bool contains(const AcGePoint2d& point) const;
  // This region united with, intersected with or less the other.
  AcGePlanarRegion combined(const AcGePlanarRegion& other, BoolOperType operation) const;

 private:
  std::vector<AcGeRegionLoop> loops_;
};
