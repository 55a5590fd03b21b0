#pragma once
// The plane geometry the parking commands share: the angles written with the system's π, unit directions,
// closed outlines made of line and arc segments, and how many points a stall rectangle shares with an
// outline or with another stall.
#include <memory>
#include <vector>

#include "ge/arrays.h"
#include "ge/curve2d.h"
#include "ge/extents2d.h"
#include "ge/polyVertex2d.h"

namespace park {

// The π of the parking and turnaround layouts.
constexpr double kPi = 3.1415926;

// The unit vector at the angle (radians, counter-clockwise from +X).
AcGeVector2d Dir(double angle);
// The angle of the direction from a to b.
double SideAngle(const AcGePoint2d& a, const AcGePoint2d& b);

// The points at the distances (ascending) along the path of line and arc segments (bulge i on the segment
// from vertex i to i + 1), its closing segment included when closed; the path is walked once. A distance
// beyond the path's end gives its end.
AcGePoint2dArray PointsAtDistances(const AcGePolyVertex2dArray& path, bool closed, const std::vector<double>& distances);

// A closed outline as its segments (lines and arcs), each with its box, for repeated crossing tests.
class Outline {
 public:
  Outline() = default;
  // The outline through the vertices, closed back to the first (a closing segment of zero length is left
  // out); bulge i belongs to the segment from vertex i to i + 1.
  explicit Outline(const AcGePolyVertex2dArray& vertices);
  // A closed polygon of straight sides.
  explicit Outline(const AcGePoint2dArray& corners);

  bool empty() const { return segments_.empty(); }
  // The points the outline shares with the other, each counted once.
  int CountCommonPoints(const Outline& other) const;
  // Every point where the unbounded line through a and b meets the outline, in order along the line.
  AcGePoint2dArray LineCrossings(const AcGePoint2d& a, const AcGePoint2d& b) const;
  // Whether the point lies inside the closed outline.
  bool Contains(const AcGePoint2d& point) const;

 private:
  struct Segment {
    std::unique_ptr<AcGeCurve2d> curve;
    AcGeExtents2d box;
  };
  void Add(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

  std::vector<Segment> segments_;
  AcGeExtents2d box_;
};

}  // namespace park
