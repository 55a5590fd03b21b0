// The bridge dialog: each type shown with its own defaults and controls.
#include <gtest/gtest.h>

#include "path_dialogs.h"
#include "paths/CDlgBridge.h"

namespace {

TEST_F(PathDialogs, BridgeOpensAtTheLastTypeWithItsMillimetreDefaults) {
  millimetres();
  settings().bridgeType = 1;
  CDlgBridge dialog;
  // OK without an edit returns what the dialog opened with, so the type comes from the settings
  // and the widths from the millimetre defaults.
  ASSERT_EQ(run(dialog, L"@click 1\n"), IDOK);
  EXPECT_EQ(dialog.type, 1);
  EXPECT_EQ(dialog.bridgeWidth, 6000.0);
  EXPECT_EQ(dialog.railingWidth, 100.0);
}

TEST_F(PathDialogs, BridgeSwitchedToFootbridgeResetsItsValuesWithTheStepBoxesDisabled) {
  settings().bridgeType = 7;
  CDlgBridge dialog;
  // The 9 is typed while 车行桥 is chosen. None of the values expected below is 9, so changing the
  // type must discard typed values.
  ASSERT_EQ(run(dialog, L"@select 200 车行桥\n@set 213 9\n@select 200 人行桥\n@click 1\n"), IDOK);
  EXPECT_EQ(dialog.type, 0);
  EXPECT_EQ(settings().bridgeType, 0);
  EXPECT_EQ(dialog.bridgeWidth, 2.0);
  EXPECT_EQ(dialog.railingWidth, 0.1);
  EXPECT_EQ(dialog.stepWidth, 0.1);
  EXPECT_EQ(dialog.stepCount, 5);
  EXPECT_EQ(dialog.drawSteps, 1);
}

}  // namespace
