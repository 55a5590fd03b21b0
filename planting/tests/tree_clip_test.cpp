// Clipping a group of trees: the smaller crown is trimmed where the largest covers it and comes back as a
// reference of a new anonymous block at its place; what is not a curve (a text) stays in model space; the
// larger tree keeps its block; nothing temporary is left.
#include <gtest/gtest.h>

#include <cmath>

#include "base/CArxBlock.h"
#include "base/tests/script_fixture.h"
#include "db/arc.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/entname.h"
#include "db/text.h"
#include "db/line.h"
#include "db/open.h"
#include "planting/TreeClipCommand.h"
#include "planting/TreeCrown.h"

namespace {

class TreeClip : public ScriptFixture {
 protected:
  // A block "CROWN": a unit circle with a line across it and a label.
  AcDbObjectId CrownBlock() {
    AcArray<AcDbObjectId> parts;
    parts.append(add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1)));
    parts.append(add(new AcDbLine(AcGePoint3d(-1, 0, 0), AcGePoint3d(1, 0, 0))));
    parts.append(add(new AcDbText(AcGePoint3d(0, 0, 0), L"树", AcDbObjectId::kNull, 0.2, 0)));
    const AcDbObjectId block = CArxBlock::Arx_MakeBlock(L"CROWN", AcGePoint3d(0, 0, 0), parts);
    for (AcDbObjectId part : parts) ArxEntity::Arx_EraseEntity(part);
    return block;
  }
  // The live model-space entities.
  std::vector<AcDbObjectId> Entities() {
    std::vector<AcDbObjectId> ids;
    ads_name name, next;
    for (int status = acdbEntNext(nullptr, name); status == RTNORM;
         status = acdbEntNext(name, next), name[0] = next[0], name[1] = next[1]) {
      AcDbObjectId id;
      if (acdbGetObjectId(id, name) == Acad::eOk && !id.isErased()) ids.push_back(id);
    }
    return ids;
  }
};

TEST_F(TreeClip, TheSmallerCrownIsTrimmedIntoAnAnonymousBlock) {
  const AcDbObjectId block = CrownBlock();
  const AcDbObjectId big = CArxBlock::Arx_addblockspace(block, AcGePoint3d(0, 0, 0), 3, 0);
  const AcDbObjectId small = CArxBlock::Arx_addblockspace(block, AcGePoint3d(3, 0, 0), 1, 0);
  EXPECT_EQ(TreeCrownsOverlap(big, small), 1);
  AcDbObjectIdArray group;
  group.append(big);
  // The small tree comes first: the largest crown takes its place and clips it.
  ClipTreeGroup(small, group);
  ASSERT_EQ(group.length(), 1);
  const AcDbObjectId clipped = group[0];
  EXPECT_TRUE(small.isErased());
  EXPECT_FALSE(big.isErased());

  AcDbObjectPointer<AcDbBlockReference> reference(clipped, AcDb::kForRead);
  ASSERT_TRUE(reference);
  EXPECT_TRUE(reference->position().isEqualTo(AcGePoint3d(3, 0, 0)));
  EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 1);
  AcDbObjectPointer<AcDbBlockTableRecord> record(reference->blockTableRecord(), AcDb::kForRead);
  ASSERT_TRUE(record);
  EXPECT_NE(CString(record->name().c_str()), CString(L"CROWN"));
  EXPECT_EQ(record->name().c_str()[0], L'*');
  // The clip circle: radius 3 + min(0.03, 0.3) about the origin. Every piece lies on or outside it.
  const double clip = 3.03;
  int arcs = 0, lines = 0;
  for (AcDbObjectId id : record->entityIds()) {
    AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
    ASSERT_TRUE(curve);
    AcGePoint3d start, end;
    curve->getStartPoint(start);
    curve->getEndPoint(end);
    EXPECT_GE(start.distanceTo(AcGePoint3d::kOrigin), clip - 1e-6);
    EXPECT_GE(end.distanceTo(AcGePoint3d::kOrigin), clip - 1e-6);
    arcs += AcDbArc::cast(curve.object()) ? 1 : 0;
    lines += AcDbLine::cast(curve.object()) ? 1 : 0;
  }
  EXPECT_EQ(arcs, 4) << "two quarters untouched and two cut back";
  EXPECT_EQ(lines, 1);
  // What is left in model space: the big tree, the clipped one and the small tree's label.
  int references = 0, texts = 0, others = 0;
  for (AcDbObjectId id : Entities()) {
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (AcDbBlockReference::cast(entity.object()))
      ++references;
    else if (AcDbText::cast(entity.object()))
      ++texts;
    else
      ++others;
  }
  EXPECT_EQ(references, 2);
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(others, 0);
}

TEST_F(TreeClip, CrownOfAReference) {
  const AcDbObjectId tree = CArxBlock::Arx_addblockspace(CrownBlock(), AcGePoint3d(5, 6, 0), 2, 0);
  AcGePoint3d centre;
  double radius = 0;
  ASSERT_EQ(GetCrownCircle(tree, centre, radius), 1);
  EXPECT_TRUE(centre.isEqualTo(AcGePoint3d(5, 6, 0)));
  EXPECT_DOUBLE_EQ(radius, 2);
  EXPECT_EQ(GetCrownCircle(AcDbObjectId(), centre, radius), 0);
  EXPECT_DOUBLE_EQ(radius, 2);
}

TEST_F(TreeClip, CircleToArcsKeepsTheCircleAsFourQuarters) {
  const AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, 3));
  AcDbObjectIdArray arcs;
  CircleToArcs(circle, arcs);
  ASSERT_EQ(arcs.length(), 4);
  EXPECT_TRUE(circle.isErased());
  for (int i = 0; i < 4; ++i) {
    AcDbObjectPointer<AcDbArc> arc(arcs[i], AcDb::kForRead);
    ASSERT_TRUE(arc);
    EXPECT_DOUBLE_EQ(arc->radius(), 3);
    EXPECT_NEAR(arc->startAngle(), i * 1.5707963, 1e-9);
    EXPECT_NEAR(arc->endAngle(), (i + 1) * 1.5707963, 1e-6);
  }
}

}  // namespace
