// Blocks each inserting the one below twice show 2^levels copies of the
// bottom block's line: a picture takes a bounded number of steps of their
// walk and stops there, while blocks within its budget are drawn whole, as
// before, and the picture says nothing of them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"
#include "gi/picture_world_draw.h"
#include "ui/output_sink.h"

namespace {

AcDbObjectId addBlock(AcDbDatabase& db, const std::wstring& name) {
  AcDbBlockTable* blocks = nullptr;
  EXPECT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(name.c_str());
  AcDbObjectId id;
  EXPECT_EQ(blocks->add(id, block), Acad::eOk);
  block->close();
  blocks->close();
  return id;
}

void append(AcDbObjectId space, AcDbEntity* entity) {
  AcDbObjectPointer<AcDbBlockTableRecord> owner(space, AcDb::kForWrite);
  ASSERT_EQ(owner->appendAcDbEntity(entity), Acad::eOk);
  entity->close();
}

// B0 holds a line; each block above holds two references to the one below,
// side by side; model space holds one reference to the top block.
void addDoublingBlocks(AcDbDatabase& db, int levels) {
  AcDbObjectId below = addBlock(db, L"B0");
  append(below, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  for (int level = 1; level <= levels; ++level) {
    const AcDbObjectId block = addBlock(db, L"B" + std::to_wstring(level));
    append(block, new AcDbBlockReference(AcGePoint3d(0, 0, 0), below));
    append(block, new AcDbBlockReference(AcGePoint3d(std::ldexp(1.0, level - 1), 0, 0), below));
    below = block;
  }
  append(db.modelSpaceId(), new AcDbBlockReference(AcGePoint3d::kOrigin, below));
}


TEST(PictureBudget, BlocksDoublingFortyDeepStopAtTheBudget) {
  AcDbDatabase db;
  addDoublingBlocks(db, 40);
  gi::Picture picture;
  constexpr long kSteps = 1000;
  gi::PictureWorldDraw draw(picture, kSteps);
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId());
  AcDbObjectPointer<AcDbEntity> reference(space->entityIds()[0]);
  ASSERT_TRUE(reference);
  reference->worldDraw(&draw);
  // Each step of the walk an entity or a reference: no more lines than steps.
  EXPECT_GT(picture.shapes().size(), 0u);
  EXPECT_LE(picture.shapes().size(), static_cast<size_t>(kSteps));
  EXPECT_TRUE(draw.takeStopped());
  EXPECT_FALSE(draw.takeStopped());
}

TEST(PictureBudget, BlocksWithinTheBudgetAreDrawnWholeAndSayNothing) {
  AcDbDatabase db;
  addDoublingBlocks(db, 3);
  KorvelCapturedOutput output;
  gi::Picture picture;
  {
    KorvelOutputScope scope(output);
    picture = gi::drawingPicture(db);
  }
  ASSERT_EQ(picture.shapes().size(), 8u);
  for (size_t k = 0; k < 8; ++k) EXPECT_TRUE(picture.shapes()[k].points.front().isEqualTo({double(k), 0}));
  EXPECT_TRUE(output.lines().empty());
}

}  // namespace
