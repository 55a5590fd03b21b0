// The installer's folder copy, as its worker copies a main folder with a
// progress message to the install page per entry and a log line per file:
// 10,000 small files against 100, timed in rounds that alternate which side
// goes first, each side's median taken:
// "RATIO install_copy <time for 10,000 / (100 x time for 100)>", near 1 when
// the copy costs the same per file however full the folder is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "install/setup/setup_thread.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The install page's part: it shows each entry the worker reports.
class CountingPage : public CWnd {
 public:
  CountingPage() {
    Create(L"", L"page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0);
    MapMessage(WM_SETUP_PROGRESS, &CountingPage::progress);
  }
  long entries = 0;

 private:
  LRESULT progress(WPARAM, LPARAM) { return ++entries, 1; }
};

fs::path makeSource(const fs::path& root, const std::string& name, int files) {
  const fs::path folder = root / name;
  fs::create_directories(folder);
  for (int i = 0; i < files; ++i) {
    std::FILE* out = std::fopen((folder / ("块" + std::to_string(i) + ".sld")).c_str(), "wb");
    std::fputs("AutoCAD Slide\r\n", out);
    std::fclose(out);
  }
  return folder;
}

double copyOnce(const fs::path& source, const fs::path& destination, long expected) {
  fs::remove_all(destination);
  CountingPage page;
  CSetupThread worker;
  worker.m_pMainWnd = &page;
  const auto start = std::chrono::steady_clock::now();
  worker.CopyFolder(source.string(), destination.string());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (page.entries != expected) std::abort();
  return seconds;
}

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

constexpr int kRounds = 5;

void BM_InstallCopy(benchmark::State& state) {
  const TempFolder folder("korvel-bench-install");
  const fs::path few = makeSource(folder.path(), "few", 100);
  const fs::path many = makeSource(folder.path(), "many", 10000);
  std::vector<double> fewTimes, manyTimes;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      if (round % 2 == 0) {
        fewTimes.push_back(copyOnce(few, folder.path() / "out-few", 100));
        manyTimes.push_back(copyOnce(many, folder.path() / "out-many", 10000));
      } else {
        manyTimes.push_back(copyOnce(many, folder.path() / "out-many", 10000));
        fewTimes.push_back(copyOnce(few, folder.path() / "out-few", 100));
      }
    }
  }
  std::printf("RATIO install_copy %.2f\n", median(manyTimes) / (100 * median(fewTimes)));
}
BENCHMARK(BM_InstallCopy)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
