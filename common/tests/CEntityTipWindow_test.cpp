// The entity property tip: the five lines of an entity, and the monitor showing them beside the cursor.
#include "common/CEntityTipWindow.h"

#include <gtest/gtest.h>

#include "base/tests/drawing_fixture.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/point.h"
#include "ed/docman.h"
#include "ui/output_sink.h"

namespace {

class EntityTipTest : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    previous_ = korvelSetOutputSink(&output_);
  }
  void TearDown() override {
    CAcadTipCtr::HideTip();
    korvelSetOutputSink(previous_);
    DrawingFixture::TearDown();
  }
  KorvelCapturedOutput output_;
  KorvelOutputSink* previous_ = nullptr;
};

// A line on layer 0 with colour and lineweight by layer; a circle; a point entity of no listed kind.
TEST_F(EntityTipTest, FiveLinesOfAnEntity) {
  const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  CStringArray names, values;
  BuildEntityTipLines(line, names, values);
  ASSERT_EQ(names.GetSize(), 5);
  EXPECT_EQ(names[0], L"实体名");
  EXPECT_EQ(names[4], L"线宽");
  EXPECT_EQ(values[0], L"直线");
  EXPECT_EQ(values[1], L"0");
  EXPECT_EQ(values[2], L"256");
  EXPECT_EQ(values[4], L"-1");
  BuildEntityTipLines(add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2)), names, values);
  EXPECT_EQ(values[0], L"圆");
  BuildEntityTipLines(add(new AcDbPoint(AcGePoint3d(5, 5, 0))), names, values);
  EXPECT_EQ(values[0], L"自定义体或是未知");
}

// Over the line its tip; a move of one pixel diagonally (d = 2) hides it; once removed, the cursor shows
// nothing.
TEST_F(EntityTipTest, MonitorShowsAndHides) {
  // A drawing open in the editor, whose input points the monitor watches; the test's drawing stays the working one.
  if (!acDocManager->curDocument()) acDocManager->newDocument();
  acdbHostApplicationServices()->setWorkingDatabase(&db_);
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
  EntityTipSlot slot;
  DistillEntPara(slot);
  ASSERT_TRUE(slot);
  CEntityTipWindow* first = slot.get();
  DistillEntPara(slot);
  EXPECT_EQ(slot.get(), first);
  AcEdInputPointManager* points = acDocManager->curDocument()->inputPointManager();
  points->notify(AcGePoint3d(50, 0, 0));
  EXPECT_EQ(output_.lines().front(), L"[tip] 实体名: 直线");
  const double pixel = 297.0 / 900;
  points->notify(AcGePoint3d(50 + pixel, pixel, 0));
  EXPECT_EQ(output_.lines().back(), L"[tip hidden]");
  RemoveEntityTip(slot);
  EXPECT_FALSE(slot);
  const size_t shown = output_.lines().size();
  points->notify(AcGePoint3d(20, 0, 0));
  EXPECT_EQ(output_.lines().size(), shown);
}

}  // namespace
