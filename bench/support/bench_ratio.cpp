/*
 * Turns pairs of timings into one printed figure: both report functions hand their two sides to
 * MedianRatio and differ only in the scale and in which side goes on top.
 */
#include "bench_ratio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

namespace korvel::bench {

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // An even count has no single middle: sorted 1, 2, 4, 9 gives middle 2, so the result is (2 + 4)
  // / 2 = 3.
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double MedianRatio(const TimedRun& numerator, const TimedRun& denominator, double scale, int rounds) {
  std::vector<double> ratios;
  // A round count of zero or less still runs one round.
  for (int round = 0; round < std::max(1, rounds); ++round) {
    double above = 0, below = 0;
    if (round % 2 == 0) {
      above = numerator();
      below = denominator();
    } else {
      below = denominator();
      above = numerator();
    }
    // With scale 100, 0.5 s above and 0.004 s below give 0.5 / 0.4 = 1.25.
    ratios.push_back(above / (scale * below));
  }
  return Median(std::move(ratios));
}

void ReportGrowth(const char* name, const TimedRun& small, const TimedRun& large, double scale, int rounds) {
  // The large run goes on top, the reverse of the parameter order.
  std::printf("RATIO %s %.3f growth\n", name, MedianRatio(large, small, scale, rounds));
  std::fflush(stdout);
}

void ReportPeerOverOurs(const char* name, const TimedRun& peer, const TimedRun& ours, int rounds) {
  std::printf("RATIO %s %.3f peer/ours\n", name, MedianRatio(peer, ours, 1.0, rounds));
  // Flushed so the line leaves at once even when stdout is a fully buffered pipe.
  std::fflush(stdout);
}

}  // namespace korvel::bench
