// Opening and saving a 100,000-entity drawing, side by side with
// python3-ezdxf's readfile and saveas on the same file. The ratios are
// reported as counters: ezdxf time / our time, our memory / ezdxf memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <fstream>
#include <string>
#include <unistd.h>

#include "db/blockref.h"
#include "db/database.h"
#include "db/point.h"
#include "db/text.h"

namespace {

constexpr int kEntities = 100000;

std::string benchPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string("korvel_bench_") + name + std::to_string(::getpid()) + ".dxf")).string();
}

std::wstring wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Points, texts and block references on a few layers, with xdata on every tenth.
const std::string& sampleDrawing() {
  static const std::string path = [] {
    std::string p = benchPath("sample");
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    db.registerApp(L"KORVEL");
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
    for (int k = 0; k < kEntities; ++k) {
      AcDbEntity* e = nullptr;
      AcGePoint3d at(k % 1000, k / 1000.0, 0);
      if (k % 3 == 0)
        e = new AcDbPoint(at);
      else if (k % 3 == 1)
        e = new AcDbText(at, L"道路 12", AcDbObjectId(), 2.5, 0.3);
      else
        e = new AcDbBlockReference(at, db.paperSpaceId());
      space->appendAcDbEntity(e);
      e->setColorIndex(static_cast<Adesk::UInt16>(1 + k % 7));
      if (k % 10 == 0) {
        ResbufChain xd(acutBuildList(1001, L"KORVEL", 1000, L"编号", 1070, k % 30000, 0));
        e->setXData(xd.get());
      }
      e->close();
    }
    space->close();
    db.saveAs(wide(p).c_str());
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return p;
  }();
  return path;
}

// Bytes held by the allocator, in KB (freed memory kept by malloc is not counted).
long allocatedKb() {
  struct mallinfo2 m = mallinfo2();
  return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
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
    if (db.saveAs(wide(out).c_str()) != Acad::eOk) state.SkipWithError("save failed");
  std::remove(out.c_str());
}
BENCHMARK(BM_DxfSave)->Unit(benchmark::kMillisecond);

// One run of each side on the same file.
void BM_DxfVersusEzdxf(benchmark::State& state) {
  const std::string& path = sampleDrawing();
  std::string out = benchPath("side");
  std::string script = benchPath("ezdxf") + ".py";
  std::ofstream(script) << "import sys, time, resource, ezdxf\n"
                           "t0 = time.perf_counter(); doc = ezdxf.readfile(sys.argv[1]); t1 = time.perf_counter()\n"
                           "doc.saveas(sys.argv[2]); t2 = time.perf_counter()\n"
                           "print(t1 - t0, t2 - t1, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)\n";
  for (auto _ : state) {
    long before = allocatedKb();
    auto t0 = std::chrono::steady_clock::now();
    auto db = std::make_unique<AcDbDatabase>(false, true);
    db->readDwgFile(wide(path).c_str());
    auto t1 = std::chrono::steady_clock::now();
    long ours = allocatedKb() - before;
    db->saveAs(wide(out).c_str());
    auto t2 = std::chrono::steady_clock::now();
    db.reset();
    double open = std::chrono::duration<double>(t1 - t0).count(), save = std::chrono::duration<double>(t2 - t1).count();
    std::string cmd = std::string(KORVEL_PYTHON) + " " + script + " " + path + " " + out;
    double theirOpen = 0, theirSave = 0;
    long theirKb = 0;
    if (FILE* p = popen(cmd.c_str(), "r")) {
      if (std::fscanf(p, "%lf %lf %ld", &theirOpen, &theirSave, &theirKb) != 3) state.SkipWithError("ezdxf failed");
      pclose(p);
    }
    state.counters["open_speedup"] = theirOpen / open;
    state.counters["save_speedup"] = theirSave / save;
    state.counters["memory_ratio"] = theirKb > 0 ? static_cast<double>(ours) / static_cast<double>(theirKb) : 0.0;
    std::printf("RATIO dxf_open_100k %.2f\nRATIO dxf_save_100k %.2f\nRATIO dxf_memory_100k_ezdxf_over_ours %.2f\n",
                theirOpen / open, theirSave / save, ours > 0 ? static_cast<double>(theirKb) / static_cast<double>(ours) : 0.0);
  }
  std::remove(out.c_str());
  std::remove(script.c_str());
}
BENCHMARK(BM_DxfVersusEzdxf)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
