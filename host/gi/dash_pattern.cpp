#include "gi/dash_pattern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ge/int_within.h"

namespace gi {

namespace {

bool isGap(double length) { return length < 0.0; }

// The pattern begun at its first dash or dot: a pattern that begins with a
// gap (which a linetype file does not allow, but a drawing may hold) is the
// same repetition begun further on, so that the run's ends are still dashes.
std::vector<double> begunAtADash(const std::vector<double>& pattern) {
  std::vector<double> cycle(pattern);
  std::rotate(cycle.begin(), std::find_if_not(cycle.begin(), cycle.end(), isGap), cycle.end());
  return cycle;
}

// Walks a run by distance along it, forward only.
class RunWalk {
 public:
  explicit RunWalk(const std::vector<AcGePoint2d>& run) : run_(run), along_(run.size(), 0.0) {
    for (size_t i = 1; i < run.size(); ++i) along_[i] = along_[i - 1] + run[i - 1].distanceTo(run[i]);
  }

  double length() const { return along_.back(); }

  // The part of the run from `from` to `to` along it, no earlier than the last part asked for.
  std::vector<AcGePoint2d> part(double from, double to) {
    std::vector<AcGePoint2d> points{pointAt(from)};
    if (to <= from) return points;
    for (size_t i = segment_ + 1; i + 1 < run_.size() && along_[i] < to; ++i)
      if (along_[i] > from) points.push_back(run_[i]);
    points.push_back(pointAt(to));
    return points;
  }

 private:
  AcGePoint2d pointAt(double distance) {
    while (segment_ + 2 < run_.size() && along_[segment_ + 1] < distance) ++segment_;
    const AcGePoint2d& a = run_[segment_];
    const AcGePoint2d& b = run_[segment_ + 1];
    const double span = along_[segment_ + 1] - along_[segment_];
    if (!(span > 0.0)) return b;
    const double t = std::clamp((distance - along_[segment_]) / span, 0.0, 1.0);
    return a + (b - a) * t;
  }

  const std::vector<AcGePoint2d>& run_;
  std::vector<double> along_;  // the distance along the run to each vertex
  size_t segment_ = 0;         // the segment the walk has come to
};

}  // namespace

bool breaksLine(const std::vector<double>& pattern) {
  const auto finite = [](double length) { return std::isfinite(length); };
  return std::all_of(pattern.begin(), pattern.end(), finite) && std::any_of(pattern.begin(), pattern.end(), isGap) &&
         !std::all_of(pattern.begin(), pattern.end(), isGap) && std::isfinite(patternLength(pattern));
}

double patternLength(const std::vector<double>& pattern) {
  double length = 0.0;
  for (double dash : pattern) length += std::fabs(dash);
  return length;
}

double runLength(const std::vector<AcGePoint2d>& run) {
  double length = 0.0;
  for (size_t i = 1; i < run.size(); ++i) length += run[i - 1].distanceTo(run[i]);
  return length;
}

double dashCount(double length, const std::vector<double>& pattern) {
  if (!breaksLine(pattern)) return 1.0;
  const double repeats = std::floor(length / patternLength(pattern));
  const auto drawn = std::count_if(pattern.begin(), pattern.end(), [](double dash) { return !isGap(dash); });
  return repeats >= 1.0 ? repeats * static_cast<double>(drawn) + 1.0 : 1.0;
}

std::vector<std::vector<AcGePoint2d>> dashesAlong(const std::vector<AcGePoint2d>& run,
                                                  const std::vector<double>& pattern) {
  if (run.size() < 2 || !breaksLine(pattern)) return {run};
  RunWalk walk(run);
  const std::vector<double> cycle = begunAtADash(pattern);
  const double period = patternLength(cycle);
  const double repeats = std::floor(walk.length() / period);
  if (!(repeats >= 1.0)) return {run};
  // The whole repetitions from the start dash's end to the end dash's start, each begun after its first dash:
  // their lengths and the two end dashes make the run's.
  const double end = (cycle.front() + walk.length() - repeats * period) / 2.0;
  const size_t between = korvel::integerWithin(repeats * static_cast<double>(cycle.size()) - 1.0, size_t{0}, SIZE_MAX);
  std::vector<std::vector<AcGePoint2d>> pieces{walk.part(0.0, end)};
  double at = end;
  for (size_t k = 1; k <= between; ++k) {
    const double dash = cycle[k % cycle.size()];
    if (!isGap(dash)) pieces.push_back(walk.part(at, at + dash));
    at += std::fabs(dash);
  }
  pieces.push_back(walk.part(walk.length() - end, walk.length()));
  return pieces;
}

}  // namespace gi
