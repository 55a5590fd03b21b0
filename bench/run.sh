#!/usr/bin/env bash
# Runs every benchmark of the build; each prints its side-by-side results as
# lines "RATIO <name> <value>", most of them a peer's time over ours (higher
# is better); a line whose ratio runs the other way says so after a "#".
set -euo pipefail
build=${1:-build}
status=0
for bench in "$build"/bench/bench_*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" --benchmark_counters_tabular=true || status=1
done
exit $status
