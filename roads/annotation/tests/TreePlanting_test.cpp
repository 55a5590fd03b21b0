// The tree list made into blocks and planted: scale from the crown and the block's width, the list's trees in
// turn, one group per row on the layer 道路树.
#include "roads/annotation/TreePlanting.h"

#include <gtest/gtest.h>

#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/line.h"
#include "roads/annotation/tests/fill_fixture.h"
#include "roads/model/CDocData.h"

namespace {

class TreePlantingTest : public FillFixture {
 protected:
  // The four tree lists live in the settings that RoadDocData() returns, outside the fixture, so
  // they are emptied here; otherwise one test's entries would still be there for the next.
  void SetUp() override {
    FillFixture::SetUp();
    CDocData& s = RoadDocData();
    s.m_treeFiles.RemoveAll();
    s.m_treeCrowns.RemoveAll();
    s.m_treeSpacings.RemoveAll();
    s.m_treeBlockNames.RemoveAll();
  }
  void TearDown() override {
    SetUp();
    FillFixture::TearDown();
  }
  // A block of one horizontal line of the width.
  void Block(const wchar_t* name, double width) {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db_.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    AcDbObjectId id;
    table->add(id, record);
    // Centred on the origin, the line gives the block extents as wide as the width asked for:
    // width 4 runs from -2 to 2.
    auto* line = new AcDbLine({-width / 2, 0, 0}, {width / 2, 0, 0});
    record->appendAcDbEntity(line);
    // The appended line belongs to the block record from here on, so it is closed, not deleted;
    // the record and the table are closed the same way.
    line->close();
    record->close();
    table->close();
  }
  // One item goes into each list, so an index names the same tree in all four. With the name left
  // empty the block is found from the file, as 银杏 is below.
  static void Entry(const wchar_t* file, const wchar_t* crown, const wchar_t* spacing, const wchar_t* name = L"") {
    CDocData& s = RoadDocData();
    s.m_treeFiles.Add(file);
    s.m_treeCrowns.Add(crown);
    s.m_treeSpacings.Add(spacing);
    s.m_treeBlockNames.Add(name);
  }
};

TEST_F(TreePlantingTest, CrownSetsTheScaleAndTreesTakeTurns) {
  Block(L"银杏", 2);
  Block(L"香樟", 4);
  Entry(L"D:\\图库\\银杏.dwg", L"6.0", L"10");
  Entry(L"无此文件.dwg", L"6.0", L"5", L"香樟");
  Entry(L"D:\\图库\\无此树.dwg", L"6.0", L"5");  // no block and no drawing: left out
  const std::vector<PreparedTree> trees = PrepareTrees();
  ASSERT_EQ(trees.size(), 2u);
  // Crown 6.0 over block width 2 gives 3.0; the next tree's 6.0 over 4 gives 1.5.
  EXPECT_NEAR(trees[0].scale, 3.0, 1e-12);
  EXPECT_NEAR(trees[1].scale, 1.5, 1e-12);
  EXPECT_EQ(TreeSpacings(trees), (std::vector<double>{10, 5}));
  const AcDbObjectIdArray planted = PlantTreesAtPoints(trees, {{0, 0, 0}, {10, 0, 0}, {15, 0, 0}});
  ASSERT_EQ(planted.length(), 3);
  // Three points for two trees: the turn comes round to the first tree again at the third point.
  const AcDbObjectId expected[] = {trees[0].block, trees[1].block, trees[0].block};
  for (int j = 0; j < 3; ++j) {
    AcDbObjectPointer<AcDbBlockReference> ref(planted[j], AcDb::kForRead);
    ASSERT_EQ(ref.openStatus(), Acad::eOk);
    EXPECT_EQ(ref->blockTableRecord(), expected[j]);
    EXPECT_EQ(ref->layerName(), kRoadTreeLayer);
  }
  const std::vector<AcDbObjectIdArray> groups = Groups(db_);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0], planted);
  EXPECT_TRUE(PlantTreesAtPoints({}, {{0, 0, 0}}).isEmpty());
}

}  // namespace
