// The gravel path and stepping stone dialogs: what they open with, store and refuse.
#include <gtest/gtest.h>

#include "common/install_path.h"
#include "path_dialogs.h"
#include "paths/CDlgStone.h"
#include "paths/CDlgTingBu.h"

namespace {

TEST_F(PathDialogs, StoneCompletesTheStyleToTheStyleFolderEvenWhenCancelled) {
  CDlgStone dialog;
  EXPECT_EQ(run(dialog, L"@click 2\n"), IDCANCEL);
  CString install;
  GetInstallPath(install);
  EXPECT_TRUE(settings().gravelRoadStyle == install + L"应用图库\\碎石路\\卵石路1.dwg") << settings().gravelRoadStyle.str();
}

TEST_F(PathDialogs, StoneSelectsLinesWithTheEdgeLinesTickedAndTheWidthStored) {
  CDlgStone dialog;
  ASSERT_EQ(run(dialog, L"@set 233 3.5\n@click 399\n"), IDOK);
  // Control 399 accepts with mode 1; the next test accepts through control 1 and gets mode 0.
  EXPECT_EQ(dialog.mode, 1);
  EXPECT_EQ(dialog.edgeLines, 1);
  EXPECT_EQ(settings().gravelRoadWidth, 3.5);
}

TEST_F(PathDialogs, StoneRefusesANullWidthAndOffersMillimetres) {
  millimetres();
  settings().gravelRoadWidth = 2;
  CDlgStone refused;
  // The same click on control 1 gives IDOK below, so IDCANCEL here comes from the width of 0.
  EXPECT_EQ(run(refused, L"@set 233 0\n@click 1\n"), IDCANCEL);
  EXPECT_EQ(settings().gravelRoadWidth, 2.0);
  CDlgStone dialog;
  // The script types no width, so the 5000 checked below comes from the dialog and not from the 2
  // stored above.
  ASSERT_EQ(run(dialog, L"@check 234 0\n@click 1\n"), IDOK);
  EXPECT_EQ(dialog.mode, 0);
  EXPECT_EQ(dialog.edgeLines, 0);
  EXPECT_EQ(settings().gravelRoadWidth, 5000.0);
}

TEST_F(PathDialogs, TingBuRefusesANullGapAndOffersMillimetresWithoutEdgeLines) {
  millimetres();
  CDlgTingBu refused;
  EXPECT_EQ(run(refused, L"@set 269 0\n@click 399\n"), IDCANCEL);
  // Still 0.15 in a millimetre drawing: the refused run stored neither the 0 nor a converted gap.
  // The accepted run below stores 0.15 * 1000 = 150.
  EXPECT_EQ(settings().tingBuSpacing, 0.15);
  CDlgTingBu dialog;
  ASSERT_EQ(run(dialog, L"@click 399\n"), IDOK);
  EXPECT_EQ(dialog.mode, 1);
  EXPECT_EQ(dialog.edgeLines, 0);
  EXPECT_EQ(settings().tingBuWidth, 1000.0);
  EXPECT_EQ(settings().tingBuSpacing, 150.0);
  CString install;
  GetInstallPath(install);
  EXPECT_TRUE(settings().tingBuStyle == install + L"应用图库\\汀步\\墩式汀步石1.dwg") << settings().tingBuStyle.str();
}

}  // namespace
