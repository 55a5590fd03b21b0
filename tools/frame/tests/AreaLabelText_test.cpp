// The text of an area label, the leaders of "全部标注" and the point that labels an outline.
#include "tools/frame/AreaLabelText.h"

#include <gtest/gtest.h>

namespace {

TEST(AreaLabelText, TextByWhatIsGivenAndTheUnits) {
  struct Case {
    const wchar_t *text, *area, *length, *areaUnit, *lengthUnit, *label;
    bool raised;
  } cases[] = {
      {L"", L"", L"44.00", L"M2", L"", L"周长:44.00", false},
      {L"", L"", L"44.00", L"M2", L"M", L"周长:44.00M", false},
      {L"", L"120.50", L"", L"", L"M", L"面积:120.50", false},
      {L"", L"120.50", L"", L"平方米", L"", L"面积:120.50平方米", false},
      {L"", L"120.50", L"", L"M2", L"", L"面积:120.50M", true},
      {L"", L"120.50", L"44.00", L"", L"M", L"周长:44.00M 面积:120.50", false},
      {L"", L"120.50", L"44.00", L"平方米", L"米", L"周长:44.00米 面积:120.50平方米", false},
      {L"", L"120.50", L"44.00", L"M2", L"M", L"周长:44.00M 面积:120.50M", true},
      {L"绿地", L"", L"", L"M2", L"M", L"绿地", false},
      {L"绿地", L"", L"44.00", L"M2", L"", L"绿地(周长:44.00)", false},
      {L"绿地", L"", L"44.00", L"M2", L"M", L"绿地(周长:44.00M)", false},
      {L"绿地", L"120.50", L"", L"", L"", L"绿地(面积:120.50)", false},
      {L"绿地", L"120.50", L"", L"平方米", L"", L"绿地(面积:120.50平方米)", false},
      {L"绿地", L"120.50", L"", L"M2", L"", L"绿地(面积:120.50M)", true},
      {L"绿地", L"120.50", L"44.00", L"", L"M", L"绿地(周长:44.00M 面积:120.50)", false},
      {L"绿地", L"120.50", L"44.00", L"平方米", L"M", L"绿地(周长:44.00M 面积:120.50平方米)", false},
      {L"绿地", L"120.50", L"44.00", L"M2", L"M", L"绿地(周长:44.00M 面积:120.50M)", true},
      {L"", L"", L"", L"M2", L"M", L"", false},
  };
  for (const Case& c : cases) {
    bool raised = !c.raised;
    EXPECT_EQ(ComposeAreaLabel(c.text, c.area, c.length, c.areaUnit, c.lengthUnit, raised), c.label) << c.label;
    EXPECT_EQ(raised, c.raised) << c.label;
  }
}

// Another row's leader keeps the first one's offset and direction, with its own text width.
TEST(AreaLabelText, FollowingLeadersKeepOffsetAndDirection) {
  const LeaderPoints first{AcGePoint3d(30, 5, 0), AcGePoint3d(35, 10, 0), AcGePoint3d(35, 30, 0)};
  const LeaderPoints next = FollowLeader(AcGePoint3d(6, 5, 0), first, 12);
  EXPECT_TRUE(next.start.isEqualTo(AcGePoint3d(6, 5, 0)));
  EXPECT_TRUE(next.bend.isEqualTo(AcGePoint3d(11, 10, 0)));
  EXPECT_TRUE(next.end.isEqualTo(AcGePoint3d(11, 22, 0)));
}

TEST(AreaLabelText, InsideTestCountsRayCrossings) {
  AcGePoint3dArray square;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}})
    square.append(AcGePoint3d(x, y, 0));
  EXPECT_TRUE(IsPointInsideOutline(AcGePoint3d(5, 5, 0), square));
  EXPECT_TRUE(IsPointInsideOutline(AcGePoint3d(1, 9, 3), square));
  EXPECT_FALSE(IsPointInsideOutline(AcGePoint3d(15, 5, 0), square));
  EXPECT_FALSE(IsPointInsideOutline(AcGePoint3d(-1, -1, 0), square));
  AcGePoint3dArray two;
  two.append(AcGePoint3d(0, 0, 0));
  two.append(AcGePoint3d(1, 1, 0));
  EXPECT_FALSE(IsPointInsideOutline(AcGePoint3d(0.5, 0.5, 0), two));
}

// The first midpoint that lies inside: of grips 0 and n/2, of n/3 and 2n/3, of n/2 and 2n/3; else grip 0.
TEST(AreaLabelText, LabelPointOfGripsTriesThreeMidpoints) {
  AcGePoint3dArray rectangle;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {12.0, 0.0}, {12.0, 10.0}, {0.0, 10.0}})
    rectangle.append(AcGePoint3d(x, y, 0));
  EXPECT_TRUE(LabelPointOfGrips(rectangle, AcGePoint3d()).isEqualTo(AcGePoint3d(6, 5, 0)));
  // An L whose first diagonal leaves it: (0,0)-(10,10) midpoint (5,5) lies in the notch.
  AcGePoint3dArray ell;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 2.0}, {2.0, 2.0}, {2.0, 10.0}, {0.0, 10.0}})
    ell.append(AcGePoint3d(x, y, 0));
  // n = 6: grips 0 and 3 give (1,1), inside.
  EXPECT_TRUE(LabelPointOfGrips(ell, AcGePoint3d()).isEqualTo(AcGePoint3d(1, 1, 0)));
  EXPECT_TRUE(LabelPointOfGrips(AcGePoint3dArray(), AcGePoint3d(3, 4, 7)).isEqualTo(AcGePoint3d(3, 4, 0)));
}

}  // namespace
