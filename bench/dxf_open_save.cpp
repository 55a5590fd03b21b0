// Opening and saving a 100,000-entity drawing, side by side with
// python3-ezdxf's readfile and saveas on the same file: in this process, and
// as the user meets it, korvelcad and python3 each as a whole process (wall
// time and peak resident memory, as /usr/bin/time reports them). The ratios
// are ezdxf time / our time and ezdxf memory / our memory.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

struct ProcessCost {
  double seconds = 0;
  long peakKb = 0;
};

// Runs a program to its end with no input, as /usr/bin/time measures it:
// wall time, and the peak resident memory wait4 reports.
bool runProcess(const std::vector<std::string>& args, ProcessCost& cost) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return false;
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  cost.peakKb = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// korvelcad opening and saving the drawing as a user runs it, against
// python3 reading and saving it with ezdxf; the best of a few alternating
// runs of each, so that a busy moment on the machine counts least.
void BM_DxfProcessVersusEzdxf(benchmark::State& state) {
  const std::string& path = sampleDrawing();
  std::string out = benchPath("process");
  std::string registry = benchPath("registry");
  std::vector<std::string> ours = {KORVELCAD, path, "--save", out, "--registry", registry};
  std::vector<std::string> theirs = {KORVEL_PYTHON, "-c",
                                     "import sys, ezdxf\nezdxf.readfile(sys.argv[1]).saveas(sys.argv[2])", path, out};
  for (auto _ : state) {
    ProcessCost best{1e9, 0}, bestTheirs{1e9, 0};
    for (int run = 0; run < 3; ++run) {
      ProcessCost a, b;
      if (!runProcess(ours, a) || !runProcess(theirs, b)) {
        state.SkipWithError("a process failed");
        break;
      }
      best.seconds = std::min(best.seconds, a.seconds);
      best.peakKb = best.peakKb ? std::min(best.peakKb, a.peakKb) : a.peakKb;
      bestTheirs.seconds = std::min(bestTheirs.seconds, b.seconds);
      bestTheirs.peakKb = bestTheirs.peakKb ? std::min(bestTheirs.peakKb, b.peakKb) : b.peakKb;
    }
    state.counters["korvelcad_s"] = best.seconds;
    state.counters["korvelcad_MB"] = best.peakKb / 1024.0;
    state.counters["ezdxf_s"] = bestTheirs.seconds;
    state.counters["ezdxf_MB"] = bestTheirs.peakKb / 1024.0;
    std::printf("RATIO dxf_process_open_save_100k %.2f\nRATIO dxf_process_memory_100k %.2f\n",
                bestTheirs.seconds / best.seconds,
                best.peakKb > 0 ? static_cast<double>(bestTheirs.peakKb) / static_cast<double>(best.peakKb) : 0.0);
  }
  std::remove(out.c_str());
  std::remove(registry.c_str());
}
BENCHMARK(BM_DxfProcessVersusEzdxf)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
