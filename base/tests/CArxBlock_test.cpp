#include "base/CArxBlock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "base/ArxEntity.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/line.h"
#include "db/open.h"
#include "testing/temp_folder.h"
#include "rx/text_codec.h"

namespace fs = std::filesystem;

namespace {

using P = AcGePoint3d;

bool near(const P& a, const P& b) { return a.isEqualTo(b, AcGeTol()); }

class Blocks : public testing::Test {
 protected:
  void SetUp() override { use(db_); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  static void use(AcDbDatabase& db) { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  static AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(entity, id), Acad::eOk);
    entity->close();
    return id;
  }
  static AcDbObjectId line(const P& a, const P& b) { return add(new AcDbLine(a, b)); }
  static AcDbObjectId circle(const P& centre, double radius) {
    return add(new AcDbCircle(centre, AcGeVector3d::kZAxis, radius));
  }
  // A drawing path in the scratch folder, written as the modules write it: backslashes and ".dwg".
  CString drawing(const std::string& stem) const {
    return CString(korvelFromUtf8(folder_.path().string() + "\\" + stem + ".dwg").c_str());
  }
  fs::path saved(const std::string& stem) const { return folder_.path() / (stem + ".dxf"); }

  static std::set<std::wstring> blockNames() {
    CStringArray names;
    CArxBlock::Arx_getAllBlockName(names);
    std::set<std::wstring> out;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) out.insert(names[i].str());
    return out;
  }
  static int entityCount(AcDbObjectId block) {
    AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    return record ? record->entityIds().length() : -1;
  }
  static AcGeScale3d scaleOf(AcDbObjectId reference) {
    AcDbObjectPointer<AcDbBlockReference> ref(reference, AcDb::kForRead);
    return ref ? ref->scaleFactors() : AcGeScale3d(0, 0, 0);
  }
  static bool extentsOf(AcDbObjectId id, P& low, P& high) {
    return ArxEntity::Arx_GetEntityExtent(id, low, high) == 1;
  }

  AcDbDatabase db_;
  TempFolder folder_;
};

TEST_F(Blocks, WblockRoundTripDefinesTheBlockAtTheFilesBasePoint) {
  const AcDbObjectId a = line({10, 0, 0}, {20, 0, 0});
  const AcDbObjectId c = circle({15, 5, 0}, 2);
  ASSERT_EQ(CArxBlock::Arx_WBlock(drawing("part"), P(10, 0, 0), AcArray<AcDbObjectId>{a, c}), 1);
  ASSERT_TRUE(fs::exists(saved("part")));
  // The written entities stay in the drawing they came from.
  EXPECT_FALSE(a.isErased());
  EXPECT_FALSE(c.isErased());

  AcDbDatabase other;
  use(other);
  const AcDbObjectId ref = CArxBlock::Arx_InsertBlock(drawing("part"), L"PART", P(100, 100, 0), 1.0, 0.0);
  ASSERT_FALSE(ref.isNull());
  AcDbObjectId block;
  ASSERT_EQ(CArxBlock::Arx_getBlockFromName(L"part", block), 1);
  EXPECT_EQ(entityCount(block), 2);
  {
    AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    ASSERT_TRUE(record);
    EXPECT_TRUE(near(record->origin(), P(10, 0, 0)));
  }
  // The base point lands on the insertion point: the line runs from it 10 units along x.
  P low, high;
  ASSERT_TRUE(extentsOf(ref, low, high));
  EXPECT_TRUE(near(low, P(100, 100, 0)));
  EXPECT_TRUE(near(high, P(110, 107, 0)));
  CString name;
  EXPECT_EQ(CArxBlock::Arx_getBlockName(ref, name), 1);
  EXPECT_EQ(name, CString(L"PART"));
}

TEST_F(Blocks, WblockOfNothingWritesNoFile) {
  EXPECT_EQ(CArxBlock::Arx_WBlock(drawing("empty"), P(0, 0, 0), AcArray<AcDbObjectId>{}), 0);
  EXPECT_FALSE(fs::exists(saved("empty")));
  const AcDbObjectId erased = line({0, 0, 0}, {1, 0, 0});
  ASSERT_EQ(ArxEntity::Arx_EraseEntity(erased), 1);
  EXPECT_EQ(CArxBlock::Arx_WBlock(drawing("erased"), P(0, 0, 0), AcArray<AcDbObjectId>{erased}), 0);
  EXPECT_FALSE(fs::exists(saved("erased")));
}

TEST_F(Blocks, InsertUsesAnExistingDefinitionWithoutReadingTheFile) {
  const AcDbObjectId c = circle({0, 0, 0}, 1);
  ASSERT_EQ(CArxBlock::Arx_WBlock(drawing("two"), P(0, 0, 0),
                                  AcArray<AcDbObjectId>{c, line({0, 0, 0}, {5, 0, 0})}),
            1);
  const AcDbObjectId tree = CArxBlock::Arx_MakeBlock(L"TREE", AcArray<AcDbObjectId>{c});
  ASSERT_FALSE(tree.isNull());
  const AcDbObjectId ref = CArxBlock::Arx_InsertBlock(drawing("two"), L"tree", P(3, 4, 5), 1.0, 0.0);
  ASSERT_FALSE(ref.isNull());
  AcDbObjectPointer<AcDbBlockReference> opened(ref, AcDb::kForRead);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->blockTableRecord(), tree);
  EXPECT_EQ(entityCount(tree), 1);
}

TEST_F(Blocks, MakeBlockCopiesAHatchWithItsLoop) {
  auto* hatch = new AcDbHatch();
  AcGePoint2dArray v;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(3, 0), AcGePoint2d(3, 2), AcGePoint2d(0, 2)}) v.append(p);
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, v, AcGeDoubleArray()), Acad::eOk);
  const AcDbObjectId block = CArxBlock::Arx_MakeBlock(L"FILL", AcArray<AcDbObjectId>{add(hatch)});
  ASSERT_FALSE(block.isNull());
  AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  ASSERT_EQ(record->entityIds().length(), 1);
  AcDbObjectPointer<AcDbHatch> copy(record->entityIds()[0], AcDb::kForRead);
  ASSERT_TRUE(copy);
  double area = 0;
  ASSERT_EQ(copy->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 6, 1e-12);
}

TEST_F(Blocks, InsertOfAnUnknownBlockFromAMissingFileAddsNothing) {
  const std::set<std::wstring> before = blockNames();
  EXPECT_TRUE(CArxBlock::Arx_InsertBlock(drawing("missing"), L"NONE", P(0, 0, 0), 1.0, 0.0).isNull());
  EXPECT_TRUE(CArxBlock::Arx_wblockInster(drawing("missing"), L"NONE").isNull());
  EXPECT_EQ(blockNames(), before);
  AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForRead);
  EXPECT_TRUE(space->entityIds().isEmpty());
}

TEST_F(Blocks, InsertFormsSetPositionScaleAndRotation) {
  const AcDbObjectId a = line({0, 0, 0}, {1, 0, 0});
  ASSERT_EQ(CArxBlock::Arx_WBlock(drawing("seg"), P(0, 0, 0), AcArray<AcDbObjectId>{a}), 1);
  const AcDbObjectId flat = CArxBlock::Arx_InsertBlock(drawing("seg"), L"SEG", AcGePoint2d(7, 8), 2.0, 0.5);
  const AcDbObjectId xy = CArxBlock::Arx_InsertBlock(drawing("seg"), L"SEG", P(1, 2, 3), 2.0, 3.0, 0.0);
  P position;
  ASSERT_EQ(CArxBlock::Arx_GetBlockInsertPoint(flat, position), 1);
  EXPECT_TRUE(near(position, P(7, 8, 0)));
  EXPECT_EQ(scaleOf(flat), AcGeScale3d(2, 2, 2));
  AcDbObjectPointer<AcDbBlockReference> ref(flat, AcDb::kForRead);
  EXPECT_DOUBLE_EQ(ref->rotation(), 0.5);
  EXPECT_EQ(scaleOf(xy), AcGeScale3d(2, 3, 1));
}

TEST_F(Blocks, ReferenceScaleFactorsByForm) {
  const AcDbObjectId block = CArxBlock::Arx_MakeBlock(L"B", AcArray<AcDbObjectId>{line({0, 0, 0}, {1, 0, 0})});
  struct Case {
    AcDbObjectId ref;
    AcGeScale3d scale;
  };
  const Case cases[] = {
      {CArxBlock::Arx_addblockspace(block, P(0, 0, 0), 2.0, 0.0), AcGeScale3d(2, 2, 2)},
      {CArxBlock::Arx_addblockspace(block, P(0, 0, 0), 2.0, 3.0, 0.0), AcGeScale3d(2, 3, 1)},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.ref.isNull());
    EXPECT_EQ(scaleOf(c.ref), c.scale);
  }
  // A zero scale or a definition that is not a block gives no reference and leaves the drawing alone.
  AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForRead);
  const int before = space->entityIds().length();
  space.close();
  EXPECT_TRUE(CArxBlock::Arx_addblockspace(block, P(0, 0, 0), 0.0, 0.0).isNull());
  EXPECT_TRUE(CArxBlock::Arx_addblockspace(db_.layerZero(), P(0, 0, 0), 1.0, 0.0).isNull());
  EXPECT_TRUE(CArxBlock::Arx_addblockspace(AcDbObjectId::kNull, P(0, 0, 0), 1.0, 0.0).isNull());
  space.open(db_.modelSpaceId(), AcDb::kForRead);
  EXPECT_EQ(space->entityIds().length(), before);
}

TEST_F(Blocks, RescaleKeepsThePositionAndReplaceKeepsThePlacement) {
  const AcDbObjectId first = CArxBlock::Arx_MakeBlock(L"FIRST", AcArray<AcDbObjectId>{circle({0, 0, 0}, 1)});
  const AcDbObjectId second = CArxBlock::Arx_MakeBlock(L"SECOND", AcArray<AcDbObjectId>{circle({0, 0, 0}, 2)});
  const AcDbObjectId ref = CArxBlock::Arx_addblockspace(first, P(5, 6, 0), 1.0, 0.25);
  ASSERT_EQ(CArxBlock::Arx_ModifyBlockRefPoint(ref, 0.5), 1);
  EXPECT_EQ(scaleOf(ref), AcGeScale3d(0.5, 0.5, 0.5));
  P position;
  ASSERT_EQ(CArxBlock::Arx_GetBlockInsertPoint(ref, position), 1);
  EXPECT_TRUE(near(position, P(5, 6, 0)));

  ASSERT_EQ(CArxBlock::Arx_ReplaceBlockID(ref, second), 1);
  CString name;
  ASSERT_EQ(CArxBlock::Arx_getBlockName(ref, name), 1);
  EXPECT_EQ(name, CString(L"SECOND"));
  EXPECT_EQ(scaleOf(ref), AcGeScale3d(0.5, 0.5, 0.5));
  AcDbObjectPointer<AcDbBlockReference> opened(ref, AcDb::kForRead);
  EXPECT_DOUBLE_EQ(opened->rotation(), 0.25);
}

// A reference mirrored in X or in Y takes the new size and stays mirrored.
TEST_F(Blocks, RescaleKeepsTheMirrors) {
  const AcDbObjectId block = CArxBlock::Arx_MakeBlock(L"N", AcArray<AcDbObjectId>{line({0, 0, 0}, {1, 1, 0})});
  const struct {
    double sx, sy;
    AcGeScale3d after;
  } cases[] = {{-1, 1, {-2, 2, 2}}, {1, -1, {2, -2, 2}}, {-0.5, -3, {-2, -2, 2}}};
  for (const auto& c : cases) {
    const AcDbObjectId ref = CArxBlock::Arx_addblockspace(block, P(0, 0, 0), c.sx, c.sy, 0.0);
    ASSERT_EQ(CArxBlock::Arx_ModifyBlockRefPoint(ref, 2.0), 1);
    EXPECT_EQ(scaleOf(ref), c.after) << c.sx << ", " << c.sy;
  }
}

TEST_F(Blocks, ReferenceQueriesRefuseOtherEntities) {
  const AcDbObjectId notARef = line({0, 0, 0}, {1, 0, 0});
  P position(9, 9, 9);
  CString name = L"old";
  EXPECT_EQ(CArxBlock::Arx_GetBlockInsertPoint(notARef, position), 0);
  EXPECT_TRUE(near(position, P(9, 9, 9)));
  EXPECT_EQ(CArxBlock::Arx_getBlockName(notARef, name), 0);
  EXPECT_EQ(name, CString(L""));
  EXPECT_EQ(CArxBlock::Arx_ModifyBlockRefPoint(notARef, 2.0), 0);
  EXPECT_EQ(CArxBlock::Arx_ReplaceBlockID(AcDbObjectId::kNull, db_.modelSpaceId()), 0);
}

TEST_F(Blocks, NameListsLeaveOutTheSpaces) {
  const AcDbObjectId c = circle({0, 0, 0}, 1);
  ASSERT_FALSE(CArxBlock::Arx_MakeBlock(L"Tree", AcArray<AcDbObjectId>{c}).isNull());
  ASSERT_FALSE(CArxBlock::Arx_MakeBlock(L"My_Model_Space_Part", AcArray<AcDbObjectId>{c}).isNull());
  const AcDbObjectId anonymous = CArxBlock::Arx_MakeBlock(L"*U", AcArray<AcDbObjectId>{c});
  ASSERT_FALSE(anonymous.isNull());
  const std::wstring anonymousName = acdbSymbolName(anonymous);

  EXPECT_EQ(blockNames(), (std::set<std::wstring>{L"Tree", L"My_Model_Space_Part", anonymousName}));

  CStringArray upper;
  CArxBlock::Arx_GetCBlockNameArr(upper);
  std::set<std::wstring> got;
  for (INT_PTR i = 0; i < upper.GetSize(); ++i) got.insert(upper[i].str());
  CString anonymousUpper(anonymousName.c_str());
  anonymousUpper.MakeUpper();
  EXPECT_EQ(got, (std::set<std::wstring>{L"TREE", anonymousUpper.str()}));
}

TEST_F(Blocks, LookupFollowsTheTablesNameComparison) {
  const AcDbObjectId made = CArxBlock::Arx_MakeBlock(L"Shrub", AcArray<AcDbObjectId>{circle({0, 0, 0}, 1)});
  AcDbObjectId found;
  EXPECT_EQ(CArxBlock::Arx_getBlockFromName(L"SHRUB", found), 1);
  EXPECT_EQ(found, made);
  EXPECT_EQ(CArxBlock::Arx_getBlockFromName(L"Hedge", found), 0);
  EXPECT_TRUE(found.isNull());
}

TEST_F(Blocks, MakeBlockCopiesAtWorldCoordinatesAndRefusesATakenName) {
  const AcDbObjectId a = line({10, 10, 0}, {12, 10, 0});
  const AcDbObjectId erased = line({0, 0, 0}, {1, 1, 0});
  ASSERT_EQ(ArxEntity::Arx_EraseEntity(erased), 1);
  const AcDbObjectId block = CArxBlock::Arx_MakeBlock(L"BED", P(10, 10, 0), AcArray<AcDbObjectId>{a, erased});
  ASSERT_FALSE(block.isNull());
  EXPECT_EQ(entityCount(block), 1);
  {
    AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    EXPECT_TRUE(near(record->origin(), P(10, 10, 0)));
  }
  // A reference at the origin point shows the copy where the original is; the original stays.
  const AcDbObjectId ref = CArxBlock::Arx_addblockspace(block, P(10, 10, 0), 1.0, 0.0);
  P low, high;
  ASSERT_TRUE(extentsOf(ref, low, high));
  EXPECT_TRUE(near(low, P(10, 10, 0)));
  EXPECT_TRUE(near(high, P(12, 10, 0)));
  EXPECT_FALSE(a.isErased());

  const std::set<std::wstring> before = blockNames();
  EXPECT_TRUE(CArxBlock::Arx_MakeBlock(L"bed", AcArray<AcDbObjectId>{a}).isNull());
  EXPECT_EQ(blockNames(), before);
}

}  // namespace
