// The water area dialog: lengths brought to the drawing's unit, the line mode
// stored as soon as it is clicked, and the bank controls.
#include <gtest/gtest.h>

#include "path_dialogs.h"
#include "paths/CDlgWaterBank.h"
#include "paths/style_blocks.h"

namespace {

TEST(BankStyle, BlockNameKeepsNamesOfFourCharactersWhole) {
  EXPECT_EQ(FileBlockName(L"D:\\驳岸\\石驳岸1.dwg ", 4), L"石驳岸1");
  EXPECT_EQ(FileBlockName(L"a.dw", 4), L"a.dw");
  EXPECT_EQ(FileBlockName(L"a.dw", 3), L"");
}

TEST_F(PathDialogs, WaterBankTakesMillimetresOnceAndKeepsTheClickedModeWhenCancelled) {
  millimetres();
  CDlgWaterBank dialog;
  EXPECT_EQ(run(dialog, L"@click 406\n@click 2\n"), IDCANCEL);
  EXPECT_EQ(settings().waterEdgeMode, 1);
  EXPECT_EQ(settings().bankWidth, 1000.0);
  EXPECT_EQ(settings().waterEdgeSpacing, 1000.0);
}

TEST_F(PathDialogs, WaterBankGreysItsBankControlsWithoutStylesUntilBanksAreTicked) {
  settings().waterEdgeSpacing = 1500;
  CDlgWaterBank refused;
  // The style box is disabled while the list is empty: setting it is refused and ends the script.
  EXPECT_EQ(run(refused, L"@set 408 x\n@click 1\n"), IDCANCEL);
  EXPECT_EQ(settings().waterEdgeSpacing, 1.5);
  CDlgWaterBank dialog;
  ASSERT_EQ(run(dialog, L"@click 403\n@set 415 0.8\n@click 1\n"), IDOK);
  EXPECT_EQ(settings().drawBanks, 1);
  EXPECT_EQ(settings().bankWidth, 0.8);
  EXPECT_EQ(settings().waterEdgeMode, 0);
}

}  // namespace
