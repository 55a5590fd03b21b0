// Area statistics as CALHATCHAREA collects them by layer: the user picks one hatch and the dialog lists every
// hatch of its layer with its area, keeping the running totals. 1x is 200 hatches, 100x is 20,000 (every tenth
// with an island) on one layer of a drawing that holds as many other entities elsewhere. The growth ratio
// area_statistics_100x is the time at 100x over 100 times the time at 1x (near 1 for linear work).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/dialoginput.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "rx/text_codec.h"
#include "tools/frame/CDlgStatArea.h"
#include "tools/frame/ToolsResources.h"

namespace {

void square(AcDbHatch& h, Adesk::Int32 type, double x, double y, double side) {
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  for (AcGePoint2d p :
       {AcGePoint2d(x, y), AcGePoint2d(x + side, y), AcGePoint2d(x + side, y + side), AcGePoint2d(x, y + side)}) {
    vertices.append(p);
    bulges.append(0.0);
  }
  h.appendLoop(type, vertices, bulges);
}

std::unique_ptr<AcDbDatabase> drawing(int hatches) {
  auto db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
  for (int k = 0; k < hatches; ++k) {
    auto* h = new AcDbHatch;
    h->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
    const double x = 20.0 * (k % 100), y = 20.0 * (k / 100);
    square(*h, AcDbHatch::kExternal | AcDbHatch::kPolyline, x, y, 10);
    if (k % 10 == 0) square(*h, AcDbHatch::kPolyline, x + 3, y + 3, 4);
    space->appendAcDbEntity(h);
    h->close();
    auto* line = new AcDbLine(AcGePoint3d(x, y - 5, 0), AcGePoint3d(x + 10, y - 5, 0));
    line->setColorIndex(3);
    space->appendAcDbEntity(line);
    line->close();
  }
  return db;
}

double secondsForStatistics(int hatches) {
  auto db = drawing(hatches);
  acDocManager->newDocument()->setDatabase(db.get());
  AddToolsResources();
  std::istringstream script(korvelToUtf8(L"@click 591\n@click 592\n2\n5,0\n\n@click 2\n"));
  korvel::LineSource source(script, false);
  korvel::CommandLine::instance().setSource(&source);
  const auto t0 = std::chrono::steady_clock::now();
  {
    korvel::DialogConnection connection;
    ToolsResourceScope resources;
    CDlgStatArea dialog;
    dialog.DoModal();
    if (dialog.m_entityIds.length() != hatches) std::printf("counted %d of %d\n", dialog.m_entityIds.length(), hatches);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  korvel::CommandLine::instance().setSource(nullptr);
  acDocManager->closeDocument();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_AreaStatistics(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(secondsForStatistics(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_AreaStatistics)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_AreaStatisticsGrowth(benchmark::State& state) {
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "area_statistics_100x", [] { return secondsForStatistics(200); }, [] { return secondsForStatistics(20000); },
        100);
}
BENCHMARK(BM_AreaStatisticsGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  korvel::setOutputSink([](const std::wstring&) {});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
