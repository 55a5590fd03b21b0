#!/usr/bin/env bash
# Runs every benchmark of the build; each prints its side-by-side results as
# lines "RATIO <name> <peer time / our time>".
set -euo pipefail
build=${1:-build}
status=0
for bench in "$build"/bench/bench_*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" --benchmark_counters_tabular=true || status=1
done
exit $status
