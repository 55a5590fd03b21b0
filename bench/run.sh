#!/usr/bin/env bash
# Runs every benchmark of the build. Each prints its ratios as lines
#   RATIO <name> <value> <kind>
# measured side by side: the two sides timed in turns over several rounds,
# the median printed. This script says after each line what its kind means:
# - growth: the time of the large case over the time of the small case times
#   the work the large case does more (or the time per unit of work at the
#   large size over the time per unit at the small size). 1 when the cost
#   grows in proportion to the work, above 1 when it grows faster; lower is
#   better.
# - peer/ours: a plain peer's time (or memory) over ours on the same work.
#   Above 1 when ours is faster (or smaller); higher is better.
set -euo pipefail
build=${1:-build}
status=0
explain() {
  awk '$1 == "RATIO" && $4 == "growth" {
         print $0 "   <- growth ratio: 1 = cost grows with the work; lower is better"; fflush(); next }
       $1 == "RATIO" && $4 == "peer/ours" {
         print $0 "   <- peer over ours: above 1 = ours faster; higher is better"; fflush(); next }
       { print; fflush() }'
}
for bench in "$build"/bench/bench_*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" --benchmark_counters_tabular=true | explain || status=1
done
exit $status
