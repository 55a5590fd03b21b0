// The pipe dialog: its defaults, and a stored linetype that no list offers.
#include <gtest/gtest.h>

#include "path_dialogs.h"
#include "paths/CDlgDrawPipe.h"

namespace {

TEST_F(PathDialogs, PipeKeepsItsDefaultsThroughOk) {
  CDlgDrawPipe dialog;
  ASSERT_EQ(run(dialog, L"@click 1\n"), IDOK);
  EXPECT_EQ(settings().pipeWidth, 0.35);
  EXPECT_EQ(settings().pipeColor.colorIndex(), 7);
  EXPECT_EQ(settings().pipeLinetype, L"Continuous");
}

TEST_F(PathDialogs, PipeListsAStoredLinetypeThatNoListOffersAndTakesItsSize) {
  // A name outside the offered lists must survive OK instead of being replaced by a listed one.
  settings().pipeLinetype = L"管道虚线";
  CDlgDrawPipe dialog;
  // The width is typed as -0.2 and stored as 0.2, its absolute value.
  ASSERT_EQ(run(dialog, L"@set 302 -0.2\n@click 1\n"), IDOK);
  EXPECT_EQ(settings().pipeLinetype, L"管道虚线");
  EXPECT_EQ(settings().pipeWidth, 0.2);
}

TEST_F(PathDialogs, PipeCancelledStoresNothing) {
  CDlgDrawPipe dialog;
  // The width 3 is typed before the cancel, so the 0.35 below shows that settings are written only
  // on OK.
  EXPECT_EQ(run(dialog, L"@set 302 3\n@click 2\n"), IDCANCEL);
  EXPECT_EQ(settings().pipeWidth, 0.35);
}

}  // namespace
