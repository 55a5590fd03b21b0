// Opening and saving drawings. In this process: a 100,000-entity drawing of
// our own, and python3-ezdxf's readfile and saveas on the same file. As the
// user meets it: korvelcad opening and saving a mixed site plan that ezdxf
// wrote (100,000 and 1,000,000 entities, bench/make_mixed_drawing.py) and a
// plain plan (100,000 lines, bulged polylines, circles, texts and inserts on
// one layer, of one block, bench/make_plain_drawing.py), as a whole process,
// side by side with the parse-and-write floor (bench/peers/dxf_floor.cpp),
// libdime (bench/peers/dxf_dime.cpp) and python3-ezdxf, each a whole process
// too: wall time and peak resident memory, the median of rounds in which the
// four take turns. A process's peak is its own: the high-water mark of the
// memory of the program it runs (VmHWM in /proc/PID/status), read as it
// exits, the benchmark tracing it for that moment alone. (What wait4 reports,
// and what the program's own getrusage would, count the memory of the
// process that started it too, which the program held until its exec.) A
// program that starts itself again (korvelcad does, for a heap of huge
// pages) is measured as the program it became.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_process.h"
#include "bench_ratio.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "db/point.h"
#include "db/polyline.h"
#include "db/text.h"

namespace {

constexpr int kEntities = 100000;

std::string benchPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string("korvel_bench_") + name + std::to_string(::getpid()) + ".dxf")).string();
}

std::wstring wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

AcDbEntity* sampleEntity(int k, AcDbObjectId block) {
  AcGePoint3d at(k % 1000, k / 1000.0, 0);
  switch (k % 5) {
    case 0:
      return new AcDbLine(at, at + AcGeVector3d(7.5, 3.25, 0));
    case 1: {
      auto* pline = new AcDbPolyline();
      for (unsigned v = 0; v < 4; ++v)
        pline->addVertexAt(v, AcGePoint2d(at.x + (v == 1 || v == 2 ? 4 : 0), at.y + (v >= 2 ? 3 : 0)), v == 1 ? 0.4142 : 0.0);
      pline->setClosed(true);
      return pline;
    }
    case 2:
      return new AcDbCircle(at, AcGeVector3d::kZAxis, 1.5 + k % 7);
    case 3:
      return new AcDbText(at, L"香樟 乔木 12", AcDbObjectId(), 2.5, 0.3);
    default:
      return new AcDbBlockReference(at, block);
  }
}

// Lines, bulged polylines, circles, Chinese texts and block references, with
// xdata on every tenth.
const std::string& sampleDrawing() {
  static const std::string path = [] {
    std::string p = benchPath("sample");
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    db.registerApp(L"KORVEL");
    auto* tree = new AcDbBlockTableRecord();
    tree->setName(L"树木");
    AcDbObjectId block;
    {
      AcDbBlockTable* table = nullptr;
      acdbOpenObject(table, db.blockTableId(), AcDb::kForWrite);
      table->add(block, tree);
      auto* circle = new AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, 2.0);
      tree->appendAcDbEntity(circle);
      circle->close();
      tree->close();
      table->close();
    }
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
    for (int k = 0; k < kEntities; ++k) {
      AcDbEntity* e = sampleEntity(k, block);
      space->appendAcDbEntity(e);
      e->setColorIndex(static_cast<Adesk::UInt16>(1 + k % 7));
      if (k % 10 == 0) {
        ResbufChain xd(acutBuildList(1001, L"KORVEL", 1000, L"编号", 1070, k % 30000, 0));
        e->setXData(xd.get());
      }
      e->close();
    }
    space->close();
    db.saveAs(wide(p).c_str(), false);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return p;
  }();
  return path;
}

void BM_DxfOpen(benchmark::State& state) {
  const std::string& path = sampleDrawing();
  for (auto _ : state) {
    AcDbDatabase db(false, true);
    if (db.readDwgFile(wide(path).c_str()) != Acad::eOk) state.SkipWithError("read failed");
  }
}
BENCHMARK(BM_DxfOpen)->Unit(benchmark::kMillisecond);

void BM_DxfSave(benchmark::State& state) {
  const std::string& path = sampleDrawing();
  AcDbDatabase db(false, true);
  db.readDwgFile(wide(path).c_str());
  std::string out = benchPath("save");
  for (auto _ : state)
    if (db.saveAs(wide(out).c_str(), false) != Acad::eOk) state.SkipWithError("save failed");
  std::remove(out.c_str());
}
BENCHMARK(BM_DxfSave)->Unit(benchmark::kMillisecond);

// ezdxf's open and save of the file in a python3 process, as it times them itself.
struct EzdxfRun {
  double open = 0, save = 0;
};

bool runEzdxf(const std::string& script, const std::string& path, const std::string& out, EzdxfRun& run) {
  const std::string cmd = std::string(KORVEL_PYTHON) + " " + script + " " + path + " " + out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return false;
  const bool read = std::fscanf(p, "%lf %lf", &run.open, &run.save) == 2;
  pclose(p);
  return read;
}

// Our open and save of the same file in this process.
struct OurRun {
  double open = 0, save = 0;
};

OurRun runOurs(const std::string& path, const std::string& out) {
  OurRun run;
  auto db = std::make_unique<AcDbDatabase>(false, true);
  run.open = korvel::bench::Seconds([&] { db->readDwgFile(wide(path).c_str()); });
  run.save = korvel::bench::Seconds([&] { db->saveAs(wide(out).c_str(), false); });
  return run;
}

// Both sides on the same file, in turns: the open and the save each as a peer-over-ours ratio. Memory is
// compared where both sides are whole processes, peak RSS against peak RSS (BM_DxfProcessMixed).
void BM_DxfVersusEzdxf(benchmark::State& state) {
  const std::string& path = sampleDrawing();
  std::string out = benchPath("side");
  std::string script = benchPath("ezdxf") + ".py";
  std::ofstream(script) << "import sys, time, ezdxf\n"
                           "t0 = time.perf_counter(); doc = ezdxf.readfile(sys.argv[1]); t1 = time.perf_counter()\n"
                           "doc.saveas(sys.argv[2]); t2 = time.perf_counter()\n"
                           "print(t1 - t0, t2 - t1)\n";
  for (auto _ : state) {
    EzdxfRun theirs;
    OurRun ours;
    const auto ezdxf = [&] {
      if (!runEzdxf(script, path, out, theirs)) state.SkipWithError("ezdxf failed");
    };
    korvel::bench::ReportPeerOverOurs(
        "dxf_open_100k", [&] { ezdxf(); return theirs.open; }, [&] { ours = runOurs(path, out); return ours.open; }, 3);
    korvel::bench::ReportPeerOverOurs(
        "dxf_save_100k", [&] { ezdxf(); return theirs.save; }, [&] { ours = runOurs(path, out); return ours.save; }, 3);
  }
  std::remove(out.c_str());
  std::remove(script.c_str());
}
BENCHMARK(BM_DxfVersusEzdxf)->Iterations(1)->Unit(benchmark::kSecond);

// korvelcad opening and saving a plan as a user runs it, and its peers doing
// the same, as whole processes taking turns round by round.
void processTurns(benchmark::State& state, const std::string& kind) {
  const long entities = state.range(0);
  const int rounds = entities >= 1000000 ? 3 : 5;
  const std::string path = korvel::bench::planDrawing(kind, entities);
  if (path.empty()) {
    state.SkipWithError(("ezdxf could not write the " + kind + " drawing").c_str());
    return;
  }
  const std::string out = benchPath((kind + "-out").c_str()), registry = benchPath((kind + "-registry").c_str());
  std::vector<korvel::bench::ProcessSide> sides = {
      {"korvelcad", {KORVELCAD, path, "--save", out, "--registry", registry}},
      {"floor", {KORVEL_DXF_FLOOR, path, out}},
      {"libdime", {KORVEL_DXF_DIME, path, out}},
      {"ezdxf", {KORVEL_PYTHON, "-c", "import sys, ezdxf\nezdxf.readfile(sys.argv[1]).saveas(sys.argv[2])", path, out}},
  };
  for (auto _ : state) {
    if (const char* failed = korvel::bench::runInTurns(sides, rounds)) {
      state.SkipWithError((std::string(failed) + " failed").c_str());
      return;
    }
  }
  const double ours = korvel::bench::Median(sides[0].seconds), oursMb = korvel::bench::Median(sides[0].peakMb);
  for (const korvel::bench::ProcessSide& side : sides) {
    state.counters[std::string(side.name) + "_s"] = korvel::bench::Median(side.seconds);
    state.counters[std::string(side.name) + "_MB"] = korvel::bench::Median(side.peakMb);
  }
  const std::string size = entities >= 1000000 ? "1m" : std::to_string(entities / 1000) + "k";
  // Peer over ours, as every benchmark prints it: higher is better. The goals: ezdxf's time at least 20 times
  // ours and its peak memory at least 4 times ours; the parse-and-write floor at least 1/1.3 of our time; libdime
  // slower than us.
  const auto report = [&](const char* what, double value, const char* goal) {
    std::printf("RATIO dxf_process_%s_%s_%s %.3f peer/ours  # goal %s\n", kind.c_str(), size.c_str(), what, value, goal);
  };
  report("ezdxf_time", korvel::bench::Median(sides[3].seconds) / ours, ">= 20");
  report("ezdxf_peak_rss", korvel::bench::Median(sides[3].peakMb) / oursMb, ">= 4");
  report("floor_time", korvel::bench::Median(sides[1].seconds) / ours, ">= 0.77");
  report("libdime_time", korvel::bench::Median(sides[2].seconds) / ours, "> 1");
  std::fflush(stdout);
  std::remove(out.c_str());
  std::remove(registry.c_str());
}

void BM_DxfProcessMixed(benchmark::State& state) { processTurns(state, "mixed"); }
BENCHMARK(BM_DxfProcessMixed)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DxfProcessPlain(benchmark::State& state) { processTurns(state, "plain"); }
BENCHMARK(BM_DxfProcessPlain)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
