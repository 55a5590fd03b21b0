#include "gi/drawing_slide.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "ge/bulge.h"
#include "ge/even_odd_trapezoids.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"
#include "gi/picture_dashes.h"
#include "gi/point_figure.h"
#include "gi/slide_svg.h"
#include "gi/slide_view.h"

namespace gi {

namespace {
bool parseRgb(const std::string& rgb, int out[3]) {
  if (rgb.size() != 7 || rgb[0] != '#') return false;
  for (int k = 0; k < 3; ++k) out[k] = static_cast<int>(std::strtol(rgb.substr(1 + 2 * k, 2).c_str(), nullptr, 16));
  return true;
}
// A run of points as the screen's vectors; a run of one point (a dot of a linetype) as a vector that does not move.
void addRun(SlideView& view, const std::vector<AcGePoint2d>& run, int colour) {
  if (run.size() == 1) view.addLine(run.front(), run.front(), colour);
  for (size_t i = 1; i < run.size(); ++i) view.addLine(run[i - 1], run[i], colour);
}
// A run drawn `width` wide (a polyline's own width) as the fills that cover it: each piece's band, and at each
// bend the wedges between the ends of the bands that meet there. A run thinner than a pixel on the screen shows as
// its vectors.
void addWideRun(SlideView& view, const std::vector<AcGePoint2d>& run, double width, int colour) {
  if (width * view.pixelsPerUnit() < 1.0 || run.size() < 2) {
    addRun(view, run, colour);
    return;
  }
  std::vector<AcGePoint2d> before;
  for (size_t i = 1; i < run.size(); ++i) {
    std::vector<AcGePoint2d> band = AcGeBulge::band(run[i - 1], run[i], 0.0, width, width, 1);
    if (band.empty()) continue;
    view.addFill(band, colour);
    if (!before.empty()) {
      view.addFill({run[i - 1], before[1], band[0]}, colour);
      view.addFill({run[i - 1], before[2], band[3]}, colour);
    }
    before = std::move(band);
  }
}
std::vector<std::vector<AcGePoint2d>> outlinesOf(const PictureShape& fill) {
  std::vector<std::vector<AcGePoint2d>> rings{fill.points};
  rings.insert(rings.end(), fill.islands.begin(), fill.islands.end());
  return rings;
}
}  // namespace

int nearestColourIndex(const std::string& rgb) {
  int want[3];
  if (!parseRgb(rgb, want)) return 7;
  // The palette parsed once; an entry that does not parse is never nearest.
  struct Entry {
    bool valid = false;
    int rgb[3] = {0, 0, 0};
  };
  static const std::array<Entry, 256> palette = [] {
    std::array<Entry, 256> entries;
    for (int index = 1; index <= 255; ++index)
      entries[index].valid = parseRgb(slideColourRgb(index), entries[index].rgb);
    return entries;
  }();
  int best = 7;
  long bestDistance = std::numeric_limits<long>::max();
  for (int index = 1; index <= 255; ++index) {
    if (!palette[index].valid) continue;
    const int* have = palette[index].rgb;
    long d = 0;
    for (int k = 0; k < 3; ++k) d += static_cast<long>(want[k] - have[k]) * (want[k] - have[k]);
    if (d < bestDistance) bestDistance = d, best = index;
  }
  return best;
}

Slide drawingSlide(AcDbDatabase& db, const AcGePoint2d& corner1, const AcGePoint2d& corner2, int width, int height) {
  SlideView view(corner1, corner2, width, height);
  PictureScale scale;
  scale.pixelsPerUnit = view.pixelsPerUnit();
  scale.viewHeight = view.slide().height / view.pixelsPerUnit();
  Picture picture = drawingPicture(db, scale);
  const PictureDashes dashes(picture.shapes(), view.pixelsPerUnit());
  for (const PictureShape& shape : picture.shapes()) {
    int colour = nearestColourIndex(shape.rgb);
    if (shape.kind == PictureShape::Kind::kStroke && !dashes.dashed(shape))
      addWideRun(view, shape.points, shape.width, colour);
    else if (shape.kind == PictureShape::Kind::kStroke)
      for (const auto& piece : dashes.pieces(shape)) addWideRun(view, piece, shape.width, colour);
    else if (shape.kind == PictureShape::Kind::kStrokes)
      for (size_t i = 1; i < shape.points.size(); i += 2) view.addLine(shape.points[i - 1], shape.points[i], colour);
    else if (shape.kind == PictureShape::Kind::kRay || shape.kind == PictureShape::Kind::kXline)
      view.addUnboundedLine(shape.points[0], shape.points[1], shape.kind == PictureShape::Kind::kXline, colour);
    else if (shape.kind == PictureShape::Kind::kFill && shape.islands.empty() && shape.points.size() >= 3)
      view.addFill(shape.points, colour);
    else if (shape.kind == PictureShape::Kind::kFill)
      // Fill records hold no holes: a fill with islands goes as the pieces that cover what it fills.
      for (const auto& piece : AcGePolygon::evenOddTrapezoids(outlinesOf(shape))) view.addFill(piece, colour);
    else if (shape.kind == PictureShape::Kind::kPoint) {
      const PointFigure figure =
          pointFigure(shape, picture.pointStyle(), scale.viewHeight, kChordPixels / view.pixelsPerUnit());
      if (figure.dot) addRun(view, {shape.points.front()}, colour);
      for (const auto& stroke : figure.strokes) addRun(view, stroke, colour);
    }
  }
  return view.slide();
}

}  // namespace gi
