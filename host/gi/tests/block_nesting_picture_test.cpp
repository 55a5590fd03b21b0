// The picture of blocks nested in blocks, as drawings of other programs (or
// damaged ones) hold them: a block that contains itself, directly or
// through another, is drawn with its reference closing the loop showing
// nothing; blocks nested tens of thousands deep are drawn without a call
// stack as deep.
#include <gtest/gtest.h>

#include "dxf/tests/nested_blocks_dxf.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"

namespace {

using namespace nested_dxf;

// Drawn: the reference's lines and model space's own.
TEST(BlockNestingPicture, AReferenceThatClosesALoopShowsNothing) {
  for (const LoopCase& c : loopCases()) {
    SCOPED_TRACE(c.name);
    auto db = read(c.text());
    EXPECT_EQ(gi::drawingPicture(*db).shapes().size(), static_cast<size_t>(c.lines + 1));
  }
}

// Blocks nested 60,000 deep, the last holding a line: the line drawn where
// every block on the way places it.
TEST(BlockNestingPicture, BlocksNestedDeepAreDrawnWithoutADeepCallStack) {
  constexpr int kDepth = 60000;
  auto db = read(deepDrawing(kDepth));
  const gi::Picture picture = gi::drawingPicture(*db);
  ASSERT_EQ(picture.shapes().size(), 1u);
  const auto& points = picture.shapes()[0].points;
  ASSERT_EQ(points.size(), 2u);
  EXPECT_TRUE(points[0].isEqualTo({kDepth - 1, 0}));
  EXPECT_TRUE(points[1].isEqualTo({kDepth, 1}));
}

}  // namespace
