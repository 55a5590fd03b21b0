// What a block reference shows in the picture: each piece of its block where
// the reference places it, whatever its scale (even, uneven in X and Y, even
// in X and Y with another Z, mirrored).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "db/blockref.h"
#include "db/ellipse.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/open.h"
#include "db/text.h"
#include "dxf/tests/nested_blocks_dxf.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"

namespace {

// A piece of the block, as the block holds it: its points lie where
// `off(q)` is 0 and span the box from `lo` to `hi`.
struct Piece {
  const char* what;
  std::function<double(const AcGePoint2d& q)> off;
  AcGePoint2d lo, hi;
};

AcDbObjectId newBlock(AcDbDatabase& db, const wchar_t* name) {
  AcDbBlockTable* blocks = nullptr;
  EXPECT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(blocks->add(id, block), Acad::eOk);
  block->close();
  blocks->close();
  return id;
}

void append(AcDbObjectId owner, AcDbEntity* entity) {
  AcDbObjectPointer<AcDbBlockTableRecord> block(owner, AcDb::kForWrite);
  ASSERT_EQ(block->appendAcDbEntity(entity), Acad::eOk);
  entity->close();
}

// A heavy polyline's half circle below (-1, 0) to (1, 0); a closed
// lightweight polyline of two bulges round (5, 0); an ellipse round (10, 0)
// 4 wide and 1 high; a line; a text 1 high at (20, 0).
const std::vector<Piece>& pieces() {
  static const std::vector<Piece> all{
      {"heavy polyline's half circle",
       [](const AcGePoint2d& q) { return std::fabs(std::hypot(q.x, q.y) - 1) + std::max(q.y, 0.0); }, {-1, -1}, {1, 0}},
      {"round polyline", [](const AcGePoint2d& q) { return std::hypot(q.x - 5, q.y) - 1; }, {4, -1}, {6, 1}},
      {"ellipse", [](const AcGePoint2d& q) { return std::hypot((q.x - 10) / 2, q.y / 0.5) - 1; }, {8, -0.5}, {12, 0.5}},
      {"line", [](const AcGePoint2d& q) { return (q.x - 13) - (q.y + 1); }, {13, -1}, {15, 1}},
  };
  return all;
}

void addPieces(AcDbObjectId block) {
  const AcGeDoubleArray halfBulges{1.0, 0.0};
  append(block, new AcDb2dPolyline(AcDb::k2dSimplePoly, AcGePoint3dArray{{-1, 0, 0}, {1, 0, 0}}, 0.0, false, 0.0, 0.0,
                                   &halfBulges));
  auto* round = new AcDbPolyline();
  round->addVertexAt(0, AcGePoint2d(4, 0), 1.0);
  round->addVertexAt(1, AcGePoint2d(6, 0), 1.0);
  round->setClosed(true);
  append(block, round);
  append(block, new AcDbEllipse(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.25));
  append(block, new AcDbLine(AcGePoint3d(13, -1, 0), AcGePoint3d(15, 1, 0)));
  append(block, new AcDbText(AcGePoint3d(20, 0, 0), L"树", AcDbObjectId(), 1.0));
}

// Each shape drawn taken back into the block by the reference's inverse
// transform lies on its piece and spans it; the text stands at its point,
// as high as the reference stretches its height and as wide as it
// stretches its direction.
TEST(ReferencePicture, EachPieceShowsWhereTheReferencePlacesIt) {
  struct Case {
    const char* what;
    AcGeScale3d scale;
    double rotation;
  };
  const Case cases[] = {
      {"(2, 2, 1)", {2, 2, 1}, 0.0},
      {"(2, 1, 1)", {2, 1, 1}, 0.0},
      {"(1, 3, 1)", {1, 3, 1}, 0.0},
      {"mirrored and turned by 30 degrees", {-1, 1, 1}, M_PI / 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase db;
    const AcDbObjectId block = newBlock(db, L"件");
    addPieces(block);
    auto* reference = new AcDbBlockReference(AcGePoint3d(100, 50, 0), block);
    ASSERT_EQ(reference->setScaleFactors(c.scale), Acad::eOk);
    ASSERT_EQ(reference->setRotation(c.rotation), Acad::eOk);
    const AcGeMatrix3d back = reference->blockTransform().inverse();
    append(db.modelSpaceId(), reference);

    const gi::Picture picture = gi::drawingPicture(db);
    ASSERT_EQ(picture.shapes().size(), pieces().size() + 1);
    for (size_t k = 0; k < pieces().size(); ++k) {
      const Piece& piece = pieces()[k];
      SCOPED_TRACE(piece.what);
      AcGePoint2d lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
      for (const AcGePoint2d& p : picture.shapes()[k].points) {
        const AcGePoint3d q = back * AcGePoint3d(p.x, p.y, 0);
        EXPECT_NEAR(piece.off({q.x, q.y}), 0.0, 1e-9) << q.x << "," << q.y;
        lo.set(std::min(lo.x, q.x), std::min(lo.y, q.y));
        hi.set(std::max(hi.x, q.x), std::max(hi.y, q.y));
      }
      EXPECT_TRUE(lo.isEqualTo(piece.lo, AcGeTol(0.01, 0.01))) << lo.x << "," << lo.y;
      EXPECT_TRUE(hi.isEqualTo(piece.hi, AcGeTol(0.01, 0.01))) << hi.x << "," << hi.y;
    }
    const gi::PictureShape& text = picture.shapes().back();
    ASSERT_EQ(text.kind, gi::PictureShape::Kind::kText);
    EXPECT_TRUE((back * AcGePoint3d(text.points[0].x, text.points[0].y, 0)).isEqualTo(AcGePoint3d(20, 0, 0)));
    EXPECT_NEAR(text.height, std::fabs(c.scale.sy), 1e-12);
    EXPECT_NEAR(text.widthFactor, std::fabs(c.scale.sx / c.scale.sy), 1e-12);
  }
}

// A grid of 3 columns 10 apart and 2 rows 20 apart shows its block's line
// once for each copy, where the copy lies, row by row.
TEST(ReferencePicture, AGridShowsEveryCopy) {
  using namespace nested_dxf;
  const std::string grid = pairs({{0, "INSERT"}, {8, "0"}, {2, "TILE"}, {10, "5"}, {20, "6"}, {30, "0"}, {70, "3"},
                                  {71, "2"}, {44, "10"}, {45, "20"}});
  auto db = read(drawing(block("TILE", line(0, 0, 1, 1)), grid));
  const gi::Picture picture = gi::drawingPicture(*db);
  ASSERT_EQ(picture.shapes().size(), 6u);
  for (size_t k = 0; k < 6; ++k)
    EXPECT_TRUE(picture.shapes()[k].points.front().isEqualTo({5.0 + 10 * (k % 3), 6.0 + 20 * (k / 3)})) << k;
}

}  // namespace
