// The land-table dialogs driven as a user would: the plan-layout sheet settings and their refusals, the row
// buttons, and the village table's shares and per-person columns.
#include <gtest/gtest.h>

#include <vector>

#include "base/tests/drawing_fixture.h"
#include "plots/PlotResources.h"
#include "plots/tables/CDlgAllPlotCollect.h"
#include "plots/tables/CDlgDrawRole.h"
#include "plots/tables/CDlgVillagePlotTable.h"
#include "plots/tables/DrawRoleLayout.h"
#include "ui/input_source.h"
#include "ui/output_sink.h"
#include "win/module.h"

namespace {

class LandTableDialogTest : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    korvelSetInstallFolder(L"" KORVEL_INSTALL_IMAGE);
    AddPlotResources();
  }
  // The actions rejected, or with `failedRequests` the requests that failed.
  std::deque<std::wstring> Run(CDialog& dialog, const std::vector<std::wstring>& actions, INT_PTR& result,
                               bool failedRequests = false) {
    KorvelQueuedInput input;
    for (const std::wstring& action : actions) input.push(action);
    KorvelInputScope scope(input);
    PlotResourceScope resources;
    result = dialog.DoModal();
    return failedRequests ? input.failedRequests() : input.rejected();
  }
  static std::vector<CString> Column(const CGridCtrl& grid, int column) {
    std::vector<CString> texts;
    for (int r = 0; r < grid.GetRowCount(); ++r) texts.push_back(grid.GetItemText(r, column));
    return texts;
  }
};

// The plot table of two plots as the sheet command hands it to the dialog.
void TwoPlotTable(CDlgDrawRole& dialog) {
  dialog.m_nColumns = kPlotTableColumns;
  for (const wchar_t* header : PlotTableHeaders()) dialog.m_cells.Add(header);
  for (const wchar_t* number : {L"1", L"2"})
    for (int c = 0; c < kPlotTableColumns; ++c) dialog.m_cells.Add(c == 0 ? number : L"");
}

TEST_F(LandTableDialogTest, SheetSettingsTakenOnOk) {
  CDlgDrawRole dialog;
  TwoPlotTable(dialog);
  INT_PTR result = 0;
  EXPECT_TRUE(Run(dialog,
                  {L"@set 223 滨江片区", L"@select 267 A3", L"@set 222 /tmp/图则\\区块图则", L"@cell 231 2 1 R21",
                   L"@click 226", L"@click 1"},
                  result)
                  .empty());
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_strProjectName, L"滨江片区");
  EXPECT_DOUBLE_EQ(dialog.m_dLength, 420);
  EXPECT_DOUBLE_EQ(dialog.m_dWidth, 297);
  EXPECT_EQ(dialog.m_strOutputPath, L"/tmp/图则\\区块图则.dwg");
  EXPECT_EQ(dialog.m_strTitleBlockPath.Right(17), L"法定图则\\图签栏\\默认风格.dwg");
  EXPECT_EQ(dialog.m_strFramePath.Right(17), L"法定图则\\图则栏\\默认风格.dwg");
  EXPECT_EQ(dialog.m_nColumns, kPlotTableColumns);
  ASSERT_EQ(dialog.m_cells.GetSize(), 2 * kPlotTableColumns);
  // 上移 moved the second plot, whose class was typed, above the first.
  EXPECT_EQ(dialog.m_cells[0], L"2");
  EXPECT_EQ(dialog.m_cells[1], L"R21");
  EXPECT_EQ(dialog.m_cells[kPlotTableColumns], L"1");
  ASSERT_EQ(dialog.m_plotNumbers.GetSize(), 2);
  EXPECT_EQ(dialog.m_plotNumbers[0], L"2");
  EXPECT_EQ(dialog.m_plotNumbers[1], L"1");
}

// Each refusal keeps the dialog open with a line naming the field and why; the end of the input then closes it
// without OK, as a request that failed.
TEST_F(LandTableDialogTest, SheetSettingsRefused) {
  const struct {
    std::vector<std::wstring> actions;
    const wchar_t* line;
  } cases[] = {
      {{L"@set 222    ", L"@click 1"}, L"OK refused at 222 保存路径: \"\": 没有保存路径"},
      {{L"@set 222 sheets/", L"@click 1"}, L"OK refused at 222 保存路径: \"sheets/\": 保存路径没有文件名"},
      {{L"@set 222 \\", L"@click 1"}, L"OK refused at 222 保存路径: \"\\\": 保存路径没有文件名"},
      {{L"@set 222 /tmp\\a", L"@set 265 0", L"@click 1"}, L"OK refused at 265 图长: \"0\": 图长必须大于0"},
      {{L"@set 222 /tmp/a", L"@set 266 -0.00001", L"@click 1"}, L"OK refused at 266 图宽: \"-0.00001\": 图宽必须大于0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    KorvelCapturedOutput output;
    KorvelOutputScope outputScope(output);
    CDlgDrawRole dialog;
    INT_PTR result = 0;
    const std::deque<std::wstring> failed = Run(dialog, c.actions, result, true);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_NE(output.text().find(std::wstring(L"[dialog 220] 制作图则对话框: ") + c.line), std::wstring::npos)
        << output.text();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find(L"OK refused at "), std::wstring::npos) << failed[0];
  }
}

TEST_F(LandTableDialogTest, NegativeSheetSizesAreTakenAsMagnitudes) {
  CDlgDrawRole dialog;
  INT_PTR result = 0;
  Run(dialog, {L"@set 222 /tmp\\a.DWG", L"@set 265 -500", L"@set 266 -300", L"@click 1"}, result);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_strOutputPath, L"/tmp\\a.DWG");
  EXPECT_DOUBLE_EQ(dialog.m_dLength, 500);
  EXPECT_DOUBLE_EQ(dialog.m_dWidth, 300);
  EXPECT_EQ(dialog.m_nColumns, 0);
  EXPECT_EQ(dialog.m_cells.GetSize(), 0);
}

// Shares of the existing and planned areas once filled; an entered population turns its half's per-person column
// into area over that population.
TEST_F(LandTableDialogTest, VillageSharesAndPopulations) {
  CDlgVillagePlotTable dialog;
  dialog.m_nRows = 2;
  dialog.m_nExistingPopulation = 300;
  dialog.m_nPlannedPopulation = 500;
  for (const wchar_t* cell : {L"R", L"居住建筑用地", L"2.0000", L"0.00", L"66.67", L"3.0000", L"0.00", L"60.00", L"C",
                              L"公共建筑用地", L"6.0000", L"0.00", L"0.00", L"9.0000", L"0.00", L"0.00"})
    dialog.m_cells.Add(cell);
  INT_PTR result = 0;
  EXPECT_TRUE(Run(dialog, {L"@set 222 100", L"@set 223 0"}, result).empty());
  EXPECT_EQ(Column(dialog.m_grid, 3), (std::vector<CString>{L"25.00", L"75.00"}));
  EXPECT_EQ(Column(dialog.m_grid, 6), (std::vector<CString>{L"25.00", L"75.00"}));
  EXPECT_EQ(Column(dialog.m_grid, 4), (std::vector<CString>{L"200.00", L"600.00"}));
  EXPECT_EQ(Column(dialog.m_grid, 7), (std::vector<CString>{L"0.00", L"0.00"}));
}

TEST_F(LandTableDialogTest, RowButtonsInsertBelowTheFocusAndNeverRemoveTheTitle) {
  CDlgAllPlotCollect dialog;
  dialog.m_nRows = 2;
  for (const wchar_t* cell : {L"总体规划用地", L"1.5000", L"100.00", L"建设用地", L"0.0000", L"0.00"}) dialog.m_cells.Add(cell);
  INT_PTR result = 0;
  EXPECT_TRUE(Run(dialog, {L"@cell 231 1 1 1.5000", L"@click 254", L"@cell 231 3 0 水域", L"@click 253"}, result).empty());
  EXPECT_EQ(Column(dialog.m_grid, 0), (std::vector<CString>{L"类别名称", L"总体规划用地", L""}));
}

}  // namespace
