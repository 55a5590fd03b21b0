#pragma once
// Which strokes of a picture are drawn in their linetype's dashes, at the
// scale the picture is drawn at (its pixels per drawing unit), and the
// pieces each is drawn in. A pattern no longer than a pixel there is drawn
// as a continuous line, as a screen shows it; so are the finest patterns
// past the picture's budget of dashes, finest first, so that the dashes of
// a picture stay within a bound whatever the drawing holds (a plan of long
// lines with fine patterns, or a slide of a small window of them).
#include <vector>

#include "ge/point2d.h"
#include "gi/picture.h"

namespace gi {

class PictureDashes {
 public:
  // The most dashes and dots one picture is drawn with.
  static constexpr double kMaxDashes = 1000000.0;
  // A pattern this long on the picture, in its pixels, or shorter is drawn as a continuous line.
  static constexpr double kMinPatternPixels = 1.0;

  PictureDashes(const std::vector<PictureShape>& shapes, double pixelsPerUnit);

  // Whether a stroke is drawn in dashes rather than whole.
  bool dashed(const PictureShape& stroke) const;
  // The pieces a stroke is drawn in: its dashes and dots, or its points whole.
  std::vector<std::vector<AcGePoint2d>> pieces(const PictureShape& stroke) const;

 private:
  // The longest pattern, in drawing units, drawn as a continuous line.
  double finest_;
};

}  // namespace gi
