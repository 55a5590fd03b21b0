// REGIONDISPOSETREE's rectangular array of 10 × 10 and of 100 × 100 trees in a region of 1,000 vertices (a
// star-shaped polygon about the array). Every place is tested against the region and every tree is planted and
// grouped, so the work grows with the places: RATIO tree_layout_growth is the time for 100 × 100 over 100 times
// the time for 10 × 10 (near 1 for work that grows as n log n at worst).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "base/ArxEntity.h"
#include "base/CArxBlock.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/polyline.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "planting/AsdkDataManager.h"
#include "planting/TreeLayoutCommand.h"
#include "ui/cstring.h"

namespace {

AcDbObjectId append(AcDbEntity* entity) {
  AcDbObjectId id;
  ArxEntity::Arx_addToModelSpace(entity, id);
  entity->close();
  return id;
}

// A closed polygon of 1,000 vertices about the centre, its radius waving between 0.9 and 1.1 times `radius`.
AcDbObjectId WavyRegion(AcGePoint3d centre, double radius) {
  auto* outline = new AcDbPolyline;
  for (unsigned i = 0; i < 1000; ++i) {
    const double a = 6.283185307179586 * i / 1000, r = radius * (1 + 0.1 * std::sin(40 * a));
    outline->addVertexAt(i, AcGePoint2d(centre.x + r * std::cos(a), centre.y + r * std::sin(a)));
  }
  outline->setClosed(true);
  return append(outline);
}

// Seconds for an array of n × n trees 3 apart in the region about it.
double SecondsToLayOut(int n) {
  AcDbDatabase db(true);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcArray<AcDbObjectId> parts;
  parts.append(append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1)));
  CArxBlock::Arx_MakeBlock(L"TREE", AcGePoint3d(0, 0, 0), parts);
  ArxEntity::Arx_EraseEntity(parts[0]);
  const double half = 1.5 * (n - 1);
  const AcDbObjectId region = WavyRegion(AcGePoint3d(half, half, 0), half * 1.45);
  CDocData& data = TarvoSoftData();
  data.treeNames.RemoveAll();
  data.treeNames.Add(L"TREE");
  data.layoutRows = data.layoutColumns = n;
  data.layoutRowSpacing = data.layoutColumnSpacing = 3;
  CStringArray files;
  files.Add(L"TREE.dwg");
  AcArray<double> diameters;
  diameters.append(2.5);
  const auto t0 = std::chrono::steady_clock::now();
  DisposeTreesRect(files, diameters, AcGePoint3d(0, 0, 0), region, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_TreeLayout(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SecondsToLayOut(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_TreeLayout)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  korvel::setOutputSink([](const std::wstring&) {});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  double small = 0;
  for (int i = 0; i < 5; ++i) small += SecondsToLayOut(10) / 5;
  std::printf("RATIO tree_layout_growth %.2f\n", SecondsToLayOut(100) / (100 * small));
  return 0;
}
