// Blocks nested in blocks: a walk through them shows each block as often
// as references show it; a reference's attributes are placed by the block
// that holds it; and a reference that would make a block contain itself is
// refused where one is added to a block or re-pointed. (Blocks that contain
// themselves come only from drawing files: host/dxf/tests reads them.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/attribute.h"
#include "db/block_nesting.h"
#include "db/blockref.h"
#include "db/line.h"
#include "db/tests/drawing_test.h"

namespace {

struct SelfReference : DrawingTest {
  // The status of appending a reference to `shown` to `holder`.
  Acad::ErrorStatus appendReference(AcDbObjectId holder, AcDbObjectId shown) {
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, holder, AcDb::kForWrite), Acad::eOk);
    auto* reference = new AcDbBlockReference(AcGePoint3d(0, 0, 0), shown);
    const Acad::ErrorStatus es = record->appendAcDbEntity(reference);
    if (es == Acad::eOk)
      reference->close();
    else
      delete reference;
    record->close();
    return es;
  }
};

// A reference is refused in a block that it would show, directly or
// through the blocks it holds; elsewhere it is taken.
TEST_F(SelfReference, AReferenceThatWouldMakeABlockContainItselfIsRefused) {
  const AcDbObjectId a = newBlock(db, L"A"), b = newBlock(db, L"B"), c = newBlock(db, L"C");
  EXPECT_EQ(appendReference(a, a), Acad::eSelfReference);
  EXPECT_EQ(appendReference(a, b), Acad::eOk);
  EXPECT_EQ(appendReference(b, c), Acad::eOk);
  EXPECT_EQ(appendReference(c, a), Acad::eSelfReference);
  EXPECT_EQ(appendReference(c, b), Acad::eSelfReference);
  EXPECT_EQ(appendReference(db.modelSpaceId(), a), Acad::eOk);
  EXPECT_EQ(appendReference(c, c), Acad::eSelfReference);
  EXPECT_TRUE(korvel::blocksContainingThemselves(db).empty());
}

// A reference in a block re-pointed to that block, or to one that holds it,
// is refused as its append would be, and keeps the block it showed;
// re-pointed elsewhere it is taken.
TEST_F(SelfReference, AReferenceRepointedToABlockHoldingItIsRefused) {
  const AcDbObjectId a = newBlock(db, L"A"), b = newBlock(db, L"B"), c = newBlock(db, L"C"), d = newBlock(db, L"D");
  EXPECT_EQ(appendReference(c, a), Acad::eOk);
  const AcDbObjectId held = append(new AcDbBlockReference(AcGePoint3d(0, 0, 0), b), a);
  {
    AcDbObjectPointer<AcDbBlockReference> reference(held, AcDb::kForWrite);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_EQ(reference->setBlockTableRecord(a), Acad::eSelfReference);
    EXPECT_EQ(reference->setBlockTableRecord(c), Acad::eSelfReference);
    EXPECT_EQ(reference->blockTableRecord(), b);
    EXPECT_EQ(reference->setBlockTableRecord(d), Acad::eOk);
    EXPECT_EQ(reference->blockTableRecord(), d);
  }
  EXPECT_TRUE(korvel::blocksContainingThemselves(db).empty());
}

// The attribute of a reference inside a block is placed by the transform of
// that block (OUTER at 10,0 scaled 2: the attribute at 1,1 comes to 12,2),
// not by that of the reference carrying it (INNER at 3,0 in OUTER).
TEST_F(SelfReference, ANestedReferencesAttributeIsPlacedByTheBlockHoldingIt) {
  const AcDbObjectId outer = newBlock(db, L"OUTER"), inner = newBlock(db, L"INNER");
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), inner);
  const AcDbObjectId carrier = append(new AcDbBlockReference(AcGePoint3d(3, 0, 0), inner), outer);
  {
    AcDbObjectPointer<AcDbBlockReference> reference(carrier, AcDb::kForWrite);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    auto* attribute = new AcDbAttribute(AcGePoint3d(1, 1, 0), L"A", L"TAG");
    attribute->setHeight(1.0);
    ASSERT_EQ(reference->appendAttribute(attribute), Acad::eOk);
    attribute->close();
  }
  auto* shown = new AcDbBlockReference(AcGePoint3d(10, 0, 0), outer);
  ASSERT_EQ(shown->setScaleFactors(AcGeScale3d(2, 2, 2)), Acad::eOk);
  const AcDbObjectId placed = append(shown);
  AcDbObjectPointer<AcDbBlockReference> reference(placed, AcDb::kForRead);
  ASSERT_EQ(reference.openStatus(), Acad::eOk);
  AcDbExtents extents;
  ASSERT_EQ(reference->getGeomExtents(extents), Acad::eOk);
  EXPECT_NEAR(extents.minPoint().x, 12.0, 1e-9);
  EXPECT_NEAR(extents.minPoint().y, 0.0, 1e-9);
  EXPECT_GE(extents.maxPoint().y, 2.0);
  EXPECT_NEAR(extents.maxPoint().x, 18.0, 1e-9);
}

using BlockWalk = SelfReference;

// A block shown again after a walk deeper than the blocks the path looks
// through one by one (16) is shown again: TOP holds D0 at the origin and at
// (0, 100), D0 ... D19 each the next at (1, 0), and D19 a line from the
// origin, which is shown twice, from (19, 0) and from (19, 100).
TEST_F(BlockWalk, ABlockIsShownAgainAfterAWalkDeeperThanSixteenBlocks) {
  constexpr int kDepth = 20;
  const AcDbObjectId top = newBlock(db, L"TOP");
  std::vector<AcDbObjectId> chain;
  for (int k = 0; k < kDepth; ++k) chain.push_back(newBlock(db, (L"D" + std::to_wstring(k)).c_str()));
  for (int k = 0; k + 1 < kDepth; ++k) append(new AcDbBlockReference(AcGePoint3d(1, 0, 0), chain[k + 1]), chain[k]);
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), chain.back());
  append(new AcDbBlockReference(AcGePoint3d(0, 0, 0), chain.front()), top);
  append(new AcDbBlockReference(AcGePoint3d(0, 100, 0), chain.front()), top);
  AcDbObjectPointer<AcDbBlockReference> reference(append(new AcDbBlockReference(AcGePoint3d(0, 0, 0), top)),
                                                  AcDb::kForRead);
  ASSERT_EQ(reference.openStatus(), Acad::eOk);
  std::vector<AcGePoint3d> starts;
  korvel::forEachShownEntity(*reference, AcGeMatrix3d::kIdentity,
                             [&starts](const AcDbEntity& entity, const AcGeMatrix3d& xform, bool) {
                               if (const auto* line = AcDbLine::cast(&entity))
                                 starts.push_back(AcGePoint3d(line->startPoint()).transformBy(xform));
                             });
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_TRUE(starts[0].isEqualTo(AcGePoint3d(kDepth - 1, 0, 0)));
  EXPECT_TRUE(starts[1].isEqualTo(AcGePoint3d(kDepth - 1, 100, 0)));
}

// A drawing whose model space shows a block of the name the new block would
// take is not inserted as that block: it would show itself.
TEST_F(SelfReference, ADrawingShowingABlockOfTheNewBlocksNameIsNotInsertedAsIt) {
  AcDbDatabase side(true, true);
  const AcDbObjectId tree = newBlock(side, L"树"), grove = newBlock(side, L"林");
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), tree);
  EXPECT_EQ(appendReference(grove, tree), Acad::eOk);
  EXPECT_EQ(appendReference(side.modelSpaceId(), grove), Acad::eOk);
  AcDbObjectId made;
  EXPECT_EQ(db.insert(made, L"树", &side), Acad::eSelfReference);
  EXPECT_TRUE(made.isNull());
  auto* blocks = AcDbSymbolTable::cast(db.blockTableId().stub()->object);
  EXPECT_TRUE(blocks->lookup(L"树").isNull());
  ASSERT_EQ(db.insert(made, L"小树林", &side), Acad::eOk);
  EXPECT_FALSE(blocks->lookup(L"树").isNull());
}

}  // namespace
