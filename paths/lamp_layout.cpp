#include "paths/lamp_layout.h"

#include <algorithm>

#include "ed/piece_count.h"
#include "paths/style_blocks.h"

namespace {
// Lengths are summed interval by interval: the last lamp may land on the
// limit with a rounding error of this size.
constexpr double kReach = 1e-9;
}  // namespace

CString LampBlockName(const CString& file) { return FileBlockName(file, 3); }

std::vector<double> CycledDistances(double length, double setback, const std::vector<double>& intervals) {
  std::vector<double> distances;
  if (intervals.empty() || setback > length + kReach) return distances;
  const double limit = length - setback + kReach * (1 + length);
  // A row of more than a drawing holds gets none; a row with an interval that does not advance ends there.
  const bool ends = std::any_of(intervals.begin(), intervals.end(), [](double interval) { return !(interval > 0); });
  if (!ends && !korvelPieceCount(limit - setback, intervals)) return distances;
  double d = setback;
  distances.push_back(d);
  for (size_t k = 0;; k = (k + 1) % intervals.size()) {
    if (!(intervals[k] > 0)) break;
    d += intervals[k];
    if (d > limit) break;
    distances.push_back(d);
  }
  return distances;
}
