#include "gi/drawing_slide.h"

#include <array>
#include <utility>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "ge/bulge.h"
#include "ge/even_odd_trapezoids.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"
#include "gi/picture_clip.h"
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

// What the shapes of a picture are drawn on a slide with: its screen, its
// linetypes' dashes at the screen's scale, and how its points show.
struct SlideDrawing {
  SlideView& view;
  const PictureDashes& dashes;
  const PointStyle& pointStyle;
  double viewHeight;
};

// A shape as the screen's vectors and fills in its colour.
void addShape(const SlideDrawing& slide, const PictureShape& shape, int colour) {
  SlideView& view = slide.view;
  const PictureDashes& dashes = slide.dashes;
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
        pointFigure(shape, slide.pointStyle, slide.viewHeight, kChordPixels / view.pixelsPerUnit(), view.visible());
    if (figure.dot) addRun(view, {shape.points.front()}, colour);
    for (const auto& stroke : figure.strokes) addRun(view, stroke, colour);
  }
}

// A slide has no background colour to fill with: a background fill of the
// picture (a wipeout) hides what lies under it by leaving it out. A mask is
// such a fill's outline, as a clip that shows what lies outside it, and
// the box of that outline; it hides what the picture drew before it.
struct Mask {
  size_t shape;  // the fill's place in the picture
  PictureClip leaves;
  AcGeExtents2d box;
};

std::vector<Mask> masksOf(const std::vector<PictureShape>& shapes) {
  std::vector<Mask> masks;
  for (size_t i = 0; i < shapes.size(); ++i) {
    const PictureShape& s = shapes[i];
    if (s.kind != PictureShape::Kind::kFill || !s.background || s.points.size() < 3) continue;
    Mask mask{i, {s.points, true}, {}};
    for (const AcGePoint2d& p : s.points) mask.box.addPoint(p);
    masks.push_back(std::move(mask));
  }
  return masks;
}

AcGeExtents2d boxOf(const PictureShape& shape) {
  AcGeExtents2d box;
  for (const AcGePoint2d& p : shape.points) box.addPoint(p);
  for (const auto& island : shape.islands)
    for (const AcGePoint2d& p : island) box.addPoint(p);
  return box;
}

// The shape with each dash of its linetype a stroke of its own, so that a
// mask cuts the dashes the slide draws, not the pattern laid anew.
std::vector<PictureShape> undashed(const PictureShape& shape, const PictureDashes& dashes) {
  if (!dashes.dashed(shape)) return {shape};
  std::vector<PictureShape> pieces;
  for (std::vector<AcGePoint2d>& run : dashes.pieces(shape)) {
    PictureShape piece = shape;
    piece.dashes.clear();
    piece.points = std::move(run);
    pieces.push_back(std::move(piece));
  }
  return pieces;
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
  const std::vector<PictureShape>& shapes = picture.shapes();
  const PictureDashes dashes(shapes, view.pixelsPerUnit());
  const SlideDrawing slide{view, dashes, picture.pointStyle(), scale.viewHeight};
  const std::vector<Mask> masks = masksOf(shapes);
  size_t firstLater = 0;  // the first mask after the shape
  for (size_t i = 0; i < shapes.size(); ++i) {
    const PictureShape& shape = shapes[i];
    while (firstLater < masks.size() && masks[firstLater].shape <= i) ++firstLater;
    // A background fill shows as what it hides.
    if (shape.background) continue;
    const int colour = nearestColourIndex(shape.rgb);
    std::vector<const Mask*> over;
    if (firstLater < masks.size()) {
      const AcGeExtents2d box = boxOf(shape);
      const bool unbounded = shape.kind == PictureShape::Kind::kRay || shape.kind == PictureShape::Kind::kXline;
      for (size_t m = firstLater; m < masks.size(); ++m)
        if (unbounded || box.intersects(masks[m].box)) over.push_back(&masks[m]);
    }
    if (over.empty()) {
      addShape(slide, shape, colour);
      continue;
    }
    std::vector<PictureShape> shown = undashed(shape, dashes);
    for (const Mask* mask : over) {
      std::vector<PictureShape> left;
      for (PictureShape& piece : shown)
        for (PictureShape& part : clippedShape(std::move(piece), mask->leaves)) left.push_back(std::move(part));
      shown = std::move(left);
    }
    for (const PictureShape& piece : shown) addShape(slide, piece, colour);
  }
  return view.slide();
}

}  // namespace gi
