/*
 * Checks the geometry, ownership and copying of the drawing's entities: texts, block references
 * with their attributes, solids and long paragraphs, and also typed records and the draw order.
 * Most tests use the shared drawing fixture, whose append puts an entity in model space or a given
 * block and closes it, leaving an id to reopen it by. Expected boxes come from one text metric, in
 * which a full-width character is as wide as the text is high and any other six tenths of that.
 * Pieces and copies returned by the database's entities belong to the caller, who deletes them or
 * puts them in a smart pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "db/attdef.h"
#include "db/attribute.h"
#include "db/blockref.h"
#include "db/database.h"
#include "db/layer.h"
#include "db/mtext.h"
#include "db/point.h"
#include "db/solid.h"
#include "db/sortents.h"
#include "db/textmetric.h"
#include "db/xrecord.h"
#include "db/tests/drawing_test.h"

namespace {

using Entities = DrawingTest;

struct Metric {
  const wchar_t* text;
  double height, widthFactor, width;
};

TEST(TextMetric, CjkCharactersAreFullWidthOthersSixTenths) {
  // Width is height times width factor times the sum over the characters: "AB" gives 10 x 1.2 =
  // 12, two CJK characters at factor 0.7 give 2 x 0.7 x 2 = 2.8, and the mixed pair gives 5 x 1.6
  // = 8. The last case is a full-width digit, which counts as 1 and not as 0.6.
  const Metric cases[] = {{L"AB", 10, 1, 12}, {L"道路", 2, 0.7, 2.8}, {L"A道", 5, 1, 8}, {L"", 3, 1, 0}, {L"１", 1, 1, 1}};
  for (const Metric& c : cases) EXPECT_NEAR(acdbTextWidth(c.text, c.height, c.widthFactor), c.width, 1e-12) << c.text;
}

struct Justified {
  AcDb::TextHorzMode horz;
  AcDb::TextVertMode vert;
  double minX, minY;  // lower left of the box for the text "AB" height 10 aligned at (100, 50)
};

TEST_F(Entities, TextExtentsFollowTheMetricAndJustification) {
  // The box is 12 wide and 10 high. Centred both ways about (100, 50) it starts at 100 - 6 = 94
  // and 50 - 5 = 45; right and top put it wholly left of and below the point, at 88 and 40. The
  // third case is centred in height too although its vertical mode is the baseline: the horizontal
  // mode settles both directions.
  const Justified cases[] = {{AcDb::kTextCenter, AcDb::kTextVertMid, 94, 45}, {AcDb::kTextRight, AcDb::kTextTop, 88, 40},
                             {AcDb::kTextMid, AcDb::kTextBase, 94, 45},      {AcDb::kTextLeft, AcDb::kTextBottom, 100, 50}};
  for (const Justified& c : cases) {
    AcDbText text(AcGePoint3d(0, 0, 0), L"AB", AcDbObjectId(), 10.0);
    text.setHorizontalMode(c.horz);
    text.setVerticalMode(c.vert);
    // For these justifications the alignment point places the text. The position passed to the
    // constructor is the origin, and no box stands there.
    text.setAlignmentPoint(AcGePoint3d(100, 50, 0));
    AcDbExtents e;
    ASSERT_EQ(text.getGeomExtents(e), Acad::eOk);
    EXPECT_NEAR(e.minPoint().x, c.minX, 1e-9);
    EXPECT_NEAR(e.minPoint().y, c.minY, 1e-9);
    EXPECT_NEAR(e.maxPoint().x - e.minPoint().x, 12.0, 1e-9);
    EXPECT_NEAR(e.maxPoint().y - e.minPoint().y, 10.0, 1e-9);
  }
  // Aligned between its two points, 24 apart: twice as long as "AB" at its height, so twice as tall.
  AcDbText aligned(AcGePoint3d(0, 0, 0), L"AB", AcDbObjectId(), 10.0);
  aligned.setHorizontalMode(AcDb::kTextAlign);
  // The second point lies straight above the first, so the text runs upwards and its height of 20
  // extends to the left, from x = 0 to x = -20.
  aligned.setAlignmentPoint(AcGePoint3d(0, 24, 0));
  AcDbExtents e;
  ASSERT_EQ(aligned.getGeomExtents(e), Acad::eOk);
  EXPECT_TRUE(e.minPoint().isEqualTo(AcGePoint3d(-20, 0, 0), AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(e.maxPoint().isEqualTo(AcGePoint3d(0, 24, 0), AcGeTol(1e-9, 1e-9)));
  AcDbText rotated(AcGePoint3d(0, 0, 0), L"道", AcDbObjectId(), 2.0, AcGe::kHalfPi);
  AcGePoint3dArray corners;
  rotated.getStretchPoints(corners);
  ASSERT_EQ(corners.length(), 4);
  // Index 2 is the corner opposite the insertion point. Unrotated, the square of side 2 has it at
  // (2, 2); a quarter turn takes it to (-2, 2).
  EXPECT_TRUE(corners[2].isEqualTo(AcGePoint3d(-2, 2, 0), AcGeTol(1e-9, 1e-9)));
}

TEST_F(Entities, BlockReferenceExplodesAndMeasuresThroughItsBlock) {
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* def = new AcDbBlockTableRecord();
  def->setName(L"树");
  // The block's origin is the point that lands on a reference's insertion point, so it is
  // subtracted before scale and rotation apply.
  def->setOrigin(AcGePoint3d(1, 0, 0));
  ASSERT_EQ(blocks->add(def), Acad::eOk);
  AcDbObjectId defId = def->objectId();
  def->close();
  blocks->close();
  append(new AcDbPoint(AcGePoint3d(1, 0, 0)), defId);
  append(new AcDbPoint(AcGePoint3d(3, 1, 0)), defId);
  // Placed where it would widen the box if it were measured: it would land at (10, 8), below the
  // expected minimum. A definition that is not constant adds neither to the extents nor to the
  // exploded pieces, which are therefore two.
  append(new AcDbAttributeDefinition(AcGePoint3d(0, 0, 0), L"", L"NAME", L"Name?"), defId);

  auto* ref = new AcDbBlockReference(AcGePoint3d(10, 10, 0), defId);
  // No reference holds a scale of 0 or one that is not a finite number: refused, the scale kept.
  for (const double bad : {0.0, std::nan(""), HUGE_VAL, -HUGE_VAL})
    EXPECT_EQ(ref->setScaleFactors(AcGeScale3d(2.0, bad, 1.0)), Acad::eInvalidInput) << bad;
  EXPECT_EQ(ref->setScaleFactors(AcGeScale3d(2.0)), Acad::eOk);
  EXPECT_EQ(ref->setRotation(AcGe::kHalfPi), Acad::eOk);
  AcDbObjectId refId = append(ref);
  AcDbObjectPointer<AcDbBlockReference> r(refId);
  AcDbExtents e;
  // Each point goes through origin, scale, rotation and insertion in turn: (3, 1) becomes (2, 1),
  // then (4, 2), then (-2, 4), and lands at (8, 14). The other point is the origin itself and
  // lands at (10, 10). The box around both runs from (8, 10) to (10, 14).
  ASSERT_EQ(r->getGeomExtents(e), Acad::eOk);
  EXPECT_TRUE(e.minPoint().isEqualTo(AcGePoint3d(8, 10, 0), AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(e.maxPoint().isEqualTo(AcGePoint3d(10, 14, 0), AcGeTol(1e-9, 1e-9)));
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(r->explode(pieces), Acad::eOk);
  EXPECT_EQ(pieces.length(), 2);
  // Exploding adds nothing to the drawing: the pieces are loose entities that the caller has to
  // delete.
  for (void* p : pieces) delete static_cast<AcDbEntity*>(p);
  r.close();
  AcDbBlockTableRecord* defRecord = nullptr;
  ASSERT_EQ(acdbOpenObject(defRecord, defId), Acad::eOk);
  AcDbObjectIdArray refs;
  defRecord->getBlockReferenceIds(refs);
  EXPECT_EQ(refs.length(), 1);
  EXPECT_TRUE(defRecord->hasAttributeDefinitions());
  defRecord->close();
}

// A 2D solid's corners are in its object coordinates: one of extrusion -Z whose corners run from (-10, 0) to
// (-20, 5) stands where it is drawn, from (10, 0) to (20, 5), and is measured and gripped there, its thickness
// rising down along its normal.
TEST_F(Entities, ASolidStandsWhereItsObjectCoordinatesPlaceIt) {
  AcDbSolid solid(AcGePoint3d(-10, 0, 0), AcGePoint3d(-20, 0, 0), AcGePoint3d(-10, 5, 0), AcGePoint3d(-20, 5, 0));
  ASSERT_EQ(solid.setNormal(-AcGeVector3d::kZAxis), Acad::eOk);
  solid.setThickness(2);
  // With the normal along -Z the object's x axis runs along the world's -X, so x changes sign
  // while y stays. The thickness of 2 follows the normal and takes the box from z = 0 down to -2.
  AcDbExtents e;
  ASSERT_EQ(solid.getGeomExtents(e), Acad::eOk);
  EXPECT_TRUE(e.minPoint().isEqualTo(AcGePoint3d(10, 0, -2)));
  EXPECT_TRUE(e.maxPoint().isEqualTo(AcGePoint3d(20, 5, 0)));
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  ASSERT_EQ(solid.getGripPoints(grips, modes, ids), Acad::eOk);
  ASSERT_EQ(grips.length(), 4);
  // Grips come one for each corner in the order the corners were given, already in world
  // coordinates.
  EXPECT_TRUE(grips[0].isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(grips[3].isEqualTo(AcGePoint3d(20, 5, 0)));
}

// A solid whose file gives it a normal of no length stands in the world's plane, as it is drawn: moved, it
// moves there, where it refused to move (and a reference holding it to explode).
TEST_F(Entities, ASolidWithoutANormalMovesInTheWorldsPlane) {
  AcGePoint3d corners[4] = {{0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 0}};
  AcGeVector3d normal(0, 0, 0);
  double thickness = 0.0;
  // Corners, normal and thickness are all changed in place. With the zero normal read as the Z
  // axis, the shift by (3, 4) takes (10, 5) to (13, 9), and the usable normal is written back for
  // the caller.
  ASSERT_EQ(acdbTransformSolidCorners(corners, normal, thickness, AcGeMatrix3d::translation(AcGeVector3d(3, 4, 0))),
            Acad::eOk);
  EXPECT_TRUE(corners[0].isEqualTo(AcGePoint3d(3, 4, 0)));
  EXPECT_TRUE(corners[3].isEqualTo(AcGePoint3d(13, 9, 0)));
  EXPECT_TRUE(normal.isEqualTo(AcGeVector3d::kZAxis));
}

TEST_F(Entities, AttributesBelongToTheirReference) {
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* def = new AcDbBlockTableRecord();
  def->setName(L"树");
  ASSERT_EQ(blocks->add(def), Acad::eOk);
  const AcDbObjectId defId = def->objectId();
  def->close();
  blocks->close();
  AcDbObjectId refId = append(new AcDbBlockReference(AcGePoint3d(0, 0, 0), defId));
  AcDbObjectPointer<AcDbBlockReference> ref(refId, AcDb::kForWrite);
  auto* attribute = new AcDbAttribute(AcGePoint3d(1, 1, 0), L"银杏", L"NAME");
  ASSERT_EQ(ref->appendAttribute(attribute), Acad::eOk);
  AcDbObjectId attId = attribute->objectId();
  attribute->close();
  // The colour is set on the reference alone; the attribute is found with it at the end because
  // the reference passes it on.
  ref->setColorIndex(4);
  std::unique_ptr<AcDbObjectIterator> it(ref->attributeIterator());
  ASSERT_FALSE(it->done());
  EXPECT_EQ(it->objectId(), attId);
  // Erasing the reference erases its attributes with it. The attribute keeps its id and owner, so
  // it can still be opened by asking for erased objects.
  ref->erase();
  EXPECT_TRUE(attId.isErased());
  ref.close();
  AcDbObjectPointer<AcDbAttribute> a(attId, AcDb::kForRead, true);
  EXPECT_EQ(a->colorIndex(), 4);
  EXPECT_EQ(a->ownerId(), refId);
}

// What a reference owns is written along with it: its attribute on a locked
// layer moves with the reference, which lies on an unlocked one, and cannot
// be written on its own.
TEST_F(Entities, AnAttributeOnALockedLayerFollowsItsReference) {
  AcDbObjectId locked;
  {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(L"名称");
    layer->setIsLocked(true);
    ASSERT_EQ(layers->add(locked, layer), Acad::eOk);
    layer->close();
    layers->close();
  }
  const AcDbObjectId refId = append(new AcDbBlockReference(AcGePoint3d(0, 0, 0), newBlock(db, L"树")));
  AcDbObjectId attId;
  {
    AcDbObjectPointer<AcDbBlockReference> ref(refId, AcDb::kForWrite);
    auto* attribute = new AcDbAttribute(AcGePoint3d(1, 1, 0), L"银杏", L"NAME");
    // The layer is already locked at this point: appending to an open reference is accepted all
    // the same.
    attribute->setLayer(locked);
    ASSERT_EQ(ref->appendAttribute(attId, attribute), Acad::eOk);
    attribute->close();
    // Shifts the reference, and with it the attribute from (1, 1) to (11, 1).
    ASSERT_EQ(ref->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
  }
  {
    AcDbObjectPointer<AcDbAttribute> attribute(attId, AcDb::kForRead);
    ASSERT_EQ(attribute.openStatus(), Acad::eOk);
    EXPECT_TRUE(attribute->position().isEqualTo(AcGePoint3d(11, 1, 0))) << attribute->position().x;
  }
  // The same attribute, opened directly, is held to its own layer's lock. The braces above have
  // closed it by now, so the refusal can only come from the lock.
  EXPECT_EQ(AcDbObjectPointer<AcDbAttribute>(attId, AcDb::kForWrite).openStatus(), Acad::eOnLockedLayer);
}

// The texts an exploded reference gives for its attribute and for its
// block's constant definition keep each one's look: its slant, thickness and
// mirroring as well as its height and width.
TEST_F(Entities, TheTextsOfAnExplodedReferencesAttributesKeepTheirLook) {
  // The two mirror flags are set opposite to each other, and the two texts get opposite pairs, so
  // a flag that was dropped or swapped with the other would show.
  const auto styled = [](AcDbText* text, bool mirrored) {
    text->setHeight(2.5);
    text->setWidthFactor(0.8);
    text->setOblique(0.25);
    text->setThickness(0.5);
    text->mirrorInX(mirrored);
    text->mirrorInY(!mirrored);
    return text;
  };
  const AcDbObjectId block = newBlock(db, L"标牌");
  auto* constant = new AcDbAttributeDefinition(AcGePoint3d(0, 5, 0), L"银杏", L"KIND", L"");
  // A constant definition has no attribute in the reference; its text comes from the block itself.
  // Together with the appended attribute this makes the two pieces expected.
  constant->setConstant(true);
  append(styled(constant, true), block);
  const AcDbObjectId refId = append(new AcDbBlockReference(AcGePoint3d(10, 0, 0), block));
  AcDbObjectPointer<AcDbBlockReference> ref(refId, AcDb::kForWrite);
  AcDbObjectId attId;
  auto* attribute = new AcDbAttribute(AcGePoint3d(10, 0, 0), L"12株", L"COUNT");
  styled(attribute, false);
  ASSERT_EQ(ref->appendAttribute(attId, attribute), Acad::eOk);
  attribute->close();
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(ref->explode(pieces), Acad::eOk);
  // Taken over before the assertions, since a failing ASSERT leaves the test early and would
  // otherwise leak the pieces.
  std::vector<std::unique_ptr<AcDbEntity>> owned;
  for (void* p : pieces) owned.emplace_back(static_cast<AcDbEntity*>(p));
  ASSERT_EQ(owned.size(), 2u);
  for (const auto& piece : owned) {
    const auto* text = AcDbText::cast(piece.get());
    ASSERT_NE(text, nullptr);
    SCOPED_TRACE(text->textStringConst());
    // The string tells which piece this is, so the test does not depend on the order in which
    // exploding returns them.
    const bool mirrored = std::wstring_view(text->textStringConst()) == L"银杏";
    EXPECT_DOUBLE_EQ(text->height(), 2.5);
    EXPECT_DOUBLE_EQ(text->widthFactor(), 0.8);
    EXPECT_DOUBLE_EQ(text->oblique(), 0.25);
    EXPECT_DOUBLE_EQ(text->thickness(), 0.5);
    EXPECT_EQ(text->isMirroredInX(), mirrored);
    EXPECT_EQ(text->isMirroredInY(), !mirrored);
  }
}

TEST_F(Entities, XrecordKeepsTypedItems) {
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* sub = new AcDbDictionary();
  AcDbObjectId subId;
  ASSERT_EQ(nod->setAt(L"系统初始化", sub, subId), Acad::eOk);
  auto* rec = new AcDbXrecord();
  // The group code decides each item's type: 70 holds an integer, 40 a real number and 1 a text.
  // The final 0 ends the list.
  ResbufChain data(acutBuildList(70, 500, 40, 2.5, 1, L"米", 0));
  ASSERT_EQ(rec->setFromRbChain(data.get()), Acad::eOk);
  // RTSHORT is a result type and not a DXF group code, so the chain is refused. The items set
  // before it survive, as the copy read at the end shows.
  ResbufChain bad(acutBuildList(RTSHORT, 1, 0));
  EXPECT_EQ(rec->setFromRbChain(bad.get()), Acad::eInvalidDxfCode);
  AcDbObjectId recId;
  ASSERT_EQ(sub->setAt(L"比例字高", rec, recId), Acad::eOk);
  rec->close();
  sub->close();
  nod->close();
  // Reads the record back through its id and a clone, so the values have passed through the stored
  // object and not just the chain that was put in.
  std::unique_ptr<AcDbXrecord> copy(AcDbXrecord::cast(AcDbObjectPointer<AcDbXrecord>(recId)->clone()));
  ResbufChain out;
  ASSERT_EQ(copy->rbChain(out.out()), Acad::eOk);
  ASSERT_NE(out.get(), nullptr);
  EXPECT_EQ(out.get()->resval.rint, 500);
  EXPECT_DOUBLE_EQ(out.get()->rbnext->resval.rreal, 2.5);
  EXPECT_STREQ(out.get()->rbnext->rbnext->resval.rstring, L"米");
}

TEST_F(Entities, SortentsMovesKeepTheOrderOfTheMovedEntities) {
  AcDbObjectId a = append(new AcDbPoint()), b = append(new AcDbPoint()), c = append(new AcDbPoint());
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbSortentsTable* sortents = nullptr;
  // The last argument has the table made if the block has none yet.
  ASSERT_EQ(space->getSortentsTable(sortents, AcDb::kForWrite, true), Acad::eOk);
  space->close();
  // The moved entities take the order of the batch and not the one they had: c goes in before b.
  // The full draw order lists the bottom first.
  ASSERT_EQ(sortents->moveToBottom(AcDbObjectIdArray{c, b}), Acad::eOk);
  AcDbObjectIdArray order;
  sortents->getFullDrawOrder(order);
  EXPECT_EQ(order, (AcDbObjectIdArray{c, b, a}));
  ASSERT_EQ(sortents->moveToTop(AcDbObjectIdArray{c}), Acad::eOk);
  sortents->getFullDrawOrder(order);
  EXPECT_EQ(order, (AcDbObjectIdArray{b, a, c}));
  sortents->close();
}

TEST_F(Entities, SortentsBatchMovesAreOnePassAndCheckTheirInput) {
  AcDbObjectIdArray points;
  for (int k = 0; k < 6; ++k) points.append(append(new AcDbPoint()));
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbSortentsTable* sortents = nullptr;
  ASSERT_EQ(space->getSortentsTable(sortents, AcDb::kForWrite, true), Acad::eOk);
  space->close();
  const AcDbObjectId p0 = points[0], p1 = points[1], p2 = points[2], p3 = points[3], p4 = points[4], p5 = points[5];
  // A batch with a repeated id moves each entity once, in the order of its first mention.
  ASSERT_EQ(sortents->moveToBottom(AcDbObjectIdArray{p4, p1, p4, p5}), Acad::eOk);
  AcDbObjectIdArray order;
  sortents->getFullDrawOrder(order);
  EXPECT_EQ(order, (AcDbObjectIdArray{p4, p1, p5, p0, p2, p3}));
  // The moved ones are taken out first, leaving p1, p5, p2, p3, and then go in directly after the
  // target as p0, p4.
  ASSERT_EQ(sortents->moveAbove(AcDbObjectIdArray{p0, p4}, p3), Acad::eOk);
  sortents->getFullDrawOrder(order);
  EXPECT_EQ(order, (AcDbObjectIdArray{p1, p5, p2, p3, p0, p4}));
  // Moving below puts p3 directly before p1, not at the far bottom by rule; here the two happen to
  // be the same place.
  ASSERT_EQ(sortents->moveBelow(AcDbObjectIdArray{p3}, p1), Acad::eOk);
  sortents->getFullDrawOrder(order);
  EXPECT_EQ(order, (AcDbObjectIdArray{p3, p1, p5, p2, p0, p4}));
  // An id that is not in the block, or a target among the moved, leaves the order as it was.
  EXPECT_EQ(sortents->moveToBottom(AcDbObjectIdArray{p2, AcDbObjectId()}), Acad::eInvalidInput);
  EXPECT_EQ(sortents->moveBelow(AcDbObjectIdArray{p2, p5}, p5), Acad::eInvalidInput);
  // Both refused batches begin with p2, which could have been moved, so the whole input has to be
  // checked before anything is changed.
  sortents->getFullDrawOrder(order);
  EXPECT_EQ(order, (AcDbObjectIdArray{p3, p1, p5, p2, p0, p4}));
  sortents->close();
}

TEST_F(Entities, MTextLinesAndBox) {
  AcDbMText m;
  m.setTextHeight(2.0);
  // The braces and the height code are formatting and do not appear in the plain lines; \P starts
  // a new line.
  m.setContents(L"{\\H1.5;道路}\\P宽度AB");
  AcArray<std::wstring> lines;
  m.plainLines(lines);
  ASSERT_EQ(lines.length(), 2);
  EXPECT_EQ(lines[0], L"道路");
  EXPECT_EQ(lines[1], L"宽度AB");
  AcDbExtents e;
  m.getGeomExtents(e);
  // The second line is the wider: two full-width characters and two letters at height 2 give 4 +
  // 2.4 = 6.4.
  EXPECT_NEAR(e.maxPoint().x - e.minPoint().x, 2.0 * 2 + 2.0 * 1.2, 1e-9);

  // Broken at a width of 10 into "Plant", "trees" and "here", each centred on the middle of the text: the box is
  // as wide as "Plant" about the location and three lines high about it.
  m.setContents(L"Plant trees here");
  m.setWidth(10.0);
  m.setAttachment(AcDbMText::kMiddleCenter);
  m.plainLines(lines);
  // At height 2 a letter is 1.2 wide, so "Plant" takes 6 and fits in 10, while the ten letters of
  // the first two words would take 12 and the nine of the last two 10.8. Each word therefore gets
  // its own line.
  EXPECT_EQ(lines, (AcArray<std::wstring>{L"Plant", L"trees", L"here"}));
  m.getGeomExtents(e);
  // Baselines are 5/3 of the height apart, so three lines stand 2 + 2 x 10/3, about 8.67, high,
  // and half of that lies on either side of the location. The half width is 6 / 2 = 3.
  EXPECT_TRUE(e.minPoint().isEqualTo({-3.0, -(2.0 + 2 * 2.0 * 5 / 3) / 2, 0.0}));
  EXPECT_TRUE(e.maxPoint().isEqualTo({3.0, (2.0 + 2 * 2.0 * 5 / 3) / 2, 0.0}));
}

// A text longer than 250 characters is filed in chunks of 250; a copy reads
// them back through the text's own description and keeps every one.
struct MTextCopy {
  const char* path;
  std::function<std::wstring()> contents;
};

// Returns a telltale text for an entity of another class instead of failing, so that the
// comparison for the row reports it.
std::wstring contentsOf(const AcDbEntity* entity) {
  const auto* m = AcDbMText::cast(entity);
  return m ? m->contentsText() : L"(not a text)";
}

TEST_F(Entities, CopiesOfALongMTextKeepEveryChunk) {
  std::wstring text;
  // 600 characters fill two chunks and part of a third. The pattern repeats only every 78
  // characters, which does not divide 250, so chunks in the wrong order change the text as surely
  // as a lost one.
  for (int k = 0; k < 600; ++k) text += k % 3 ? static_cast<wchar_t>(L'A' + k % 26) : L'树';
  auto* m = new AcDbMText();
  m->setContents(text.c_str());
  const AcDbObjectId block = newBlock(db, L"说明");
  const AcDbObjectId mtext = append(m, block);
  auto* ref = new AcDbBlockReference(AcGePoint3d(10, 5, 0), block);
  EXPECT_EQ(ref->setRotation(AcGe::kHalfPi), Acad::eOk);
  const AcDbObjectId reference = append(ref);
  // Each row makes its copy only when called and returns the text it found; the name says which
  // way of copying failed.
  const MTextCopy rows[] = {
      {"copy",
       [&] {
         std::unique_ptr<AcRxObject> copy(AcDbObjectPointer<AcDbMText>(mtext)->clone());
         return contentsOf(AcDbEntity::cast(copy.get()));
       }},
      {"copy moved, turned and scaled",
       [&] {
         // The product applies from right to left: the text is scaled, then turned, then moved far
         // from the origin.
         const AcGeMatrix3d xform = AcGeMatrix3d::translation(AcGeVector3d(1e6, 3e6, 0)) *
                                    AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(2.0);
         AcDbEntity* copy = nullptr;
         EXPECT_EQ(AcDbObjectPointer<AcDbMText>(mtext)->getTransformedCopy(xform, copy), Acad::eOk);
         std::unique_ptr<AcDbEntity> owned(copy);
         return contentsOf(copy);
       }},
      {"piece of an exploded reference to a block holding it",
       [&] {
         AcDbVoidPtrArray pieces;
         EXPECT_EQ(AcDbObjectPointer<AcDbBlockReference>(reference)->explode(pieces), Acad::eOk);
         // The text is taken out as a string before the pieces are deleted.
         std::wstring piece = pieces.isEmpty() ? L"(no piece)" : contentsOf(static_cast<AcDbEntity*>(pieces[0]));
         for (void* p : pieces) delete static_cast<AcDbEntity*>(p);
         return piece;
       }},
      {"block of a reference written out to another drawing",
       [&] {
         AcDbDatabase* written = nullptr;
         // Writing out the reference must bring the block it refers to along, so the text is
         // looked for in that block in the new database, which the caller owns.
         EXPECT_EQ(db.wblock(written, AcDbObjectIdArray{reference}, AcGePoint3d::kOrigin), Acad::eOk);
         // Declared before the pointers into it, so it is destroyed after them: they close their
         // objects while the database still exists.
         std::unique_ptr<AcDbDatabase> out(written);
         AcDbObjectPointer<AcDbBlockTable> blocks(out ? out->blockTableId() : AcDbObjectId());
         AcDbObjectId copied;
         // A failure comes back as a text, since an ASSERT cannot leave a function that returns a
         // value. The type is spelled out so that every return of the lambda agrees.
         if (!blocks || blocks->getAt(L"说明", copied) != Acad::eOk) return std::wstring(L"(no block)");
         AcDbObjectPointer<AcDbBlockTableRecord> record(copied);
         if (record->entityIds().isEmpty()) return std::wstring(L"(empty block)");
         return contentsOf(AcDbObjectPointer<AcDbEntity>(record->entityIds()[0]).object());
       }},
  };
  for (const MTextCopy& row : rows) {
    const std::wstring copied = row.contents();
    // The length is printed because it tells a lost chunk from altered characters: 350 or 500 in
    // place of 600.
    EXPECT_EQ(copied, text) << row.path << ": " << copied.size() << " characters";
  }
}

}  // namespace
