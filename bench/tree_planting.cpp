// The tree commands at two sizes, each reported as a growth ratio: the time for 100 times the work over 100 times
// the time for the small case (near 1 for work that grows as n log n at worst).
//
// RATIO tree_clipping_growth: CLIPTREESUPERPOSE on 20 and on 2,000 trees in clusters of 5, each cluster a large
// crown with four smaller ones overlapping it, the clusters 20 apart. Finding a group asks the crown index for
// what lies near it and each clipped tree costs the same (the plain pass of pair tests would give about 100).
//
// RATIO tree_layout_growth: REGIONDISPOSETREE's rectangular array of 10 x 10 and of 100 x 100 trees in a region
// of 1,000 vertices (a wavy polygon about the array); every place is tested against the region and every tree is
// planted and grouped.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "base/ArxEntity.h"
#include "base/CArxBlock.h"
#include "bench_ratio.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "db/polyline.h"
#include "ed/cmdline.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "planting/AsdkDataManager.h"
#include "planting/TreeClipCommand.h"
#include "planting/TreeLayoutCommand.h"
#include "ui/cstring.h"

namespace {

AcDbObjectId append(AcDbEntity* entity) {
  AcDbObjectId id;
  ArxEntity::Arx_addToModelSpace(entity, id);
  entity->close();
  return id;
}

// A block "TREE" of a unit circle with a cross.
AcDbObjectId TreeBlock() {
  AcArray<AcDbObjectId> parts;
  parts.append(append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1)));
  parts.append(append(new AcDbLine(AcGePoint3d(-1, 0, 0), AcGePoint3d(1, 0, 0))));
  parts.append(append(new AcDbLine(AcGePoint3d(0, -1, 0), AcGePoint3d(0, 1, 0))));
  const AcDbObjectId tree = CArxBlock::Arx_MakeBlock(L"TREE", AcGePoint3d(0, 0, 0), parts);
  for (AcDbObjectId part : parts) ArxEntity::Arx_EraseEntity(part);
  return tree;
}

// `clusters` clusters of five references of the tree.
void ClusterDrawing(int clusters) {
  const AcDbObjectId tree = TreeBlock();
  const int side = 1 + static_cast<int>(std::sqrt(clusters));
  for (int c = 0; c < clusters; ++c) {
    const double x = 20.0 * (c % side), y = 20.0 * (c / side);
    CArxBlock::Arx_addblockspace(tree, AcGePoint3d(x, y, 0), 3, 0);
    const double offsets[4][2] = {{3, 0}, {0, 3}, {-3, 0}, {0, -3}};
    for (const auto& o : offsets) CArxBlock::Arx_addblockspace(tree, AcGePoint3d(x + o[0], y + o[1], 0), 1, 0);
  }
}

// Seconds for the command run by `run` in a fresh drawing that `prepare` fills; "ALL" answers a selection.
double Seconds(const std::function<void()>& prepare, const std::function<void()>& run) {
  AcDbDatabase db(true);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  acDocManager->newDocument()->setDatabase(&db);
  prepare();
  std::istringstream answers("ALL\n\n");
  korvel::LineSource source(answers, false);
  korvel::CommandLine::instance().setSource(&source);
  const double seconds = korvel::bench::Seconds(run);
  korvel::CommandLine::instance().setSource(nullptr);
  acDocManager->closeDocument();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

double SecondsToClip(int clusters) {
  return Seconds([clusters] { ClusterDrawing(clusters); }, [] { CmdClipTreeSuperpose(); });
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

// An array of n x n trees 3 apart in the region about it.
double SecondsToLayOut(int n) {
  AcDbObjectId region;
  const auto prepare = [&] {
    TreeBlock();
    const double half = 1.5 * (n - 1);
    region = WavyRegion(AcGePoint3d(half, half, 0), half * 1.45);
    CDocData& data = TarvoSoftData();
    data.treeNames.RemoveAll();
    data.treeNames.Add(L"TREE");
    data.layoutRows = data.layoutColumns = n;
    data.layoutRowSpacing = data.layoutColumnSpacing = 3;
  };
  const auto run = [&] {
    CStringArray files;
    files.Add(L"TREE.dwg");
    AcArray<double> diameters;
    diameters.append(2.5);
    DisposeTreesRect(files, diameters, AcGePoint3d(0, 0, 0), region, 0);
  };
  return Seconds(prepare, run);
}

void BM_TreeClipping(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SecondsToClip(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_TreeClipping)->Arg(4)->Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TreeLayout(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SecondsToLayOut(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_TreeLayout)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  korvel::setOutputSink([](const std::wstring&) {});
  korvel::setSysVarShort(L"CMDECHO", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  korvel::bench::ReportGrowth(
      "tree_clipping_growth", [] { return SecondsToClip(4); }, [] { return SecondsToClip(400); }, 100);
  korvel::bench::ReportGrowth(
      "tree_layout_growth", [] { return SecondsToLayOut(10); }, [] { return SecondsToLayOut(100); }, 100);
  return 0;
}
