// Block references that show very many pieces, each side made outside the time and timed in turns over
// several rounds:
//   trim_block_1m_over_10k       TRIM of a line at a reference to a block of 1,000,000 short lines (a surveyor's
//                                base map kept as one block) over TRIM at one to a block of 10,000, the line
//                                crossing the middle row of 100 pieces in either: the same work, so near 1 when a
//                                search through a reference costs what lies along the line, whatever the size of
//                                its block; the counters give the medians of the two TRIMs
//   open_block_loop_over_plain   the opening of a drawing of 2,000 references to a block of 20,000 lines that
//                                holds a reference to a block containing itself, over the opening of the same
//                                drawing without that reference: the same work (the reference that closes the loop
//                                shows nothing), so near 1 when the loop costs nothing
// Both are growth ratios of equal work; lower is better.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/cmdline.h"

namespace {

constexpr int kColumns = 100;
// A TRIM takes about a millisecond: many rounds steady the median against what else the machine does.
constexpr int kTrimRounds = 21;

// A drawing of one reference, at the origin, to a block of short lines in rows of 100, the line in column i of
// row j from (2i, 2j) to (2i + 1, 2j + 1).
struct MapDrawing {
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true);
  AcDbObjectId reference;
  int rows = 0;
};

std::unique_ptr<MapDrawing> mapDrawing(int pieces) {
  auto drawing = std::make_unique<MapDrawing>();
  AcDbDatabase& db = *drawing->db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  drawing->rows = pieces / kColumns;
  AcDbObjectId block;
  {
    AcDbObjectPointer<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    auto* map = new AcDbBlockTableRecord();
    map->setName(L"MAP");
    table->add(block, map);
    for (int k = 0; k < pieces; ++k) {
      const AcGePoint3d from(2.0 * (k % kColumns), 2.0 * (k / kColumns), 0);
      auto* line = new AcDbLine(from, from + AcGeVector3d(1, 1, 0));
      map->appendAcDbEntity(line);
      line->close();
    }
    map->close();
  }
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  auto* shown = new AcDbBlockReference(AcGePoint3d::kOrigin, block);
  space->appendAcDbEntity(drawing->reference, shown);
  shown->close();
  return drawing;
}

// The seconds of TRIM at the reference of a line across the middle row, picked left of the block (made
// and taken away outside the time); the drawing's spatial index is made before, as reading a drawing makes it,
// by a query where nothing lies.
double trimSeconds(MapDrawing& drawing) {
  AcDbDatabase& db = *drawing.db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  db.entitiesMeetingBox(db.modelSpaceId(), AcGePoint3d(-1000, -1000, 0), AcGePoint3d(-999, -999, 0));
  const double y = 2.0 * (drawing.rows / 2) + 0.5;
  AcDbObjectId crossing;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(-30, y, 0), AcGePoint3d(2 * kColumns + 10, y, 0));
    space->appendAcDbEntity(crossing, line);
    line->close();
  }
  ads_name edge;
  acdbGetAdsName(edge, drawing.reference);
  ads_point pick = {-20, y, 0};
  const double seconds = korvel::bench::Seconds(
      [&] { acedCommand(RTSTR, L"TRIM", RTENAME, edge, RTSTR, L"", RTPOINT, pick, RTSTR, L"", 0); });
  AcDbObjectPointer<AcDbLine> trimmed(crossing, AcDb::kForWrite);
  if (trimmed.openStatus() == Acad::eOk) trimmed->erase();
  return seconds;
}

// A drawing file of 2,000 references to BIG, a block of 20,000 short lines holding a reference to SELF, a block
// of a line that holds a reference to itself or not.
std::string loopDrawing(bool loop) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("korvel_bench_loop" + std::to_string(loop) + "_" + std::to_string(::getpid()) + ".dxf"))
                               .string();
  std::ofstream out(path);
  const auto line = [&out](double x, double y) {
    out << "0\nLINE\n8\n0\n10\n" << x << "\n20\n" << y << "\n30\n0\n11\n" << x + 0.5 << "\n21\n" << y + 0.5
        << "\n31\n0\n";
  };
  const auto insert = [&out](const char* block, double x, double y) {
    out << "0\nINSERT\n8\n0\n2\n" << block << "\n10\n" << x << "\n20\n" << y << "\n30\n0\n";
  };
  out << "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nSELF\n70\n0\n10\n0\n20\n0\n30\n0\n";
  line(0, 0);
  if (loop) insert("SELF", 2, 0);
  out << "0\nENDBLK\n0\nBLOCK\n2\nBIG\n70\n0\n10\n0\n20\n0\n30\n0\n";
  for (int k = 0; k < 20000; ++k) line(k % 200, k / 200);
  insert("SELF", 0, 0);
  out << "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  for (int k = 0; k < 2000; ++k) insert("BIG", (k % 50) * 300.0, (k / 50) * 300.0);
  out << "0\nENDSEC\n0\nEOF\n";
  return path;
}

double openSeconds(const std::string& path) {
  AcDbDatabase db(false, true);
  return korvel::bench::Seconds([&] { db.readDwgFile(std::wstring(path.begin(), path.end()).c_str()); });
}

void BM_TrimAtALargeBlock(benchmark::State& state) {
  const std::unique_ptr<MapDrawing> small = mapDrawing(10000), large = mapDrawing(1000000);
  std::vector<double> smallTrims, largeTrims;
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "trim_block_1m_over_10k", [&] { return smallTrims.emplace_back(trimSeconds(*small)); },
        [&] { return largeTrims.emplace_back(trimSeconds(*large)); }, 1, kTrimRounds);
  state.counters["trim_10k_ms"] = 1e3 * korvel::bench::Median(smallTrims);
  state.counters["trim_1m_ms"] = 1e3 * korvel::bench::Median(largeTrims);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_TrimAtALargeBlock)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OpenABlockLoop(benchmark::State& state) {
  const std::string plain = loopDrawing(false), loop = loopDrawing(true);
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "open_block_loop_over_plain", [&] { return openSeconds(plain); }, [&] { return openSeconds(loop); }, 1);
  std::filesystem::remove(plain);
  std::filesystem::remove(loop);
}
BENCHMARK(BM_OpenABlockLoop)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
