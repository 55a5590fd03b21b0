#include "bench_ratio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace korvel::bench {

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MedianRatio(const TimedRun& numerator, const TimedRun& denominator, double scale, int rounds) {
  std::vector<double> ratios;
  for (int round = 0; round < std::max(1, rounds); ++round) {
    double above = 0, below = 0;
    if (round % 2 == 0) {
      above = numerator();
      below = denominator();
    } else {
      below = denominator();
      above = numerator();
    }
    ratios.push_back(above / (scale * below));
  }
  std::sort(ratios.begin(), ratios.end());
  const size_t middle = ratios.size() / 2;
  return ratios.size() % 2 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
}

void ReportGrowth(const char* name, const TimedRun& small, const TimedRun& large, double scale, int rounds) {
  std::printf("RATIO %s %.3f growth\n", name, MedianRatio(large, small, scale, rounds));
  std::fflush(stdout);
}

void ReportPeerOverOurs(const char* name, const TimedRun& peer, const TimedRun& ours, int rounds) {
  std::printf("RATIO %s %.3f peer/ours\n", name, MedianRatio(peer, ours, 1.0, rounds));
  std::fflush(stdout);
}

}  // namespace korvel::bench
