#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>

#include "office/atomic_file.h"
#include "office/tests/office_dump.h"
#include "office/xlsx.h"
#include "office/zip_package.h"

namespace korvel::office {
namespace {

namespace fs = std::filesystem;
using test_support::freshFolder;
using test_support::writeBytes;
using test_support::outsideReading;

XlsxWorkbook scheduleWorkbook() {
  XlsxWorkbook workbook;
  XlsxSheet& sheet = workbook.addSheet("道路一览表");
  const CellFormat heading{"宋体", 12, true, HAlign::kCenter, VAlign::kCenter, true, false};
  const CellFormat body{"宋体", 11, false, HAlign::kLeft, VAlign::kCenter, true, true};
  sheet.merge({0, 0, 0, 2}, "道路一览表", heading);
  sheet.merge({1, 0, 2, 0}, "道路名称", heading);
  sheet.setText(1, 1, "长度", heading);
  sheet.setText(1, 2, "面积", heading);
  sheet.setText(2, 1, "米", heading);
  sheet.setText(2, 2, "平方米", heading);
  sheet.setText(3, 0, "滨河路", body);
  sheet.setNumber(3, 1, 125.5, body);
  sheet.setText(3, 2, "0012", body);
  sheet.columnWidths[0] = 20;
  sheet.rowHeights[0] = 30;
  workbook.addSheet("Sheet2").setText(0, 0, "a\tb");
  return workbook;
}

TEST(Xlsx, OutsideReaderSeesCellsMergesAndChineseTexts) {
  const fs::path file = freshFolder("xlsx-outside") / "表.xlsx";
  std::string error;
  ASSERT_TRUE(writeXlsx(scheduleWorkbook(), file, &error)) << error;
  const std::vector<std::string> expected = {
      "sheet\t道路一览表", "cell\tA1\t道路一览表", "cell\tA2\t道路名称", "cell\tB2\t长度", "cell\tC2\t面积",
      "cell\tB3\t米",      "cell\tC3\t平方米",     "cell\tA4\t滨河路",   "cell\tB4\t125.5", "cell\tC4\t0012",
      "merge\tA1:C1",      "merge\tA2:A3",         "sheet\tSheet2",      "cell\tA1\ta\\tb"};
  EXPECT_EQ(outsideReading(file), expected);
}

TEST(Xlsx, OwnReaderReadsWhatWasWritten) {
  const fs::path file = freshFolder("xlsx-own") / "t.xlsx";
  const XlsxWorkbook written = scheduleWorkbook();
  ASSERT_TRUE(writeXlsx(written, file));
  std::string error;
  const std::optional<XlsxWorkbook> read = readXlsx(file, &error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->sheets.size(), 2u);
  const XlsxSheet* sheet = read->sheet("道路一览表");
  ASSERT_NE(sheet, nullptr);
  for (const auto& [position, cell] : written.sheets[0].cells) {
    const auto [row, column] = position;
    if (cell.number) {
      ASSERT_TRUE(sheet->cells.at(position).number) << cellReference(row, column);
      EXPECT_DOUBLE_EQ(*sheet->cells.at(position).number, *cell.number);
    } else {
      EXPECT_EQ(sheet->text(row, column), cell.text) << cellReference(row, column);
    }
  }
  EXPECT_EQ(sheet->merges, written.sheets[0].merges);
  EXPECT_EQ(read->sheet("Sheet2")->text(0, 0), "a\tb");
}

TEST(Xlsx, RefusedWorkbookLeavesTheOldFileAlone) {
  const fs::path file = freshFolder("xlsx-refused") / "t.xlsx";
  ASSERT_TRUE(writeBytes(file, "old"));
  struct Case {
    const char* what;
    XlsxWorkbook workbook;
  };
  std::vector<Case> cases;
  cases.push_back({"no sheet", {}});
  cases.push_back({"bad sheet name", {}});
  cases.back().workbook.addSheet("a/b");
  cases.push_back({"long sheet name", {}});
  cases.back().workbook.addSheet(std::string(32, 'x'));
  cases.push_back({"same sheet twice", {}});
  cases.back().workbook.addSheet("表");
  cases.back().workbook.addSheet("表");
  cases.push_back({"overlapping merges", {}});
  cases.back().workbook.addSheet("s").merge({0, 0, 1, 1}, "a");
  cases.back().workbook.sheets[0].merge({1, 1, 2, 2}, "b");
  cases.push_back({"cell outside the grid", {}});
  cases.back().workbook.addSheet("s").setText(1048576, 0, "x");
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(writeXlsx(c.workbook, file, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    std::string bytes;
    ASSERT_TRUE(readFileBytes(file, bytes));
    EXPECT_EQ(bytes, "old") << c.what;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// A workbook the disk cannot take (here a file size limit, as a full disk
// would stop it) is refused with the system's reason, once: neither the
// temporary file it was written to nor the library's own lines on standard
// error are shown, since the export names its own file.
TEST(Xlsx, AWorkbookTheDiskCannotTakeIsRefusedWithTheSystemsReason) {
  const fs::path file = freshFolder("xlsx-full") / "表.xlsx";
  ASSERT_TRUE(writeBytes(file, "old"));
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  testing::internal::CaptureStderr();
  struct rlimit small = before;
  small.rlim_cur = 2048;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool written = writeXlsx(scheduleWorkbook(), file, &error);
  ::setrlimit(RLIMIT_FSIZE, &before);
  const std::string printed = testing::internal::GetCapturedStderr();
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, std::strerror(EFBIG));
  EXPECT_EQ(printed, "");
  std::string bytes;
  ASSERT_TRUE(readFileBytes(file, bytes));
  EXPECT_EQ(bytes, "old");
}

TEST(Xlsx, DamagedFilesGiveAReasonNotAWorkbook) {
  const fs::path folder = freshFolder("xlsx-damaged");
  const fs::path good = folder / "good.xlsx";
  ASSERT_TRUE(writeXlsx(scheduleWorkbook(), good));
  std::string bytes;
  ASSERT_TRUE(readFileBytes(good, bytes));
  ASSERT_TRUE(writeBytes(folder / "text.xlsx", "not a zip"));
  ASSERT_TRUE(writeBytes(folder / "half.xlsx", bytes.substr(0, bytes.size() / 2)));
  ZipPackage withoutWorkbook;
  withoutWorkbook.put("[Content_Types].xml", "<Types/>");
  ASSERT_TRUE(withoutWorkbook.save(folder / "empty.xlsx"));
  ZipPackage brokenXml;
  brokenXml.put("xl/workbook.xml", "<workbook><sheets>");
  ASSERT_TRUE(brokenXml.save(folder / "broken.xlsx"));
  for (const char* name : {"missing.xlsx", "text.xlsx", "half.xlsx", "empty.xlsx", "broken.xlsx"}) {
    std::string error;
    EXPECT_FALSE(readXlsx(folder / name, &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(Xlsx, CellReferences) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> cell;
  } cases[] = {{"A1", std::pair{0, 0}},          {"b3", std::pair{2, 1}},     {"Z10", std::pair{9, 25}},
               {"AA1", std::pair{0, 26}},        {"XFD1048576", std::pair{1048575, 16383}},
               {"XFE1", std::nullopt},           {"A0", std::nullopt},        {"A", std::nullopt},
               {"1", std::nullopt},              {"A1B", std::nullopt},       {"A1048577", std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(parseCellReference(c.text), c.cell) << c.text;
    if (c.cell) {
      EXPECT_EQ(parseCellReference(cellReference(c.cell->first, c.cell->second)), c.cell) << c.text;
    }
  }
}

}  // namespace
}  // namespace korvel::office

namespace korvel::office {
namespace {

// Which table texts are stored as numbers, and with which number format.
TEST(Xlsx, NumbersInTextsAreThoseExcelWouldTakeWhenTyped) {
  struct Case {
    const char* text;
    std::optional<double> value;
    const char* format;
  };
  const Case cases[] = {{"12", 12, ""},         {"-3.50", -3.5, "0.00"},  {"0", 0, ""},
                        {"0.25", 0.25, "0.00"}, {"125.500", 125.5, "0.000"}, {"007", std::nullopt, ""},
                        {"1.0.0", std::nullopt, ""}, {"1e3", std::nullopt, ""}, {"35%", std::nullopt, ""},
                        {"12m", std::nullopt, ""}, {".5", std::nullopt, ""},  {"5.", std::nullopt, ""},
                        {"+5", std::nullopt, ""},  {"", std::nullopt, ""},    {"-", std::nullopt, ""},
                        {"1234567890123456", std::nullopt, ""}, {"123456789012345", 123456789012345.0, ""}};
  for (const Case& c : cases) {
    const auto number = numberInText(c.text);
    ASSERT_EQ(number.has_value(), c.value.has_value()) << c.text;
    if (!number) continue;
    EXPECT_DOUBLE_EQ(number->value, *c.value) << c.text;
    EXPECT_EQ(number->format, c.format) << c.text;
  }
}

}  // namespace
}  // namespace korvel::office
