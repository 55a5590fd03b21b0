// The main of a benchmark whose commands print: what they print goes
// nowhere, and no command line is echoed, so that only the timings show.
#include <benchmark/benchmark.h>

#include <string>

#include "ed/printf.h"
#include "ed/sysvars.h"

int main(int argc, char** argv) {
  korvel::setOutputSink([](const std::wstring&) {});
  korvel::setSysVarShort(L"CMDECHO", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
