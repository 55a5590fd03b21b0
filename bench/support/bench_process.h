#pragma once
// Programs run as whole processes for a benchmark: their wall time and
// their own peak resident memory, and the drawings they are run on.
#include <string>
#include <vector>

namespace korvel::bench {

struct ProcessCost {
  double seconds = 0;
  long peakKb = 0;
};

// Runs a program to its end with no input: the wall time from its start (its
// exec done) to its end, and its own peak resident memory, read when it
// stops at its exit (VmHWM in /proc/PID/status: what wait4 reports, and what
// the program's own getrusage would, count the memory of the process that
// started it too, which it held until its exec). A program that starts
// itself again (korvelcad does, for a heap of huge pages) is measured as the
// program it became. False when it did not end with status 0.
bool runProcess(const std::vector<std::string>& args, ProcessCost& cost);

// A program run in turns with others: its name, its arguments, and the wall
// time and peak memory of each of its runs.
struct ProcessSide {
  const char* name;
  std::vector<std::string> args;
  std::vector<double> seconds = {}, peakMb = {};
};

// Runs each side once in every round, in turns, the side that goes first
// moving on round by round, so that whatever else the machine does weighs
// on all alike. The name of a side that failed; null when all ran.
const char* runInTurns(std::vector<ProcessSide>& sides, int rounds);

// The drawing of that kind of `entities` entities that
// bench/make_KIND_drawing.py writes, written once with python3 and kept in
// the build folder for later runs; empty when it could not be written.
std::string planDrawing(const std::string& kind, long entities);

}  // namespace korvel::bench
