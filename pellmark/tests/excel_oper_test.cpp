#include "pellmark/excel_oper.h"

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

TEST_F(PellmarkTest, ExcelWorkbookIsSavedInTheExportFolderWithItsCells) {
  CStringArray cells = strings(kRoadCells);
  CExcelOper excel;
  ASSERT_NE(excel.InitExcel(), 0);
  excel.AddWorkBook();
  testing::internal::CaptureStdout();
  excel.WriteToExcel(8, cells);
  const fs::path file = exportFolder() / "工作簿1.xlsx";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), file.string() + "\n");

  std::vector<std::string> expected = {"sheet\tSheet1"};
  for (size_t i = 0; i < kRoadCells.size(); ++i)
    if (*kRoadCells[i])
      expected.push_back("cell\t" + korvel::office::cellReference(static_cast<int>(i / 8), static_cast<int>(i % 8)) +
                         "\t" + korvelToUtf8(kRoadCells[i]));
  EXPECT_EQ(outsideReading(file), expected);

  const auto workbook = korvel::office::readXlsx(file);
  ASSERT_TRUE(workbook);
  for (size_t i = 0; i < kRoadCells.size(); ++i)
    EXPECT_EQ(workbook->sheets[0].text(static_cast<int>(i / 8), static_cast<int>(i % 8)), korvelToUtf8(kRoadCells[i]));
}

TEST_F(PellmarkTest, ExcelExportsNeverOverwriteEachOther) {
  for (int n = 0; n < 2; ++n) {
    CStringArray cells = strings({L"序号", n == 0 ? L"第一次" : L"第二次"});
    CExcelOper excel;
    ASSERT_NE(excel.InitExcel(), 0);
    excel.AddWorkBook();
    testing::internal::CaptureStdout();
    excel.WriteToExcel(2, cells);
    testing::internal::GetCapturedStdout();
  }
  EXPECT_EQ(korvel::office::readXlsx(exportFolder() / "工作簿1.xlsx")->sheets[0].text(0, 1), "第一次");
  EXPECT_EQ(korvel::office::readXlsx(exportFolder() / "工作簿2.xlsx")->sheets[0].text(0, 1), "第二次");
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
