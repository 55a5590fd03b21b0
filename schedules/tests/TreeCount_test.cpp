#include "schedules/TreeCount.h"

#include <gtest/gtest.h>

#include "schedules/tests/tree_fixture.h"
#include "ui/acui_dialog.h"

namespace {

using TreeCounting = TreeDrawing;

CStringArray Names(std::initializer_list<const wchar_t*> names) {
  CStringArray list;
  for (const wchar_t* name : names) list.Add(name);
  return list;
}

void ExpectNames(const CStringArray& got, std::initializer_list<const wchar_t*> expected) {
  ASSERT_EQ(got.GetSize(), static_cast<INT_PTR>(expected.size()));
  INT_PTR k = 0;
  for (const wchar_t* name : expected) EXPECT_EQ(got[k++], name) << k;
}

// Layers in table order, trees of each in drawing order; an off layer contributes nothing, a frozen one that is
// on still counts, and other entities are no trees.
TEST_F(TreeCounting, VisibleTreesComeLayerByLayerSkippingLayersThatAreOff) {
  const AcDbObjectId a1 = tree(L"樟树", L"乔木", 1);
  const AcDbObjectId b1 = tree(L"桂花", L"灌木", 2);
  const AcDbObjectId a2 = tree(L"桂花", L"乔木", 3);
  tree(L"樟树", L"关闭", 4);
  const AcDbObjectId c1 = tree(L"樟树", L"冻结", 5);
  add(new AcDbLine({0, 0, 0}, {1, 1, 0}));
  ArxLayer::Arx_SetLayerState(L"关闭", true, false, false);
  ArxLayer::Arx_SetLayerState(L"冻结", false, true, false);
  AcDbObjectIdArray refs;
  CollectVisibleBlockRefs(refs);
  EXPECT_EQ(refs, (AcDbObjectIdArray{a1, a2, b1, c1}));

  ArxLayer::Arx_SetLayerState(L"乔木", true, false, false);
  ArxLayer::Arx_SetLayerState(L"灌木", true, false, false);
  ArxLayer::Arx_SetLayerState(L"冻结", true, false, false);
  CollectVisibleBlockRefs(refs);
  EXPECT_TRUE(refs.isEmpty());
  EXPECT_EQ(CollectLayerBlockRefs(L"无此层", refs), 1);
  EXPECT_TRUE(refs.isEmpty());
}

// One kind per block, with the tree name of its first reference; title blocks are never kinds, and records on
// later references are ignored.
TEST_F(TreeCounting, KindsAreBlocksIgnoringCaseWithTheFirstTreeName) {
  const AcDbObjectIdArray refs = {tree(L"ZS-01", L"乔木", 0, L"香樟"), tree(L"ZS-01", L"乔木", 1, L"别名"),
                                  tree(L"A图签B", L"图框"), tree(L"GH", L"乔木"), tree(L"会签栏", L"图框", 0, L"记录")};
  CStringArray blocks, trees;
  ListTreeKinds(refs, blocks, trees);
  ExpectNames(blocks, {L"ZS-01", L"GH"});
  ExpectNames(trees, {L"香樟", L"GH"});

  // The nursery schedule names each reference; a title block with a record is listed under the record.
  CStringArray names;
  ListTreeNames(refs, names);
  ExpectNames(names, {L"香樟", L"别名", L"GH", L"记录"});
}

TEST_F(TreeCounting, RecordIsReadOnlyWhereItExists) {
  CString name = L"x";
  EXPECT_EQ(GetTreeCountXdata(tree(L"GH", L"乔木", 0, L"桂花"), name), 1);
  EXPECT_EQ(name, L"桂花");
  EXPECT_EQ(GetTreeCountXdata(tree(L"GH", L"乔木"), name), 0);
  EXPECT_TRUE(name.IsEmpty());
  name = L"x";
  EXPECT_EQ(GetTreeCountXdata(AcDbObjectId(), name), 0);
  EXPECT_TRUE(name.IsEmpty());
}

// A kind named in another case than the drawing's block (as a saved scheme may name it) still takes and counts
// the block's references, so nothing is undercounted; the pool keeps the others in order.
TEST_F(TreeCounting, TakingAndCountingMatchTheKindWithoutRegardToCase) {
  const AcDbObjectId a = tree(L"ZS-01", L"乔木"), b = tree(L"GH", L"乔木"), c = tree(L"ZS-01", L"灌木");
  const AcDbObjectId d = tree(L"GH", L"灌木", 0, L"桂花");
  AcDbObjectIdArray pool = {a, b, c, d}, taken;
  TakeRefsOfBlock(pool, L"zs-01", taken);
  EXPECT_EQ(taken, (AcDbObjectIdArray{a, c}));
  EXPECT_EQ(pool, (AcDbObjectIdArray{b, d}));
  TakeRefsOfBlock(pool, L"", taken);
  EXPECT_TRUE(taken.isEmpty());
  EXPECT_EQ(pool.length(), 2);

  const AcDbObjectIdArray all = {a, b, c, d};
  const auto byBlock = CountTreeKinds(all, Names({L"zs-01", L"gh", L"无"}), TreeKindKey::BlockName);
  ASSERT_EQ(byBlock.size(), 3u);
  EXPECT_EQ(byBlock[0].count, 2);
  EXPECT_EQ(byBlock[0].first, a);
  EXPECT_EQ(byBlock[1].count, 2);
  EXPECT_EQ(byBlock[1].first, b);
  EXPECT_EQ(byBlock[2].count, 0);
  EXPECT_TRUE(byBlock[2].first.isNull());

  // Schedule names: the record's name where there is one, else the block's.
  const auto byName = CountTreeKinds(all, Names({L"桂花", L"GH", L"zs-01"}), TreeKindKey::ScheduleName);
  EXPECT_EQ(byName[0].count, 1);
  EXPECT_EQ(byName[0].first, d);
  EXPECT_EQ(byName[1].count, 1);
  EXPECT_EQ(byName[1].first, b);
  EXPECT_EQ(byName[2].count, 2);
}

class PickingTrees : public TreeDrawing {
 protected:
  CAcUiDialog dialog;
};

// Mode 1 (also the empty answer) keeps the selected references; mode 2 takes every tree on the layer of the
// first selected object, selected or not.
TEST_F(PickingTrees, WindowKeepsTheSelectedTreesAndLayerTakesTheWholeLayer) {
  const AcDbObjectId a = tree(L"GH", L"乔木", 0), b = tree(L"GH", L"乔木", 50), c = tree(L"ZS", L"灌木", 100);
  add(new AcDbLine({-2, -2, 0}, {2, 2, 0}));
  AcDbObjectIdArray refs;
  script(L"\nW\n-5,-5\n5,5\n\n");
  PickTreeReferences(dialog, TreeSchedule::Trees, refs);
  EXPECT_EQ(refs, (AcDbObjectIdArray{a}));
  EXPECT_NE(output.find(L"\n该命令旨在统计所选树木种类在全图范围内的数量.\n选择树木种类[框选<1>/选某层<2>]<1>:"),
            std::wstring::npos)
      << output;
  EXPECT_NE(output.find(L"\n选择树木种类:"), std::wstring::npos);

  output.clear();
  script(L"2\nW\n-5,-5\n5,5\n\n");
  PickTreeReferences(dialog, TreeSchedule::Nursery, refs);
  EXPECT_EQ(refs, (AcDbObjectIdArray{a, b}));
  EXPECT_EQ(output.find(L"该命令旨在"), std::wstring::npos);
  EXPECT_NE(output.find(L"\n选择树木[框选<1>/选某层<2>]<1>:"), std::wstring::npos);
  EXPECT_FALSE(dialog.korvelInEditorCommand());
  (void)c;
}

TEST_F(PickingTrees, CancelPicksNothing) {
  tree(L"GH", L"乔木");
  AcDbObjectIdArray refs = {tree(L"GH", L"乔木")};
  script(L"");
  PickTreeReferences(dialog, TreeSchedule::Trees, refs);
  EXPECT_TRUE(refs.isEmpty());
  EXPECT_EQ(output.find(L"选择树木种类:"), std::wstring::npos);
}

}  // namespace
