#include "gi/point_figure.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gi {

namespace {

constexpr int kNothing = 1, kCross = 2, kX = 3, kTick = 4;
constexpr int kCircle = 32, kSquare = 64;
// The share of the view's height a figure takes where PDSIZE is 0.
constexpr double kDefaultShare = 0.05;

}  // namespace

PointFigure pointFigure(const PictureShape& point, const PointStyle& style, double viewHeight, double deviation) {
  PointFigure figure;
  const int through = style.mode & 31;
  figure.dot = through != kNothing && (through < kCross || through > kTick);
  if (point.points.size() < 3) return figure;
  // A size that is not a number takes the default.
  const double given = std::isfinite(style.size) ? style.size : 0.0;
  const bool inUnits = given > 0.0;
  const double size = inUnits ? given : (given < 0.0 ? -given / 100.0 : kDefaultShare) * viewHeight;
  const AcGePoint2d& at = point.points[0];
  const auto axis = [&](const AcGePoint2d& end) {
    AcGeVector2d along = end - at;
    const double length = along.length();
    if (!inUnits && length > 0.0) along /= length;
    return along * size;
  };
  const AcGeVector2d x = axis(point.points[1]), y = axis(point.points[2]);
  // A point of the figure, in shares of its size across and up from the point.
  const auto spot = [&](double across, double up) { return at + x * across + y * up; };
  if (through == kCross) figure.strokes = {{spot(-0.5, 0), spot(0.5, 0)}, {spot(0, -0.5), spot(0, 0.5)}};
  if (through == kX) figure.strokes = {{spot(-0.5, -0.5), spot(0.5, 0.5)}, {spot(-0.5, 0.5), spot(0.5, -0.5)}};
  if (through == kTick) figure.strokes = {{at, spot(0, 0.5)}};
  if (style.mode & kCircle) {
    const int chords = arcChords(std::max(x.length(), y.length()) / 2, 2 * M_PI, deviation);
    std::vector<AcGePoint2d> circle;
    for (int k = 0; k <= chords; ++k) {
      const double angle = 2 * M_PI * k / chords;
      circle.push_back(spot(std::cos(angle) / 2, std::sin(angle) / 2));
    }
    figure.strokes.push_back(std::move(circle));
  }
  if (style.mode & kSquare)
    figure.strokes.push_back({spot(-0.5, -0.5), spot(0.5, -0.5), spot(0.5, 0.5), spot(-0.5, 0.5), spot(-0.5, -0.5)});
  // A figure too large for the numbers the picture writes shows nothing.
  figure.strokes.erase(std::remove_if(figure.strokes.begin(), figure.strokes.end(),
                                      [](const std::vector<AcGePoint2d>& stroke) { return !allFinite(stroke); }),
                       figure.strokes.end());
  return figure;
}

}  // namespace gi
