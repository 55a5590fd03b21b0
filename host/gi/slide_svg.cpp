#include "gi/slide_svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace gi {
namespace {

std::string rgbText(double r, double g, double b) {
  auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(r), channel(g), channel(b));
  return text;
}

// Colour indices 10 to 249 run through 24 hues 15 degrees apart; within a
// hue the last digit picks the shade: even digits full colour, odd ones pale,
// and each pair darker than the one before.
std::string hueColour(int index) {
  constexpr std::array<double, 5> kValue = {1.0, 0.8, 0.6, 0.5, 0.3};
  const double hue = (index / 10 - 1) * 15.0;
  const int digit = index % 10;
  const double value = kValue[digit / 2];
  const double saturation = digit % 2 == 0 ? 1.0 : 0.5;
  const double sector = hue / 60.0;
  const double c = value * saturation;
  const double x = c * (1.0 - std::fabs(std::fmod(sector, 2.0) - 1.0));
  const double m = value - c;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(sector)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return rgbText(r + m, g + m, b + m);
}

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

}  // namespace

std::string slideColourRgb(int colourIndex) {
  static const std::array<const char*, 10> kFixed = {"#ffffff", "#ff0000", "#ffff00", "#00ff00", "#00ffff",
                                                     "#0000ff", "#ff00ff", "#ffffff", "#808080", "#c0c0c0"};
  if (colourIndex < 0 || colourIndex > 255) return kFixed[7];
  if (colourIndex < 10) return kFixed[colourIndex];
  if (colourIndex < 250) return hueColour(colourIndex);
  const double grey = 0.2 + 0.16 * (colourIndex - 250);
  return rgbText(grey, grey, grey);
}

std::string slideToSvg(const Slide& slide, double width, double height) {
  const double pixelsHigh = std::max(slide.height, 1);
  const double pixelsWide = std::max(slide.width, 1);
  const double viewWidth = pixelsHigh * slide.displayAspectRatio();
  if (width <= 0.0 || height <= 0.0) {
    width = viewWidth;
    height = pixelsHigh;
  }
  // Pixels may not be square: x is stretched so the screen keeps its shape,
  // and y turns over because slides count rows from the bottom.
  const double stretch = viewWidth / pixelsWide;
  auto px = [&](int x) { return number((x + 0.5) * stretch); };
  auto py = [&](int y) { return number(pixelsHigh - 0.5 - y); };

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" +
                    number(height) + "\" viewBox=\"0 0 " + number(viewWidth) + " " + number(pixelsHigh) + "\">\n";
  svg += "<rect width=\"" + number(viewWidth) + "\" height=\"" + number(pixelsHigh) + "\" fill=\"#000000\"/>\n";
  for (const SlideRecord& record : slide.records) {
    if (const auto* v = std::get_if<SlideVector>(&record)) {
      svg += "<line x1=\"" + px(v->from.x) + "\" y1=\"" + py(v->from.y) + "\" x2=\"" + px(v->to.x) + "\" y2=\"" +
             py(v->to.y) + "\" stroke=\"" + slideColourRgb(v->colour) +
             "\" stroke-width=\"1\" stroke-linecap=\"square\" vector-effect=\"non-scaling-stroke\"/>\n";
      continue;
    }
    const auto& f = std::get<SlideFill>(record);
    svg += "<polygon points=\"";
    for (std::size_t i = 0; i < f.vertices.size(); ++i) {
      if (i) svg += ' ';
      svg += px(f.vertices[i].x) + "," + py(f.vertices[i].y);
    }
    // The outline in the fill's colour closes the seams between the pieces of one fill.
    const std::string rgb = slideColourRgb(f.colour);
    svg += "\" fill=\"" + rgb + "\" stroke=\"" + rgb + "\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace gi
