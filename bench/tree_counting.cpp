// Tree counting as the schedules do it: the visible trees of the drawing, their kinds, and each kind counted over
// the pool. 1x is 200 references of 2 kinds, 100x is 20,000 references of 200 kinds, both over 60 layers (one of
// them off). RATIO tree_counting_100x is the time at 100x over 100 times the time at 1x (near 1 when the cost
// grows with the references, not with references × kinds or references × layers).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "base/ArxLayer.h"
#include "bench_ratio.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "schedules/TreeCount.h"

namespace {

constexpr int kLayers = 60;

std::unique_ptr<AcDbDatabase> plantedDrawing(int refs, int kinds) {
  auto db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  for (int l = 0; l < kLayers; ++l) {
    AcDbObjectId layer;
    ArxLayer::Arx_CreateLayer((L"层" + std::to_wstring(l)).c_str(), layer);
  }
  ArxLayer::Arx_SetLayerOffState(L"层0", true);
  AcDbObjectIdArray blocks;
  {
    AcDbBlockTable* table = nullptr;
    db->getBlockTable(table, AcDb::kForWrite);
    for (int k = 0; k < kinds; ++k) {
      auto* record = new AcDbBlockTableRecord;
      record->setName((L"树" + std::to_wstring(k)).c_str());
      AcDbObjectId id;
      table->add(id, record);
      auto* line = new AcDbLine({-1, 0, 0}, {1, 0, 0});
      record->appendAcDbEntity(line);
      line->close();
      record->close();
      blocks.append(id);
    }
    table->close();
  }
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
  for (int r = 0; r < refs; ++r) {
    auto* ref = new AcDbBlockReference(AcGePoint3d(r % 500, r / 500.0, 0), blocks[(r * 7) % kinds]);
    ref->setLayer((L"层" + std::to_wstring(r % kLayers)).c_str());
    space->appendAcDbEntity(ref);
    ref->close();
  }
  return db;
}

double secondsForCounting(int refs, int kinds) {
  auto db = plantedDrawing(refs, kinds);
  acDocManager->newDocument()->setDatabase(db.get());
  const auto t0 = std::chrono::steady_clock::now();
  AcDbObjectIdArray visible;
  CollectVisibleBlockRefs(visible);
  CStringArray blockNames, treeNames;
  ListTreeKinds(visible, blockNames, treeNames);
  const auto counts = CountTreeKinds(visible, blockNames, TreeKindKey::BlockName);
  benchmark::DoNotOptimize(counts.data());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  acDocManager->closeDocument();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_TreeCounting(benchmark::State& state) {
  const int refs = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(secondsForCounting(refs, refs / 100));
}
BENCHMARK(BM_TreeCounting)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_TreeCountingGrowth(benchmark::State& state) {
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "tree_counting_100x", [] { return secondsForCounting(200, 2); }, [] { return secondsForCounting(20000, 200); },
        100);
}
BENCHMARK(BM_TreeCountingGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  korvel::setOutputSink([](const std::wstring&) {});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
