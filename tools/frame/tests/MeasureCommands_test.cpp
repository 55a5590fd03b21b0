// Length and area measuring: the values reported, the label question's remembered answer, and the region found
// around a picked point.
#include "tools/frame/MeasureCommands.h"

#include <gtest/gtest.h>

#include "base/ArxLayer.h"
#include "db/database.h"
#include "tools/frame/CDocData.h"
#include "tools/frame/tests/tools_fixture.h"

namespace {

class MeasureTest : public ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    ToolsData().m_strLabelArea = L"Y";
  }
  void TearDown() override {
    ToolsData().m_strLabelArea = L"Y";
    ToolsFixture::TearDown();
  }
  int entities() {
    AcDbObjectIdArray all;
    ArxLayer::Arx_GetLayerEnt(L"0", all);
    return all.length();
  }
};

// A 12.5 x 10 rectangle reports 125 and 45; the same a thousand times larger in a millimetre drawing too.
TEST(MeasuredAreaText, SquareMetresAndMetres) {
  EXPECT_EQ(MeasuredAreaText(125, 45, 0), L"面积为<125>平方米、周长为<45>米");
  EXPECT_EQ(MeasuredAreaText(125000000, 45000, 1), L"面积为<125>平方米、周长为<45>米");
  EXPECT_EQ(MeasuredAreaText(1.0 / 3, 1234567, 0), L"面积为<0.333333>平方米、周长为<1.23457E+06>米");
}

TEST_F(MeasureTest, TwoPointsGiveOneDistance) {
  script(L"0,0\n30,40\n");
  MeasureDistance();
  EXPECT_NE(output.find(L"\n该距离为:<50>米."), std::wstring::npos) << output;
}

TEST_F(MeasureTest, PickedCurvesAddUpAndCountTwiceWhenPickedTwice) {
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  rectangle(0, 10, 5, 15);
  script(L"S\n5,0\n0,12\n5,0\n\n");
  MeasureDistance();
  EXPECT_NE(output.find(L"\n当前线长:<10>米, 累计线长:<10>米."), std::wstring::npos) << output;
  EXPECT_NE(output.find(L"\n当前线长:<20>米, 累计线长:<30>米."), std::wstring::npos) << output;
  EXPECT_NE(output.find(L"\n当前线长:<10>米, 累计线长:<40>米."), std::wstring::npos) << output;
}

// The label question: Enter takes the default; an answer becomes the next default.
TEST_F(MeasureTest, LabelQuestionRemembersTheLastAnswer) {
  rectangle(0, 0, 12.5, 10);
  script(L"0,5\nN\n");
  MeasureArea();
  EXPECT_NE(output.find(L"\n面积为<125>平方米、周长为<45>米。"), std::wstring::npos) << output;
  EXPECT_NE(output.find(L"\n是否进行标注[Y/N]/<Y>:"), std::wstring::npos);
  EXPECT_EQ(ToolsData().m_strLabelArea, L"N");
  output.clear();
  script(L"0,5\n\n");
  MeasureArea();
  EXPECT_NE(output.find(L"\n是否进行标注[Y/N]/<N>:"), std::wstring::npos);
  EXPECT_EQ(entities(), 1);
}

// "P": the outline "-boundary" makes around the point is measured and erased. With nothing around the point
// the user's own newest curve is neither measured nor erased.
TEST_F(MeasureTest, RegionAroundAPointIsMeasuredAndItsOutlineErased) {
  rectangle(0, 0, 20, 10);
  script(L"P\n5,5\nN\n");
  MeasureArea();
  EXPECT_NE(output.find(L"\n面积为<200>平方米、周长为<60>米。"), std::wstring::npos) << output;
  EXPECT_EQ(entities(), 1);
  output.clear();
  script(L"P\n50,50\n");
  MeasureArea();
  EXPECT_EQ(output.find(L"面积为"), std::wstring::npos) << output;
  EXPECT_EQ(entities(), 1);
}

}  // namespace
