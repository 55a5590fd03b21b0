#include "tools/edit/EightFigure.h"

#include <cmath>
#include <optional>

namespace {

constexpr double kPi = 3.1415926;
constexpr double kQuarterTurn = 1.5707963;

// An unbounded construction line: a point and a direction.
struct Line {
  AcGePoint2d point;
  AcGeVector2d direction;
};

Line through(const AcGePoint2d& a, const AcGePoint2d& b) { return {a, b - a}; }
Line level(double y) { return {AcGePoint2d(0, y), AcGeVector2d(1, 0)}; }

// Where two lines cross; nothing when they are parallel.
std::optional<AcGePoint2d> cross(const Line& l1, const Line& l2) {
  const double det = l1.direction.x * l2.direction.y - l1.direction.y * l2.direction.x;
  const double scale = l1.direction.length() * l2.direction.length();
  if (!(std::fabs(det) > 1e-12 * scale)) return std::nullopt;
  const AcGeVector2d w = l2.point - l1.point;
  const double t = (w.x * l2.direction.y - w.y * l2.direction.x) / det;
  return l1.point + l1.direction * t;
}

// The line shifted across itself by `distance` to the side of `toward`: its direction turned a quarter turn
// one way or the other, whichever points to that side.
Line movedToward(const Line& line, const AcGePoint2d& toward, double distance) {
  const double angle = std::atan2(line.direction.y, line.direction.x);
  AcGeVector2d across(std::cos(angle + kQuarterTurn), std::sin(angle + kQuarterTurn));
  if (across.dotProduct(toward - line.point) < 0.0)
    across = AcGeVector2d(std::cos(angle - kQuarterTurn), std::sin(angle - kQuarterTurn));
  return {line.point + across * distance, line.direction};
}

AcGePoint2d midpoint(const AcGePoint2d& a, const AcGePoint2d& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

class EightBuilder {
 public:
  explicit EightBuilder(const EightFigureSizes& sizes)
      : h_(sizes.height), w_(sizes.width), t_(sizes.thickness), g_(sizes.gap) {
    const double a = sizes.tilt * kPi / 180.0;
    sin_ = std::sin(a);
    tan_ = std::tan(a);
    k_ = t_ / sin_;
    y1_ = h_ / 2 - t_ / 2;
    y2_ = h_ / 2 + t_ / 2;
    valid_ = t_ > 0 && sizes.tilt > 0 && sizes.tilt < 90 && h_ > 3 * t_ && w_ > 2 * k_ && g_ >= 0 && g_ < t_;
  }

  bool build(std::array<EightSegment, 7>& segments) {
    if (!valid_) return false;
    const Corner bl{{0, 0}, {il(t_), t_}, {il(0), 0}, {ol(t_), t_}};
    const Corner br{{w_, 0}, {ir(t_), t_}, {ir(0), 0}, {orr(t_), t_}};
    const Corner tl{{ol(h_), h_}, {il(h_ - t_), h_ - t_}, {il(h_), h_}, {ol(h_ - t_), h_ - t_}};
    const Corner tr{{orr(h_), h_}, {ir(h_ - t_), h_ - t_}, {ir(h_), h_}, {orr(h_ - t_), h_ - t_}};
    const AcGePoint2d l1(ol(y1_), y1_), l2(il(y1_), y1_), l3(il(y2_), y2_), l4(ol(y2_), y2_);
    const AcGePoint2d r1(ir(y1_), y1_), r2(orr(y1_), y1_), r3(orr(y2_), y2_), r4(ir(y2_), y2_);
    const Line d1 = through(l1, l3), d2 = through(l2, l4), e1 = through(r1, r3), e2 = through(r2, r4);
    const double half = g_ / 2;
    const Line d1m = movedToward(d1, l2, half), d2m = movedToward(d2, l1, half);
    const Line e1m = movedToward(e1, r2, half), e2m = movedToward(e2, r1, half);
    const Line d2b = movedToward(d2, l3, half), e1b = movedToward(e1, r4, half);
    const Line d1u = movedToward(d1, l4, half), d2u = movedToward(d2, l3, half);
    const Line e1u = movedToward(e1, r4, half), e2u = movedToward(e2, r3, half);
    const Line outerLeft = through({0, 0}, {ol(h_), h_}), innerLeft = through({il(0), 0}, {il(h_), h_});
    const Line innerRight = through({ir(0), 0}, {ir(h_), h_}), outerRight = through({w_, 0}, {orr(h_), h_});

    // Rounded ends of the bars and of the columns.
    const Rounded bottomBarLeft = barEnd(bl, t_, 0.0), bottomBarRight = barEnd(br, t_, 0.0);
    const Rounded topBarLeft = barEnd(tl, h_ - t_, h_), topBarRight = barEnd(tr, h_ - t_, h_);
    const Rounded lowLeft = columnEnd(bl, innerLeft, outerLeft, false);
    const Rounded lowRight = columnEnd(br, innerRight, outerRight, false);
    const Rounded upLeft = columnEnd(tl, innerLeft, outerLeft, true);
    const Rounded upRight = columnEnd(tr, innerRight, outerRight, true);

    segments[kEightBottom] = roundedBothEnds(bottomBarLeft, bottomBarRight, true);
    segments[kEightTop] = roundedBothEnds(topBarLeft, topBarRight, false);
    segments[kEightLowerLeft] = roundedThenPointed(lowLeft, meet(outerLeft, d1m), meet(d1m, d2m), meet(innerLeft, d2m),
                                                   false);
    segments[kEightLowerRight] = roundedThenPointed(lowRight, meet(outerRight, e2m), meet(e1m, e2m),
                                                    meet(innerRight, e1m), true);
    segments[kEightMiddle].points = {meet(d1m, level(y2_)), meet(d1m, d2b), meet(d2b, level(y1_)),
                                     meet(e1b, level(y1_)), meet(e1b, e2m), meet(e2m, level(y2_))};
    segments[kEightUpperLeft] = pointedThenRounded(meet(innerLeft, d1u), meet(d1u, d2u), meet(outerLeft, d2u), upLeft,
                                                   false);
    segments[kEightUpperRight] = pointedThenRounded(meet(innerRight, e2u), meet(e1u, e2u), meet(outerRight, e1u),
                                                    upRight, true);
    return valid_;
  }

 private:
  // An outer corner: its outer and inner corner points and its bar-side and column-side points.
  struct Corner {
    AcGePoint2d outer, inner, barSide, columnSide;
  };
  // A rounded end: P on the inner edge, R along the mitre, S on the outer edge, and the arc's sagitta T − e
  // over half its chord (positive when it bulges outward).
  struct Rounded {
    AcGePoint2d p, r, s;
    double outwardBulge = 0.0;
  };

  double ol(double y) const { return y / tan_; }
  double il(double y) const { return k_ + y / tan_; }
  double ir(double y) const { return w_ - k_ + y / tan_; }
  double orr(double y) const { return w_ + y / tan_; }

  AcGePoint2d meet(const Line& a, const Line& b) {
    const std::optional<AcGePoint2d> point = cross(a, b);
    if (!point || !std::isfinite(point->x) || !std::isfinite(point->y)) {
      valid_ = false;
      return {};
    }
    return *point;
  }

  // P: where the corner's mitre, moved toward the segment's own side point, meets the segment's inner edge.
  AcGePoint2d innerPoint(const Corner& corner, const AcGePoint2d& ownSide, const Line& innerEdge) {
    return meet(movedToward(through(corner.inner, corner.outer), ownSide, g_ / 2), innerEdge);
  }

  Rounded rounded(const Corner& corner, const AcGePoint2d& p, const AcGePoint2d& s) {
    Rounded end;
    const AcGeVector2d mitre = corner.outer - corner.inner;
    end.p = p;
    end.r = p + mitre * (t_ / mitre.length());
    end.s = s;
    const double e = end.p.distanceTo(midpoint(end.r, end.s));
    const double halfChord = end.r.distanceTo(end.s) / 2;
    if (!(halfChord > 0)) valid_ = false;
    end.outwardBulge = halfChord > 0 ? (t_ - e) / halfChord : 0.0;
    return end;
  }

  Rounded barEnd(const Corner& corner, double innerY, double outerY) {
    return rounded(corner, innerPoint(corner, corner.barSide, level(innerY)), AcGePoint2d(corner.inner.x, outerY));
  }

  // A lower column's outer arc ends at the height of its P; an upper column's always starts at H − T.
  Rounded columnEnd(const Corner& corner, const Line& innerEdge, const Line& outerEdge, bool upper) {
    const AcGePoint2d p = innerPoint(corner, corner.columnSide, innerEdge);
    return rounded(corner, p, meet(outerEdge, level(upper ? h_ - t_ : p.y)));
  }

  // A bar: P, R, S of its left end, then S, R, P of its right end; counter-clockwise for the bottom bar.
  static EightSegment roundedBothEnds(const Rounded& left, const Rounded& right, bool counterClockwise) {
    const double sign = counterClockwise ? 1.0 : -1.0;
    EightSegment segment;
    segment.points = {left.p, left.r, left.s, right.s, right.r, right.p};
    segment.bulges[1] = sign * left.outwardBulge;
    segment.bulges[3] = sign * right.outwardBulge;
    return segment;
  }

  static EightSegment roundedThenPointed(const Rounded& end, const AcGePoint2d& a, const AcGePoint2d& tip,
                                         const AcGePoint2d& b, bool counterClockwise) {
    EightSegment segment;
    segment.points = {end.p, end.r, end.s, a, tip, b};
    segment.bulges[1] = (counterClockwise ? 1.0 : -1.0) * end.outwardBulge;
    return segment;
  }

  static EightSegment pointedThenRounded(const AcGePoint2d& a, const AcGePoint2d& tip, const AcGePoint2d& b,
                                         const Rounded& end, bool counterClockwise) {
    EightSegment segment;
    segment.points = {a, tip, b, end.s, end.r, end.p};
    segment.bulges[3] = (counterClockwise ? 1.0 : -1.0) * end.outwardBulge;
    return segment;
  }

  double h_, w_, t_, g_;
  double sin_ = 0.0, tan_ = 0.0, k_ = 0.0, y1_ = 0.0, y2_ = 0.0;
  bool valid_ = false;
};

}  // namespace

bool EightFigureOutlines(const EightFigureSizes& sizes, std::array<EightSegment, 7>& segments) {
  return EightBuilder(sizes).build(segments);
}
