// Blocks nested in blocks, as drawings of other programs (or damaged ones)
// hold them: a block that contains itself, directly or through another, is
// measured, drawn, picked and intersected with its reference closing the
// loop showing nothing; blocks nested tens of thousands deep are walked
// without a call stack as deep; a reference's attributes are placed by the
// block that holds it; and a reference that would make a block contain
// itself is refused where one is added to a block or re-pointed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/attribute.h"
#include "db/block_nesting.h"
#include "db/blockref.h"
#include "db/line.h"
#include "db/tests/drawing_test.h"
#include "dxf/dxfreader.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"
#include "ui/output_sink.h"

namespace {

std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

std::string pairs(std::initializer_list<std::pair<int, std::string>> groups) {
  std::string text;
  for (const auto& [code, value] : groups) text += std::to_string(code) + "\n" + value + "\n";
  return text;
}

std::string line(double x0, double y0, double x1, double y1) {
  return pairs({{0, "LINE"}, {8, "0"}, {10, std::to_string(x0)}, {20, std::to_string(y0)}, {30, "0"},
                {11, std::to_string(x1)}, {21, std::to_string(y1)}, {31, "0"}});
}

std::string insert(const std::string& block, double x, double y, double scale = 1.0) {
  return pairs({{0, "INSERT"}, {8, "0"}, {2, block}, {10, std::to_string(x)}, {20, std::to_string(y)}, {30, "0"},
                {41, std::to_string(scale)}, {42, std::to_string(scale)}, {43, std::to_string(scale)}});
}

std::string block(const std::string& name, const std::string& entities) {
  return pairs({{0, "BLOCK"}, {2, name}, {70, "0"}, {10, "0"}, {20, "0"}, {30, "0"}}) + entities + pairs({{0, "ENDBLK"}});
}

std::string drawing(const std::string& blocks, const std::string& entities) {
  return pairs({{0, "SECTION"}, {2, "BLOCKS"}}) + blocks + pairs({{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}}) +
         entities + pairs({{0, "ENDSEC"}, {0, "EOF"}});
}

// The drawing read, and what reading it printed.
std::unique_ptr<AcDbDatabase> read(const std::string& text, std::wstring* printed = nullptr) {
  auto db = std::make_unique<AcDbDatabase>(false, true);
  KorvelCapturedOutput output;
  std::wstring error;
  {
    KorvelOutputScope scope(output);
    EXPECT_EQ(korvel::dxf::readDatabase(*db, text, error), Acad::eOk) << narrow(error);
  }
  if (printed) *printed = output.text();
  return db;
}

// The model-space entity at a place of its list.
const AcDbEntity* modelEntity(AcDbDatabase& db, int place) {
  auto* space = AcDbBlockTableRecord::cast(db.modelSpaceId().stub()->object);
  return AcDbEntity::cast(space->entityIds()[place].stub()->object);
}

// A block holding itself, and two blocks holding each other (the second
// scaled by 2 in the first, the first at 10 in the second), each inserted
// from model space at the origin: each shows its own line and the lines of
// the blocks it holds down to the reference that leads back to a block
// the walk is in.
TEST(BlockNesting, AReferenceThatClosesALoopShowsNothing) {
  struct Case {
    const char* name;
    std::string blocks;
    const char* inserted;  // from model space
    const char* named;     // by the line the reading prints
    AcGePoint2d lo, hi;
    int lines;  // drawn
  };
  const Case cases[] = {
      {"a block holding itself", block("SELF", line(0, 0, 1, 1) + insert("SELF", 1, 0)), "SELF", "SELF", {0, 0}, {1, 1}, 1},
      {"two blocks holding each other",
       block("P", line(0, 0, 1, 1) + insert("Q", 5, 0, 2)) + block("Q", line(0, 0, 0, 3) + insert("P", 10, 0)), "P",
       "P", {0, 0}, {5, 6}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::wstring printed;
    auto db = read(drawing(c.blocks, insert(c.inserted, 0, 0) + line(-1, -1, -1, -2)), &printed);
    const std::string named(c.named);
    EXPECT_EQ(printed, L"[dxf] blocks that contain themselves; the reference that closes each loop shows nothing: " +
                           std::wstring(named.begin(), named.end()));
    const auto* reference = AcDbBlockReference::cast(modelEntity(*db, 0));
    ASSERT_NE(reference, nullptr);
    AcDbExtents extents;
    ASSERT_EQ(reference->getGeomExtents(extents), Acad::eOk);
    EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(c.lo.x, c.lo.y, 0))) << extents.minPoint().x;
    EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(c.hi.x, c.hi.y, 0))) << extents.maxPoint().x;
    // Picked where its lines are, and where the loop would have put more, not.
    const auto hits = db->entitiesMeetingBox(db->modelSpaceId(), {0.4, 0.4, 0}, {0.6, 0.6, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].id, reference->objectId());
    EXPECT_TRUE(db->entitiesMeetingBox(db->modelSpaceId(), {20, 0, 0}, {40, 10, 0}).empty());
    AcGePoint3d lower, upper;
    ASSERT_TRUE(db->spaceBounds(db->modelSpaceId(), lower, upper));
    EXPECT_TRUE(upper.isEqualTo(AcGePoint3d(c.hi.x, c.hi.y, 0)));
    // Drawn: its lines and model space's own.
    EXPECT_EQ(gi::drawingPicture(*db).shapes().size(), static_cast<size_t>(c.lines + 1));
    // Crossed by a line through its first line.
    AcDbLine across(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 0, 0));
    AcGePoint3dArray points;
    ASSERT_EQ(reference->intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(0.5, 0.5, 0)));
  }
}

// Blocks nested 60,000 deep, the last holding a line: read, indexed,
// measured, picked and drawn, the line placed by every block on the way.
TEST(BlockNesting, BlocksNestedDeepAreWalkedWithoutADeepCallStack) {
  constexpr int kDepth = 60000;
  std::string blocks;
  for (int k = 0; k < kDepth; ++k)
    blocks += block("B" + std::to_string(k), k + 1 < kDepth ? insert("B" + std::to_string(k + 1), 1, 0) : line(0, 0, 1, 1));
  std::wstring printed;
  auto db = read(drawing(blocks, insert("B0", 0, 0)), &printed);
  EXPECT_EQ(printed, L"");
  const auto* reference = AcDbBlockReference::cast(modelEntity(*db, 0));
  ASSERT_NE(reference, nullptr);
  AcDbExtents extents;
  ASSERT_EQ(reference->getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(kDepth - 1, 0, 0))) << extents.minPoint().x;
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(kDepth, 1, 0))) << extents.maxPoint().x;
  EXPECT_EQ(db->entitiesMeetingBox(db->modelSpaceId(), {kDepth - 0.5, 0, 0}, {kDepth, 1, 0}).size(), 1u);
  EXPECT_EQ(gi::drawingPicture(*db).shapes().size(), 1u);
  EXPECT_TRUE(korvel::blocksContainingThemselves(*db).empty());
}

struct SelfReference : DrawingTest {
  AcDbObjectId newBlock(AcDbDatabase& in, const wchar_t* name) {
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(in.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* def = new AcDbBlockTableRecord();
    def->setName(name);
    EXPECT_EQ(blocks->add(def), Acad::eOk);
    const AcDbObjectId id = def->objectId();
    def->close();
    blocks->close();
    return id;
  }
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
