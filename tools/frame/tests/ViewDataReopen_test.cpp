// Saved views in a drawing that korvelcad opens: without the modules their data stays in the file byte for
// byte; opened before the modules load, MANVIEWWINDOW finds them once the modules have.
#include <gtest/gtest.h>

#include <string>

#include "host/testing/reopen_round_trip.h"
#include "tools/frame/CAcDbViewData.h"

TEST(ViewDataReopen, KeptWithoutTheModuleAndFoundWhenItLoadsAfterTheDrawingOpens) {
  KorvelcadSession korvelcad;
  const std::string drawing = korvelcad.file("drawn.dxf");
  KorvelcadResult run = korvelcad.run("", "CIRCLE\n0,0\n50\nSAVEVIEWWINDOW\n\nSAVEVIEWWINDOW\n东侧\n", drawing);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string kept = korvelcad.file("kept.dxf"), opened = korvelcad.file("opened.dxf");
  expectKeptAndBroughtBack(korvelcad, drawing, drawing + ".svg", kept, opened);

  run = korvelcad.run(kept, "MANVIEWWINDOW\n", korvelcad.file("listed.dxf"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("当前图没有保存的视窗状态"), std::string::npos) << run.output;

  // The views, as the drawing saved by the run that brought them back holds them.
  CAcDbViewData::rxInit();
  AcDbDatabase back(false);
  CStringArray names;
  for (const AcDbObjectId& id : modelSpaceEntities(back, opened))
    if (AcDbObjectPointer<CAcDbViewData> data(id, AcDb::kForRead); data.openStatus() == Acad::eOk) data->getNames(names);
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], CString(L"视窗1"));
  EXPECT_EQ(names[1], CString(L"东侧"));
}
