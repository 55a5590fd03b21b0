#include "roads/annotation/tree_replacement.h"

#include <gtest/gtest.h>

namespace {

TEST(TreeReplacement, BlockNamesComeFromTheChoiceOrThePath) {
  const struct {
    const wchar_t* chosen;
    const wchar_t* path;
    const wchar_t* name;
  } cases[] = {{L"雪松", L"C:\\库\\TREE_PM02A.dwg", L"雪松"},
               {L"", L"C:\\库\\TREE_PM02A.dwg", L"TREE_PM02A"},
               {L"", L"C:\\库\\ABC", L"ABC"},
               {L"", L"TREE.dwg", L"TREE"},
               {L"", L"C:\\库\\ 松树.DWG ", L"松树"}};
  for (const auto& c : cases) EXPECT_EQ(ReplacementBlockName(c.chosen, c.path), CString(c.name)) << c.path;
}

TEST(TreeReplacement, TheNewTreeTakesTheOldSizeTimesTheFactor) {
  double scale = 0;
  // An old tree of diagonal 8 at scale 2; the new block's diagonal at that scale is 4.
  ASSERT_TRUE(ReplacedTreeScale(8, 2, 4, 1, scale));
  EXPECT_DOUBLE_EQ(scale, 4);
  ASSERT_TRUE(ReplacedTreeScale(8, 2, 4, 2, scale));
  EXPECT_DOUBLE_EQ(scale, 8);
  // A tree mirrored in X: the size of its X scale.
  ASSERT_TRUE(ReplacedTreeScale(8, -2, 4, 1, scale));
  EXPECT_DOUBLE_EQ(scale, 4);
  EXPECT_FALSE(ReplacedTreeScale(8, 2, 0, 1, scale));
  EXPECT_FALSE(ReplacedTreeScale(8, 2, 4, 0, scale));
}

}  // namespace
