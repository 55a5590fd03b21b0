// CLIPTREESUPERPOSE on 20 and on 2,000 trees in clusters of 5: each cluster is a large crown with four smaller
// ones overlapping it, the clusters 20 apart. Finding a group asks the crown index for what lies near it, and
// each clipped tree costs the same, so the work grows with the trees: RATIO tree_clipping_growth is the time for
// 2,000 trees over 100 times the time for 20 (near 1 for linear work; the plain pass of pair tests would give
// about 100).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

#include "base/ArxEntity.h"
#include "base/CArxBlock.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "ed/cmdline.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "planting/TreeClipCommand.h"

namespace {

AcDbObjectId append(AcDbEntity* entity) {
  AcDbObjectId id;
  ArxEntity::Arx_addToModelSpace(entity, id);
  entity->close();
  return id;
}

// A tree block (a unit circle with a cross) and `clusters` clusters of five references of it.
void ClusterDrawing(int clusters) {
  AcArray<AcDbObjectId> parts;
  parts.append(append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1)));
  parts.append(append(new AcDbLine(AcGePoint3d(-1, 0, 0), AcGePoint3d(1, 0, 0))));
  parts.append(append(new AcDbLine(AcGePoint3d(0, -1, 0), AcGePoint3d(0, 1, 0))));
  const AcDbObjectId tree = CArxBlock::Arx_MakeBlock(L"TREE", AcGePoint3d(0, 0, 0), parts);
  for (AcDbObjectId part : parts) ArxEntity::Arx_EraseEntity(part);
  const int side = 1 + static_cast<int>(std::sqrt(clusters));
  for (int c = 0; c < clusters; ++c) {
    const double x = 20.0 * (c % side), y = 20.0 * (c / side);
    CArxBlock::Arx_addblockspace(tree, AcGePoint3d(x, y, 0), 3, 0);
    const double offsets[4][2] = {{3, 0}, {0, 3}, {-3, 0}, {0, -3}};
    for (const auto& o : offsets) CArxBlock::Arx_addblockspace(tree, AcGePoint3d(x + o[0], y + o[1], 0), 1, 0);
  }
}

double SecondsToClip(int clusters) {
  AcDbDatabase db(true);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  acDocManager->newDocument()->setDatabase(&db);
  ClusterDrawing(clusters);
  std::istringstream answers("ALL\n\n");
  korvel::LineSource source(answers, false);
  korvel::CommandLine::instance().setSource(&source);
  const auto t0 = std::chrono::steady_clock::now();
  CmdClipTreeSuperpose();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  korvel::CommandLine::instance().setSource(nullptr);
  acDocManager->closeDocument();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_TreeClipping(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SecondsToClip(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_TreeClipping)->Arg(4)->Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  korvel::setOutputSink([](const std::wstring&) {});
  korvel::setSysVarShort(L"CMDECHO", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  double small = 0;
  for (int i = 0; i < 5; ++i) small += SecondsToClip(4) / 5;
  std::printf("RATIO tree_clipping_growth %.2f\n", SecondsToClip(400) / (100 * small));
  return 0;
}
