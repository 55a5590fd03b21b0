// The browser's category lookups on a library of 5,000 blocks in 200
// categories, with the library schema's indexes and without them, timed over
// rounds that alternate which side goes first:
// "RATIO library_category_lookup <without / with> peer/ours".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "ado/createcatalogue.h"
#include "bench_ratio.h"
#include "common/CDatabaseOper.h"
#include "testing/temp_folder.h"
#include "rx/text_codec.h"

namespace {

std::string schema(bool indexes) {
  std::ifstream in(std::filesystem::path(KORVEL_SOURCE_DIR) / "data" / "catalogues" / "图库结构.sql");
  std::stringstream text;
  text << in.rdbuf();
  std::string sql = text.str();
  // The pattern runs from each CREATE INDEX to the next semicolon, across line breaks, so tables
  // and rows stay the same in both libraries. It matches literally: an index spelled CREATE UNIQUE
  // INDEX would remain.
  return indexes ? sql : std::regex_replace(sql, std::regex("CREATE INDEX[^;]*;"), "");
}

// Both variants write the same library.sql in turn, but their databases have different names and
// can exist side by side.
std::filesystem::path makeLibrary(const std::filesystem::path& folder, bool indexes) {
  std::string rows = schema(indexes) + "\nINSERT INTO 一级关联 (名称) VALUES ('一级');\nINSERT INTO 二级关联 (名称, 关联号) VALUES ";
  for (int c = 0; c < 200; ++c) rows += (c ? ",('类" : "('类") + std::to_string(c) + "', 1)";
  rows += ";\nINSERT INTO DwgSld (类型, 名称, Dwg文件, Sld文件) VALUES ";
  for (int b = 0; b < 5000; ++b) {
    const std::string n = std::to_string(b);
    // Block b goes to category b % 200, giving each category 25 blocks: 类7 gets 块7, 块207 and so on
    // up to 块4807.
    rows += (b ? ",('类" : "('类") + std::to_string(b % 200) + "','块" + n + "','B" + n + ".DWG','B" + n + ".SLD')";
  }
  const auto sql = folder / "library.sql";
  // The temporary stream closes at the end of this statement, so the script is fully on disk
  // before the catalogue is created from it.
  std::ofstream(sql) << rows << ";\n";
  const auto db = folder / (indexes ? "with.db" : "without.db");
  if (!korvelCreateCatalogue(sql.string(), db.string()).empty()) std::abort();
  return db;
}

// Lists the blocks of every category once, as choosing each category in the browser does.
double listEveryCategory(const std::filesystem::path& db) {
  CDatabaseOper catalogue;
  if (!catalogue.OpenMdb(korvelFromUtf8(db.string()).c_str())) std::abort();
  // The clock starts after the catalogue is open, which keeps the cost of opening out of the
  // ratio.
  const auto start = std::chrono::steady_clock::now();
  long rows = 0;
  for (int c = 0; c < 200; ++c) {
    // Fresh arrays for each category keep the row count from including earlier categories.
    CStringArray names, dwgFiles, sldFiles;
    catalogue.GetBlocksByType(L"DwgSld", (L"类" + std::to_wstring(c)).c_str(), names, dwgFiles, sldFiles);
    rows += static_cast<long>(names.GetSize());
  }
  benchmark::DoNotOptimize(rows);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LibraryCategoryLookup(benchmark::State& state) {
  const TempFolder folder("korvel-bench-library");
  const auto with = makeLibrary(folder.path(), true);
  const auto without = makeLibrary(folder.path(), false);
  for (auto _ : state)
    korvel::bench::ReportPeerOverOurs(
        "library_category_lookup", [&] { return listEveryCategory(without); }, [&] { return listEveryCategory(with); });
}
// One iteration is enough, since the rounds are run inside the loop body.
BENCHMARK(BM_LibraryCategoryLookup)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
