// The gravel path and stepping stone dialogs: what they open with, store and refuse.
#include <gtest/gtest.h>

#include "common/install_path.h"
#include "path_dialogs.h"
#include "paths/CDlgStone.h"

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
  EXPECT_EQ(dialog.mode, 1);
  EXPECT_EQ(dialog.edgeLines, 1);
  EXPECT_EQ(settings().gravelRoadWidth, 3.5);
}

TEST_F(PathDialogs, StoneRefusesANullWidthAndOffersMillimetres) {
  millimetres();
  settings().gravelRoadWidth = 2;
  CDlgStone refused;
  EXPECT_EQ(run(refused, L"@set 233 0\n@click 1\n"), IDCANCEL);
  EXPECT_EQ(settings().gravelRoadWidth, 2.0);
  CDlgStone dialog;
  ASSERT_EQ(run(dialog, L"@check 234 0\n@click 1\n"), IDOK);
  EXPECT_EQ(dialog.mode, 0);
  EXPECT_EQ(dialog.edgeLines, 0);
  EXPECT_EQ(settings().gravelRoadWidth, 5000.0);
}

}  // namespace
