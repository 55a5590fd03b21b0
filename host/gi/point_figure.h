#pragma once
// A point entity's figure as its drawing's point style (PDMODE and PDSIZE)
// draws it: through the point a dot (mode 0, and any mode below 32 other than
// 1 to 4), nothing (1), a cross (2), an X (3) or a tick up from it half the
// figure's size (4); and round it a circle (32 more), a square (64 more) or
// both (96 more), as wide as the figure's size. The size is PDSIZE in drawing
// units where that is positive, and else a share of the height of the view
// the point is shown in: -PDSIZE per cent of it, or 5 per cent where PDSIZE is
// 0. A figure in drawing units is placed as the point is (a reference's scale
// scales it); one sized by the view keeps its size however the point is
// placed.
#include <vector>

#include "ge/box_clip.h"
#include "ge/point2d.h"
#include "gi/picture.h"

namespace gi {

struct PointFigure {
  bool dot = false;  // a dot at the point itself
  std::vector<std::vector<AcGePoint2d>> strokes;  // runs of strokes through their points
};

// The figure of a point shape (PictureShape::Kind::kPoint) shown in a view
// `viewHeight` drawing units high, its circle in chords that stray no more
// than `deviation` from it. A circle or a square that passes wholly round
// the view's `frame` or wholly beside it (a figure far larger than the view)
// is left out: it shows nothing there.
PointFigure pointFigure(const PictureShape& point, const PointStyle& style, double viewHeight, double deviation,
                        const korvel::Box2d& frame);

}  // namespace gi
