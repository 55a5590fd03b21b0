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
  // and the unbounded line through both, drawn across the picture's frame.
  enum class Kind { kStroke, kStrokes, kFill, kText, kRay, kXline };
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
};

// The colour the picture is drawn on, 0xRRGGBB: black, as CAD programs show model space.
inline constexpr unsigned kPictureBackground = 0x000000;

// The width on the picture of a hairline, in the picture's pixels, and the
// lineweight drawn that wide, in millimetres.
inline constexpr double kHairlinePixels = 0.25;
inline constexpr double kHairlineWeight = 0.25;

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

  // An <svg> document on its background, world Y pointing up, the whole
  // picture fitted into `pixels` on its longer side with a margin; rays and
  // unbounded lines run across it, and widen it only when nothing else is
  // drawn (to their first points). Lines are drawn a pen's width on that
  // picture whatever the drawing's unit: a hairline is kHairlinePixels wide,
  // a lineweight that many per 0.25 mm (never thinner than a hairline), and
  // a polyline's own width its width in drawing units on the picture's
  // scale. Separate strokes are drawn by
  // path elements of many strokes each, so that a hatch of a million
  // strokes stays a document a browser opens.
  std::string toSvg(double pixels = 1024.0) const;

 private:
  // Adds the shape as it is, framing the picture by it.
  void keep(PictureShape shape);

  std::vector<PictureShape> shapes_;
  std::vector<PictureClip> clips_;
  AcGeExtents2d extents_;
  AcGeExtents2d unboundedStarts_;  // of the rays and unbounded lines
};

}  // namespace gi
