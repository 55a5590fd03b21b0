#include <gtest/gtest.h>

#include "office/export_folder.h"
#include "office/tests/office_dump.h"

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

TEST(ExportFolder, AFreeNameIsTheTableNameOrItNumberedOnAClash) {
  const fs::path install = freshFolder("export-folder-names");
  EXPECT_EQ(freeExportName(install, L"道路一览表", L".xlsx"), L"道路一览表");
  fs::create_directories(install / "导出文件");
  for (const char* taken : {"道路一览表.xlsx", "道路一览表(2).xlsx", "道路一览表.txt"}) writeBytes(install / "导出文件" / taken, "x");
  EXPECT_EQ(freeExportName(install, L"道路一览表", L".xlsx"), L"道路一览表(3)");
  EXPECT_EQ(freeExportName(install, L"道路一览表", L".docx"), L"道路一览表");
}

// A save that fails says so in a message box that names the file and gives the reason, and prints no export;
// so does an export folder that cannot be made.
TEST(ExportFolder, AFailedSaveIsSaidWithTheFileAndTheReason) {
  const fs::path install = freshFolder("export-folder-fail");
  const fs::path file = install / "导出文件" / "表.xlsx";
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
}

}  // namespace
}  // namespace korvel::office
