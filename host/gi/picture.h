#pragma once
// A flat picture in world XY: stroked runs, filled outlines and texts, each in
// one colour. World draws record into it; it writes itself as SVG.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ge/extents2d.h"
#include "ge/point2d.h"

namespace gi {

struct PictureShape {
  // A run of strokes through the points; separate strokes, each from one
  // point to the next, the points taken in pairs (a hatch's pattern); a
  // filled outline; a text; a half-line from points[0] through points[1],
  // and the unbounded line through both, drawn across the picture's frame;
  // a point entity at points[0], drawn as the picture's point style says
  // (gi/point_figure.h), the axes of its figure running from there to
  // points[1] and points[2] (a unit of its plane each, placed).
  enum class Kind { kStroke, kStrokes, kFill, kText, kRay, kXline, kPoint };
  Kind kind = Kind::kStroke;
  float opacity = 1.0f;              // 1 hides what lies under the shape; 0.4 lets 60% of it show through
  std::string rgb = "#ffffff";       // "#rrggbb"
  double width = 0.0;                // stroke width in drawing units (a polyline's own width); 0 is none
  double lineWeight = 0.0;           // strokes: the pen's width in millimetres (a lineweight); 0 is a hairline
  // kStroke: its linetype's pattern in drawing units, scaled (see dash_pattern.h); empty for a continuous line.
  // The pattern is laid along the whole of `points` when the picture is drawn, at the scale it is drawn at.
  std::vector<double> dashes;
  std::vector<AcGePoint2d> points;   // kStroke, kStrokes, kFill, kRay, kXline; the text's insertion point for kText
  // kFill: further outlines filled with `points` by the even-odd rule (holes,
  // and islands within them filled again).
  std::vector<std::vector<AcGePoint2d>> islands;
  std::wstring text;
  double height = 0.0;               // text height
  double rotation = 0.0;             // text direction, radians from the X axis
  double widthFactor = 1.0;          // text: its characters' advance, as the drawing's text metric takes it
  bool mirrored = false;             // text: its characters stand clockwise from its direction, a mirror image
  double oblique = 0.0;              // text: its characters' slant from upright, radians, positive leaning forward
  // text: a factor on the spacing from one character to the next, 1 as the
  // metric lays them (each character's place is its advance times it, the
  // character at the start of its place).
  double tracking = 1.0;
  // text: lines over its characters, under them and through them, as long as
  // its characters' places.
  bool overline = false;
  bool underline = false;
  bool strikethrough = false;
  // kFill: filled in the picture's background colour, not `rgb`, hiding what
  // lies under it (a wipeout).
  bool background = false;
};

// The colour the picture is drawn on.
inline constexpr const char* kBackgroundRgb = "#000000";

// The width on the picture of a hairline, in the picture's pixels, and the
// lineweight drawn that wide, in millimetres.
inline constexpr double kHairlinePixels = 0.25;
inline constexpr double kHairlineWeight = 0.25;
// How far a chord that stands for a curve strays from it on the picture at
// most, in its pixels.
inline constexpr double kChordPixels = 0.5;

// The scale a picture is drawn at: fitted into `pixels` on its longer side,
// its margin besides (its SVG); or, where `pixelsPerUnit` is given, at that
// many pixels a drawing unit in a view `viewHeight` drawing units high (a
// slide of a window of the drawing).
struct PictureScale {
  double pixels = 1024.0;
  double pixelsPerUnit = 0.0;
  double viewHeight = 0.0;
};

// How a drawing shows its point entities: its PDMODE and PDSIZE.
struct PointStyle {
  int mode = 0;
  double size = 0.0;
};

// How many equal chords an arc of `radius` turning through `sweep` (radians,
// either way) is drawn in so that none strays more than `deviation` from it:
// one at least every quarter turn, two at least, and at most 65,536.
int arcChords(double radius, double sweep, double deviation);

// Whether every point's coordinates are finite numbers.
bool allFinite(const std::vector<AcGePoint2d>& points);

// How long a text is along its baseline: its characters' places, each its
// advance in the drawing's text metric times its tracking.
double textLength(const PictureShape& text);

// The corners of a text's box, from its insertion point along its baseline
// and up (down, for a mirror image), leaning forward as its characters do,
// and reaching to the lines over and under it that it draws.
std::array<AcGePoint2d, 4> textCorners(const PictureShape& text);

// Where a picture shows what is added to it: inside a closed outline of the
// plan by the even-odd rule or, inverted, outside it (a block reference
// clipped to a boundary shows its block so).
struct PictureClip {
  std::vector<AcGePoint2d> outline;
  bool inverted = false;
};

class Picture {
 public:
  explicit Picture(PictureScale scale = {}) : scale_(scale) {}

  const PictureScale& scale() const { return scale_; }
  // The point style the picture's point entities are drawn in.
  void setPointStyle(PointStyle style) { pointStyle_ = style; }
  const PointStyle& pointStyle() const { return pointStyle_; }

  // How far, in drawing units, a chord may stray from the curve it stands
  // for so that it strays no more than kChordPixels on the picture, for a
  // curve through the points given (placed, as the picture is): at the
  // picture's scale when it has one; else at the scale that fits what the
  // picture holds together with those of the points that the clips in force
  // show, or, where they show none, with all of them. What a picture holds
  // only grows, and its frame with it, so that a chord within kChordPixels
  // when it is drawn is still within it on the picture written. Infinite
  // where nothing frames the picture yet.
  double chordDeviation(const std::vector<AcGePoint2d>& through) const;

  // Adds what of the shape the clips in force show (see gi/picture_clip.h).
  void add(PictureShape shape);
  // Frames the picture by outlines that bound what is drawn but are not
  // drawn themselves (a pattern hatch's loops, which its strokes need not
  // reach), as far as the clips in force show them.
  void frameBy(std::vector<std::vector<AcGePoint2d>> outlines);
  // The clips that what is added from now on is shown through, each where
  // the one before it shows; none shows it whole.
  void setClips(std::vector<PictureClip> clips) { clips_ = std::move(clips); }
  const std::vector<PictureClip>& clips() const { return clips_; }
  const std::vector<PictureShape>& shapes() const { return shapes_; }
  bool isEmpty() const { return shapes_.empty(); }

  // An <svg> document on its background colour (kBackgroundRgb), world Y
  // pointing up, the whole picture fitted into its scale's pixels on its
  // longer side with a margin of 16 pixels; rays and
  // unbounded lines run across it, and widen it only when nothing else is
  // drawn (to their first points). Lines are drawn a pen's width on that
  // picture whatever the drawing's unit: a hairline is kHairlinePixels wide,
  // a lineweight that many per 0.25 mm (never thinner than a hairline), and
  // a polyline's own width its width in drawing units on the picture's
  // scale. Separate strokes are drawn by
  // path elements of many strokes each, so that a hatch of a million
  // strokes stays a document a browser opens. A point entity's figure is
  // sized for the picture's height, its margin included, where the point
  // style says so; a point drawn as a dot fills the one pixel it lies in.
  std::string toSvg() const;

 private:
  // Adds the shape as it is, framing the picture by it.
  void keep(PictureShape shape);

  PictureScale scale_;
  PointStyle pointStyle_;
  std::vector<PictureShape> shapes_;
  std::vector<PictureClip> clips_;
  AcGeExtents2d extents_;
  AcGeExtents2d unboundedStarts_;  // of the rays and unbounded lines
};

}  // namespace gi
