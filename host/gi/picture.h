#pragma once
// A flat picture in world XY: stroked runs, filled outlines and texts, each in
// one colour. World draws record into it; it writes itself as SVG.
#include <string>
#include <vector>

#include "ge/extents2d.h"
#include "ge/point2d.h"

namespace gi {

struct PictureShape {
  enum class Kind { kStroke, kFill, kText };
  Kind kind = Kind::kStroke;
  std::string rgb = "#ffffff";       // "#rrggbb"
  double width = 0.0;                // stroke width in drawing units; 0 is a hairline
  std::vector<AcGePoint2d> points;   // kStroke, kFill; the text's insertion point for kText
  // kFill: further outlines filled with `points` by the even-odd rule (holes,
  // and islands within them filled again).
  std::vector<std::vector<AcGePoint2d>> islands;
  std::wstring text;
  double height = 0.0;               // text height
  double rotation = 0.0;             // text direction, radians from the X axis
  double widthFactor = 1.0;          // text: its characters' advance, as the drawing's text metric takes it
};

class Picture {
 public:
  void add(PictureShape shape);
  const std::vector<PictureShape>& shapes() const { return shapes_; }
  bool isEmpty() const { return shapes_.empty(); }

  // An <svg> document on a black background, world Y pointing up, the whole
  // picture fitted into `pixels` on its longer side with a margin.
  std::string toSvg(double pixels = 1024.0) const;

 private:
  std::vector<PictureShape> shapes_;
  AcGeExtents2d extents_;
};

}  // namespace gi
