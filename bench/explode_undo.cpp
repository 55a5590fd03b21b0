// EXPLODE of a surveyed contour, a lightweight polyline of 20,000 / 160,000 vertices, into its segments, and U
// taking the explode back, as a user gives them at the command line. Each side works on a drawing of its own,
// made outside the time; a query of the drawing's spatial index after each command counts the index's catching
// up as part of that command.
//   explode_160k_vs_20k        the time of EXPLODE at 160,000 vertices over 8 times that at 20,000
//   undo_explode_160k_vs_20k   the time of U after it likewise
// Both are growth ratios: near 1 when the cost per segment stays the same as the polyline grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/cmdline.h"
#include "ed/printf.h"
#include "ed/sysvars.h"

namespace {

constexpr int kSmall = 20000, kLarge = 160000;

// A drawing holding one open contour line of that many vertices, winding along x.
std::unique_ptr<AcDbDatabase> contourDrawing(int vertices) {
  auto db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  auto* contour = new AcDbPolyline(static_cast<unsigned>(vertices));
  for (int k = 0; k < vertices; ++k)
    contour->addVertexAt(static_cast<unsigned>(k), AcGePoint2d(0.5 * k, 20.0 * std::sin(0.01 * k)));
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(contour);
  contour->close();
  return db;
}

// A query of the drawing's spatial index, which first catches up with what changed.
void queryIndex(AcDbDatabase& db) {
  db.entitiesMeetingBox(db.modelSpaceId(), AcGePoint3d(0, -1, 0), AcGePoint3d(1, 1, 0));
}

// The seconds of a command and of the first query of the index after it.
double commandSeconds(AcDbDatabase& db, const std::function<void()>& command) {
  return korvel::bench::Seconds([&] {
    command();
    queryIndex(db);
  });
}

struct Times {
  double explode = 0, undo = 0;
};

Times explodeThenUndo(int vertices) {
  const std::unique_ptr<AcDbDatabase> db = contourDrawing(vertices);
  queryIndex(*db);
  // What the commands print (the selection's count) goes nowhere.
  const korvel::OutputSink printing = korvel::setOutputSink([](const std::wstring&) {});
  korvel::setSysVarShort(L"CMDECHO", 0);
  Times times;
  times.explode = commandSeconds(*db, [] { acedCommand(RTSTR, L"EXPLODE", RTSTR, L"L", RTSTR, L"", 0); });
  times.undo = commandSeconds(*db, [] { acedCommand(RTSTR, L"U", 0); });
  korvel::setOutputSink(printing);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return times;
}

void BM_ExplodeThenUndo(benchmark::State& state) {
  for (auto _ : state) {
    const Times times = explodeThenUndo(static_cast<int>(state.range(0)));
    state.counters["explode_ms"] = 1e3 * times.explode;
    state.counters["undo_ms"] = 1e3 * times.undo;
  }
}
BENCHMARK(BM_ExplodeThenUndo)->Arg(kSmall)->Arg(kLarge)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ExplodeThenUndoSideBySide(benchmark::State& state) {
  const double scale = static_cast<double>(kLarge) / kSmall;
  for (auto _ : state) {
    korvel::bench::ReportGrowth(
        "explode_160k_vs_20k", [] { return explodeThenUndo(kSmall).explode; },
        [] { return explodeThenUndo(kLarge).explode; }, scale);
    korvel::bench::ReportGrowth(
        "undo_explode_160k_vs_20k", [] { return explodeThenUndo(kSmall).undo; },
        [] { return explodeThenUndo(kLarge).undo; }, scale);
  }
}
BENCHMARK(BM_ExplodeThenUndoSideBySide)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
