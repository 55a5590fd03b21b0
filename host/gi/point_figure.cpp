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

// Whether an outline round `at`, no nearer to it than `inner` and no further
// than `outer`, can cross the frame: not where the frame lies wholly within
// `inner` of the point or wholly beyond `outer` from it.
bool meetsFrame(const AcGePoint2d& at, double inner, double outer, const korvel::Box2d& frame) {
  const double nearX = std::max({frame.x0 - at.x, at.x - frame.x1, 0.0});
  const double nearY = std::max({frame.y0 - at.y, at.y - frame.y1, 0.0});
  const double farX = std::max(std::fabs(at.x - frame.x0), std::fabs(at.x - frame.x1));
  const double farY = std::max(std::fabs(at.y - frame.y0), std::fabs(at.y - frame.y1));
  return outer >= std::hypot(nearX, nearY) && inner <= std::hypot(farX, farY);
}

}  // namespace

PointFigure pointFigure(const PictureShape& point, const PointStyle& style, double viewHeight, double deviation,
                        const korvel::Box2d& frame) {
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
  // The circle and the square (an ellipse and a parallelogram, a reference
  // stretching them) lie at least half of their axes' cross product over
  // their sum from the point, and at most half of that sum.
  const double sum = x.length() + y.length();
  const double inner = sum > 0.0 ? std::fabs(x.x * y.y - x.y * y.x) / sum / 2 : 0.0, outer = sum / 2;
  const bool round = meetsFrame(at, inner, outer, frame);
  if ((style.mode & kCircle) && round) {
    const int chords = arcChords(std::max(x.length(), y.length()) / 2, 2 * M_PI, deviation);
    std::vector<AcGePoint2d> circle;
    for (int k = 0; k <= chords; ++k) {
      const double angle = 2 * M_PI * k / chords;
      circle.push_back(spot(std::cos(angle) / 2, std::sin(angle) / 2));
    }
    figure.strokes.push_back(std::move(circle));
  }
  if ((style.mode & kSquare) && round)
    figure.strokes.push_back({spot(-0.5, -0.5), spot(0.5, -0.5), spot(0.5, 0.5), spot(-0.5, 0.5), spot(-0.5, -0.5)});
  // A figure too large for the numbers the picture writes shows nothing.
  figure.strokes.erase(std::remove_if(figure.strokes.begin(), figure.strokes.end(),
                                      [](const std::vector<AcGePoint2d>& stroke) { return !allFinite(stroke); }),
                       figure.strokes.end());
  return figure;
}

}  // namespace gi
