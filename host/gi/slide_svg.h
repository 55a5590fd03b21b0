#pragma once
// Slides drawn as SVG, for the slide picker and previews.
#include <string>

#include "gi/slide_file.h"

namespace gi {

// An <svg> element showing the slide as a screen would: black background,
// vectors and fills in their colours, the screen's aspect ratio kept. With a
// width and height the picture is fitted into that box and centred; with 0 it
// keeps the slide's own height in pixels.
std::string slideToSvg(const Slide& slide, double width = 0.0, double height = 0.0);

// The colour index as "#rrggbb" on a dark screen (index 7 and 0 are white).
std::string slideColourRgb(int colourIndex);

}  // namespace gi
