#pragma once
// Plane helpers of the analysis line's band: directions by the line's own
// quarter and half turns, and a path segment (straight or a bulged arc)
// walked by length.
#include <memory>

#include "ge/curve2d.h"
#include "ge/point2d.h"

namespace plomline {

// The band's turns are these values, not the full-precision ones.
constexpr double kQuarterTurn = 1.5707963;
constexpr double kHalfTurn = 3.1415926;

AcGeVector2d Direction(double angle);
double AngleOf(const AcGeVector2d& v);
AcGePoint2d Flat(const AcGePoint3d& p);
AcGePoint3d Lift(const AcGePoint2d& p);

// The segment from a to b with a bulge: its length in the plane, its points
// by the length walked from a, and its arc's centre and radius.
class PathSegment {
 public:
  PathSegment(const AcGePoint2d& a, const AcGePoint2d& b, double bulge);
  bool straight() const { return straight_; }
  double length() const { return length_; }
  double radius() const { return radius_; }
  const AcGePoint2d& center() const { return center_; }
  AcGePoint2d pointAt(double distance) const;
  // The closest point of the segment itself (not extended).
  AcGePoint2d closestPointTo(const AcGePoint2d& point) const;
  std::unique_ptr<AcGeCurve2d> curve() const;

 private:
  AcGePoint2d a_, b_;
  double bulge_ = 0.0;
  bool straight_ = true;
  double length_ = 0.0;
  double radius_ = 0.0;
  double sweep_ = 0.0;
  AcGePoint2d center_;
};

// Whether a band of the width with the dash factors can be laid: a width
// above zero, no factor below zero and not all three zero, so that every
// period of the pattern moves on along the path. A factor of zero only
// leaves its piece, or its gap, out.
bool PatternAdvances(double width, double longDash, double gap, double shortDash);

// The crossings of the two segments' carriers (lines unbounded, arcs as
// whole circles); none for parallel lines or arcs of one circle.
AcGePoint2dArray CarrierCrossings(const PathSegment& first, const PathSegment& second);

// The one point two straight segments share, neither extended.
bool SegmentCrossing(const AcGePoint2d& a1, const AcGePoint2d& a2, const AcGePoint2d& b1, const AcGePoint2d& b2,
                     AcGePoint2d& point);

}  // namespace plomline
