#pragma once
// Making a slide of a window of the drawing, as the slide command does with
// the current view: the window is fitted into the screen, keeping its shape
// and centred, and what lies outside the screen is clipped away.
#include <vector>

#include "ge/box_clip.h"
#include "ge/point2d.h"
#include "gi/slide_file.h"

namespace gi {

class SlideView {
 public:
  // A screen of width x height pixels showing the window's corners (any two
  // opposite corners). A window of no size shows a 1 x 1 unit square around it.
  SlideView(const AcGePoint2d& corner1, const AcGePoint2d& corner2, int width, int height);

  void addLine(const AcGePoint2d& from, const AcGePoint2d& to, int colour);
  // The line from `from` through `through` and on past it (a ray), and
  // behind `from` too when it runs both ways (an unbounded line): the part
  // the screen shows.
  void addUnboundedLine(const AcGePoint2d& from, const AcGePoint2d& through, bool bothWays, int colour);

  // A polygon without holes, clipped to the screen. A convex one of more
  // vertices than a fill record holds is laid as a fan of fills from its
  // first vertex; a concave one as the triangles that cover it.
  void addFill(const std::vector<AcGePoint2d>& polygon, int colour);

  const Slide& slide() const { return slide_; }

  // The pixel that shows a drawing point (not clipped).
  SlidePoint pixelOf(const AcGePoint2d& point) const;
  // How many of the screen's pixels a drawing unit spans.
  double pixelsPerUnit() const { return pixelsPerUnit_; }
  // The part of the drawing the screen shows.
  korvel::Box2d visible() const { return {visibleMin_.x, visibleMin_.y, visibleMax_.x, visibleMax_.y}; }

 private:
  // The part of the line from + along * t, t in [t0, t1], that the screen shows.
  void addPart(const AcGePoint2d& from, const AcGeVector2d& along, double t0, double t1, int colour);

  Slide slide_;
  AcGePoint2d centre_;
  double pixelsPerUnit_ = 1.0;
  // The part of the drawing the screen shows, edges through the outer pixels' centres.
  AcGePoint2d visibleMin_;
  AcGePoint2d visibleMax_;
};

}  // namespace gi
