/*
 * Does the arithmetic of the plot statistics on plain points and numbers, without touching the
 * drawing.
 */
#include "indices/plot_figures.h"

namespace {

constexpr double kPlotAreaFloor = 1e-8;
constexpr double kGreenAreaFloor = 1e-6;

// Divides without a check; callers must rule out a whole near zero first.
CString PercentText(double part, double whole) {
  CString text;
  text.Format(L"%0.2f%%", part * 100.0 / whole);
  return text;
}

}  // namespace

int NearestEnclosing(const AcGePoint3d& point, const std::vector<std::vector<AcGePoint3d>>& crossings) {
  int best = -1;
  double nearest = 0.0;
  for (size_t i = 0; i < crossings.size(); ++i) {
    // From inside a closed outline the ray crosses once, or an odd number of times; from outside
    // it enters and leaves, an even number.
    if (crossings[i].size() % 2 == 0) continue;
    // An odd count is at least 1, so front() exists.
    const double distance = point.distanceTo(crossings[i].front());
    if (best >= 0 && distance >= nearest) continue;
    best = static_cast<int>(i);
    nearest = distance;
  }
  return best;
}

CString PlotRatioText(double sum, double plotArea) {
  return plotArea < kPlotAreaFloor ? CString(L"0") : PercentText(sum, plotArea);
}

CString GreenRatioText(double green, double plotArea) {
  return green < kGreenAreaFloor || plotArea < kPlotAreaFloor ? CString(L"0") : PercentText(green, plotArea);
}
