#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "office/atomic_file.h"
#include "office/export_folder.h"
#include "office/tests/office_dump.h"
#include "ui/input_source.h"
#include "win/paths.h"

namespace korvel::office {
namespace {

namespace fs = std::filesystem;
using test_support::freshFolder;
using test_support::writeBytes;

TEST(ExportFolder, NamesStayInsideTheFolder) {
  struct Case {
    const wchar_t* table;
    const wchar_t* stem;
  } cases[] = {{L"道路一览表", L"道路一览表"}, {L"..\\..\\x", L"_.._x"},  {L"../../etc/passwd", L"_.._etc_passwd"},
               {L"..", L"导出"},               {L"", L"导出"},            {L" a:b*c?. ", L"a_b_c_"},
               {L"/abs", L"_abs"},             {L"tab\there", L"tabhere"}};
  for (const Case& c : cases) EXPECT_EQ(exportFileStem(c.table), c.stem) << c.table;
}

TEST(ExportFolder, SavesUnderTheExportFolderAndPrintsThePath) {
  const fs::path install = freshFolder("export-folder");
  for (const wchar_t* table : {L"..\\道路一览表", L"../../逃出"}) {
    ::testing::internal::CaptureStdout();
    const std::optional<fs::path> saved = saveExportedDocument(
        install, table, L".txt", [](const fs::path& path, std::string*) { return writeBytes(path, "x"); }, L"导出");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(saved) << printed;
    EXPECT_EQ(saved->parent_path(), install / "导出文件");
    EXPECT_TRUE(fs::exists(*saved));
    EXPECT_EQ(printed, "[export] " + saved->string() + "\n");
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(install), fs::directory_iterator()), 1);
}

// A new export takes the table's name, or the first number in brackets no document of its kind has: also when the
// name it would take is taken while it is written (another program's export at the same moment), whose file stays.
TEST(ExportFolder, ANewExportTakesAFreeNameAndReplacesNothing) {
  struct Case {
    const char* name;
    std::vector<const char*> takenBefore;
    const char* takenWhileWritten;
    const char* saved;
  } cases[] = {
      {"free", {}, nullptr, "道路一览表.xlsx"},
      {"taken", {"道路一览表.xlsx", "道路一览表(2).xlsx", "道路一览表.txt"}, nullptr, "道路一览表(3).xlsx"},
      {"other_kind", {"道路一览表.docx"}, nullptr, "道路一览表.xlsx"},
      {"taken_while_written", {}, "道路一览表.xlsx", "道路一览表(2).xlsx"},
      {"next_taken_while_written", {"道路一览表.xlsx"}, "道路一览表(2).xlsx", "道路一览表(3).xlsx"},
  };
  for (const Case& c : cases) {
    const fs::path install = freshFolder(std::string("export-new-") + c.name);
    const fs::path exports = install / "导出文件";
    fs::create_directories(exports);
    for (const char* taken : c.takenBefore) writeBytes(exports / taken, "earlier");
    ::testing::internal::CaptureStdout();
    const std::optional<fs::path> saved = saveNewExportedDocument(
        install, [](int n) { return numberedExportName(L"道路一览表", n); }, L".xlsx",
        [&c, &exports](const fs::path& path, std::string*) {
          if (c.takenWhileWritten) writeBytes(exports / c.takenWhileWritten, "another");
          return writeBytes(path, "this");
        },
        L"导出到Excel");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(saved) << c.name << ": " << printed;
    EXPECT_EQ(*saved, exports / c.saved) << c.name;
    EXPECT_EQ(printed, "[export] " + saved->string() + "\n") << c.name;
    std::string bytes;
    EXPECT_TRUE(readFileBytes(*saved, bytes) && bytes == "this") << c.name << ": " << bytes;
    if (c.takenWhileWritten) {
      EXPECT_TRUE(readFileBytes(exports / c.takenWhileWritten, bytes) && bytes == "another") << c.name << ": " << bytes;
    }
    // Nothing else is left: no temporary file.
    std::set<fs::path> want{exports / c.saved};
    for (const char* taken : c.takenBefore) want.insert(exports / taken);
    if (c.takenWhileWritten) want.insert(exports / c.takenWhileWritten);
    EXPECT_EQ(std::set<fs::path>(fs::directory_iterator(exports), fs::directory_iterator()), want) << c.name;
  }
}

// The input source a script would be: what it is told failed.
struct ScriptInput : KorvelNoInput {
  void requestFailed(const std::wstring& reason) override { failures.push_back(reason); }
  std::vector<std::wstring> failures;
};

// A save that fails says so in a message box that names the file and gives the reason, prints no export, and tells
// the input source, which ends a script's run; so does an export folder that cannot be made.
TEST(ExportFolder, AFailedSaveIsSaidWithTheFileAndTheReason) {
  const fs::path install = freshFolder("export-folder-fail");
  const fs::path file = install / "导出文件" / "表.xlsx";
  ScriptInput script;
  const KorvelInputScope input(script);
  ::testing::internal::CaptureStdout();
  const auto saved = saveExportedDocument(
      install, L"表", L".xlsx",
      [](const fs::path&, std::string* why) {
        *why = "disk full";
        return false;
      },
      L"导出到Excel");
  EXPECT_FALSE(saved);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "[message box] 导出到Excel (error): 导出失败!\n" + file.string() + "\ndisk full [ok] -> ok (default)\n");
  EXPECT_EQ(script.failures, std::vector<std::wstring>{L"导出失败! " + korvelWideName(file) + L": disk full"});

  fs::remove_all(install / "导出文件");
  writeBytes(install / "导出文件", "not a folder");
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(saveExportedDocument(
      install, L"表", L".xlsx",
      [](const fs::path& path, std::string* why) {
        *why = korvelWriteFileAtomically(path.string(), "x");
        return why->empty();
      },
      L"导出到Excel"));
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("导出失败!\n" + file.string() + "\ncannot create " + (install / "导出文件").string()),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("[export]"), std::string::npos) << printed;
  ASSERT_EQ(script.failures.size(), 2u);
  EXPECT_EQ(script.failures[1].rfind(L"导出失败! " + korvelWideName(file) + L": cannot create ", 0), 0u);
}

}  // namespace
}  // namespace korvel::office
