#include "pellmark/excel_oper.h"

#include <fstream>
#include <map>

#include "office/xlsx.h"
#include "pellmark_fixture.h"

namespace {

namespace fs = std::filesystem;
using korvel::office::test_support::outsideReading;

// The road schedule's export: two heading rows, then the rows of the grid.
const std::vector<const wchar_t*> kRoadCells = {
    L"道路名称", L"起止点", L"道路红线", L"建筑控制线", L"道路长度", L"道路断面", L"道路性质", L"道路面积",
    L"",         L"",       L"米",       L"米",         L"米",       L"",         L"",         L"平方米",
    L"滨河路",   L"A-B",    L"24",       L"30",         L"125.500",  L"一块板",   L"主干道",   L"3012.000"};

// The texts of kRoadCells that are numbers, as an outside reader gives them back.
const std::map<std::wstring, std::string> kNumbers = {{L"24", "24"}, {L"30", "30"}, {L"125.500", "125.5"},
                                                     {L"3012.000", "3012"}};

TEST_F(PellmarkTest, ExcelWorkbookIsNamedAfterItsTableAndHoldsNumbersAsNumbers) {
  CStringArray cells = strings(kRoadCells);
  CExcelOper excel;
  ASSERT_NE(excel.InitExcel(), 0);
  excel.AddWorkBook();
  excel.SetTableName(L"道路一览表");
  testing::internal::CaptureStdout();
  excel.WriteToExcel(8, cells);
  const fs::path file = exportFolder() / "道路一览表.xlsx";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[export] " + file.string() + "\n");

  std::vector<std::string> expected = {"sheet\tSheet1"};
  for (size_t i = 0; i < kRoadCells.size(); ++i) {
    if (!*kRoadCells[i]) continue;
    const auto number = kNumbers.find(kRoadCells[i]);
    expected.push_back("cell\t" + korvel::office::cellReference(static_cast<int>(i / 8), static_cast<int>(i % 8)) +
                       "\t" + (number != kNumbers.end() ? number->second : korvelToUtf8(kRoadCells[i])));
  }
  EXPECT_EQ(outsideReading(file), expected);

  const auto workbook = korvel::office::readXlsx(file);
  ASSERT_TRUE(workbook);
  for (size_t i = 0; i < kRoadCells.size(); ++i) {
    const auto cell = workbook->sheets[0].cells.find({static_cast<int>(i / 8), static_cast<int>(i % 8)});
    if (!*kRoadCells[i]) continue;
    ASSERT_NE(cell, workbook->sheets[0].cells.end()) << i;
    EXPECT_EQ(cell->second.number.has_value(), kNumbers.count(kRoadCells[i]) == 1) << korvelToUtf8(kRoadCells[i]);
  }
}

TEST_F(PellmarkTest, ExcelExportsNeverOverwriteEachOther) {
  for (const wchar_t* table : {L"", L"", L"树木一览表", L"树木一览表", L"树木一览表"}) {
    CStringArray cells = strings({L"序号", table});
    CExcelOper excel;
    ASSERT_NE(excel.InitExcel(), 0);
    excel.AddWorkBook();
    if (*table) excel.SetTableName(table);
    testing::internal::CaptureStdout();
    excel.WriteToExcel(2, cells);
    testing::internal::GetCapturedStdout();
  }
  // Without a table name the workbooks are numbered as Excel numbers new ones; with one, a number only on a clash.
  for (const char* name : {"工作簿1.xlsx", "工作簿2.xlsx", "树木一览表.xlsx", "树木一览表(2).xlsx", "树木一览表(3).xlsx"})
    EXPECT_TRUE(fs::exists(exportFolder() / name)) << name;
  EXPECT_EQ(std::distance(fs::directory_iterator(exportFolder()), fs::directory_iterator()), 5);
}

// A workbook that cannot be saved (here its folder cannot be made) is said in a message box, with the file and
// the reason, as Excel would say it; no export is printed.
TEST_F(PellmarkTest, ExcelWorkbookThatCannotBeSavedIsSaid) {
  std::ofstream(exportFolder()) << "not a folder";
  CStringArray cells = strings({L"a"});
  CExcelOper excel;
  ASSERT_NE(excel.InitExcel(), 0);
  excel.AddWorkBook();
  excel.SetTableName(L"道路一览表");
  testing::internal::CaptureStdout();
  excel.WriteToExcel(1, cells);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed.rfind("[message box] 导出到Excel (error): 导出失败!\n" + (exportFolder() / "道路一览表.xlsx").string() +
                              "\ncannot create " + exportFolder().string() + ": ",
                          0),
            0u)
      << printed;
  EXPECT_EQ(printed.find("[export]"), std::string::npos) << printed;
}

TEST_F(PellmarkTest, ExcelWithoutAnInstallFolderWritesNothing) {
  setInstallPath(L"");
  CStringArray cells = strings({L"a"});
  CExcelOper excel;
  EXPECT_EQ(excel.InitExcel(), 0);
  EXPECT_EQ(excel.AddWorkBook(), 0);
  excel.WriteToExcel(1, cells);
  EXPECT_FALSE(fs::exists(exportFolder()));
}

TEST_F(PellmarkTest, ExcelWithoutWorkbookOrColumnsWritesNothing) {
  CStringArray cells = strings({L"a"});
  CExcelOper withoutWorkbook;
  ASSERT_NE(withoutWorkbook.InitExcel(), 0);
  withoutWorkbook.WriteToExcel(1, cells);
  CExcelOper withoutColumns;
  ASSERT_NE(withoutColumns.InitExcel(), 0);
  withoutColumns.AddWorkBook();
  withoutColumns.WriteToExcel(0, cells);
  EXPECT_FALSE(fs::exists(exportFolder()));
}

}  // namespace
