#pragma once
// Ratios of timings measured side by side. The two sides of a ratio are run
// one after the other in each of several rounds (which one goes first
// alternates), so that whatever else the machine does in a moment weighs on
// both alike, and the median of the rounds' ratios is printed as
//   RATIO <name> <value> growth|peer/ours
// bench/run.sh says what each kind means and which way is better.
#include <functional>
#include <vector>

namespace korvel::bench {

// One side of a ratio: does its work once and gives the seconds of the part
// it times (setting up the drawing it works on stays outside that time).
using TimedRun = std::function<double()>;

// The seconds `work` takes.
double Seconds(const std::function<void()>& work);

// The median of the values (0 when there are none).
double Median(std::vector<double> values);

// The median over the rounds of numerator / (scale x denominator), the two
// timed in turn in every round.
double MedianRatio(const TimedRun& numerator, const TimedRun& denominator, double scale, int rounds);

// A growth ratio: the time of the large case over `scale` times the time of
// the small one, `scale` being how much more work the large case does (1
// when each side's time is already a time per unit of work). 1 when the
// cost grows with the work; lower is better.
void ReportGrowth(const char* name, const TimedRun& small, const TimedRun& large, double scale, int rounds = 5);

// A plain peer's time over ours on the same work: above 1 when ours is
// faster; higher is better.
void ReportPeerOverOurs(const char* name, const TimedRun& peer, const TimedRun& ours, int rounds = 5);

}  // namespace korvel::bench
