// The tree-name record and the sizes of the tree tools: the name is one key under "绿化树", rewritten whole;
// the block names offered as trees; the scale that gives a typed crown diameter.
#include <gtest/gtest.h>

#include "base/tests/drawing_fixture.h"
#include "db/circle.h"
#include "planting/CDlgFindTree.h"
#include "planting/TreeNameXdata.h"
#include "planting/TreeToolsCommand.h"

namespace {

using TreeName = DrawingFixture;

TEST_F(TreeName, IsWrittenReadAndReplaced) {
  const AcDbObjectId tree = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1));
  CString name = L"old";
  EXPECT_EQ(HasTreeNameXdata(tree), 0);
  EXPECT_EQ(GetTreeNameXdata(tree, name), 0);
  EXPECT_TRUE(name.IsEmpty());
  ASSERT_EQ(SetTreeNameXdata(tree, L"银杏 大树"), 1);
  EXPECT_EQ(HasTreeNameXdata(tree), 1);
  ASSERT_EQ(GetTreeNameXdata(tree, name), 1);
  EXPECT_EQ(name, CString(L"银杏 大树"));
  ASSERT_EQ(SetTreeNameXdata(tree, L"香樟"), 1);
  GetTreeNameXdata(tree, name);
  EXPECT_EQ(name, CString(L"香樟"));
}

TEST_F(TreeName, AnErasedTreeTakesNoName) {
  const AcDbObjectId tree = erased(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1));
  EXPECT_EQ(SetTreeNameXdata(tree, L"香樟"), 0);
  EXPECT_EQ(SetTreeNameXdata(AcDbObjectId(), L"香樟"), 0);
}

TEST(TreeBlockName, DropsFileNamesAndAnonymousBlocks) {
  const struct {
    const wchar_t* name;
    bool tree;
  } cases[] = {{L"TREE1", true}, {L"OAK.DWG", false}, {L"oak.dwg", true}, {L"A$0", false}, {L"*U3", false},
               {L"银杏", true}};
  for (const auto& c : cases) EXPECT_EQ(IsTreeBlockName(c.name), c.tree) << c.name;
}

TEST(CrownDiameter, ScalesByTheWidthAtTheCurrentScale) {
  // A tree 4 wide at scale 2 becomes 6 wide at scale 3.
  EXPECT_DOUBLE_EQ(ScaleForCrownDiameter(6, 2, 4), 3);
  EXPECT_DOUBLE_EQ(ScaleForCrownDiameter(1, 0.5, 0.25), 2);
  // A tree without width keeps its scale rather than taking an infinite one.
  EXPECT_DOUBLE_EQ(ScaleForCrownDiameter(6, 2, 0), 2);
}

}  // namespace
