// Rows of tiles along segments: positions, turns and shortened tiles by hand,
// the names of new style drawings, and a gravel segment laid in a drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/CArxBlock.h"
#include "db/blockref.h"
#include "db/polyline.h"
#include "model_space.h"
#include "path_session.h"
#include "paths/GravelRoadCommand.h"
#include "paths/TingBuCommand.h"
#include "paths/tile_rows.h"
#include "paths/tile_walk.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct Expected {
  double x, y, rotation, ratio;
};

void ExpectTiles(const std::vector<TilePlace>& tiles, const std::vector<Expected>& expected) {
  ASSERT_EQ(tiles.size(), expected.size());
  for (size_t k = 0; k < tiles.size(); ++k) {
    EXPECT_NEAR(tiles[k].at.x, expected[k].x, 1e-9) << k;
    EXPECT_NEAR(tiles[k].at.y, expected[k].y, 1e-9) << k;
    EXPECT_NEAR(tiles[k].rotation, expected[k].rotation, 1e-9) << k;
    EXPECT_NEAR(tiles[k].lengthRatio, expected[k].ratio, 1e-9) << k;
  }
}

struct StraightCase {
  double length, tile, gap;
  std::vector<Expected> expected;
};

TEST(TileWalk, StraightTilesStepByTileAndGapAndShortenARestAboveAFifth) {
  const StraightCase cases[] = {
      // k whole tiles fill k tile lengths.
      {3, 1, 0, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}}},
      // Stones 1 long with a gap of 0.15: four whole ones and a rest of 0.4.
      {5, 1, 0.15, {{0, 0, 0, 1}, {1.15, 0, 0, 1}, {2.3, 0, 0, 1}, {3.45, 0, 0, 1}, {4.6, 0, 0, 0.4}}},
      // A rest of 0.1 is not more than a fifth of a stone.
      {4.7, 1, 0.15, {{0, 0, 0, 1}, {1.15, 0, 0, 1}, {2.3, 0, 0, 1}, {3.45, 0, 0, 1}}},
      {0.5, 1, 0, {{0, 0, 0, 0.5}}},
      {0.2, 1, 0, {}},
  };
  for (const StraightCase& c : cases)
    ExpectTiles(StraightTiles({0, 0, 0}, {c.length, 0, 0}, c.tile, c.gap), c.expected);
}

TEST(TileWalk, StraightTilesTurnAlongTheSegmentAndEndWhateverTheHeights) {
  ExpectTiles(StraightTiles({0, 0, 0}, {0, -2, 50}, 1, 0), {{0, 0, 1.5 * kPi, 1}, {0, -1, 1.5 * kPi, 1}});
  EXPECT_TRUE(StraightTiles({1, 1, 0}, {1, 1, 30}, 1, 0).empty());
}

TEST(TileWalk, ArcTilesStandAChordApartAndTheLastTakesTheRest) {
  // A half circle of radius 1 about (1, 0) from (0, 0) to (2, 0), counter-clockwise (through (1, -1)):
  // chords of 1 turn the position by 60 degrees.
  const double h = std::sqrt(3.0) / 2;
  ExpectTiles(ArcTiles({0, 0, 0}, {2, 0, 0}, 1.0, 1.0),
              {{0, 0, 5 * kPi / 3, 1}, {0.5, -h, 0, 1}, {1.5, -h, kPi / 3, 1}});
  // Tiles 1.5 long: one whole chord, then the rest of the chord to the end.
  const std::vector<TilePlace> longer = ArcTiles({0, 0, 0}, {2, 0, 0}, 1.0, 1.5);
  ASSERT_EQ(longer.size(), 2u);
  EXPECT_NEAR(longer[0].at.distanceTo(longer[1].at), 1.5, 1e-9);
  EXPECT_NEAR(longer[1].lengthRatio, longer[1].at.distanceTo({2, 0, 0}) / 1.5, 1e-9);
  // Clockwise the same half circle goes through (1, 1).
  EXPECT_NEAR(ArcTiles({0, 0, 0}, {2, 0, 0}, -1.0, 1.0)[1].at.y, h, 1e-9);
}

TEST(TileWalk, AnArcWithinOneTileOfItsStartGetsOneTileShortenedToItsChord) {
  ExpectTiles(ArcTiles({0, 0, 0}, {0.5, 0, 0}, 0.2, 1.0), {{0, 0, 0, 0.5}});
}

TEST(StyleFiles, NumbersFollowThePrefix) {
  EXPECT_EQ(StyleFileNumber(L"碎石路9.dwg", L"碎石路"), 9);
  EXPECT_EQ(StyleFileNumber(L"碎石路12a.dwg", L"碎石路"), 12);
  EXPECT_EQ(StyleFileNumber(L"碎石路.dwg", L"碎石路"), 0);
}

TEST(StyleFiles, ATypedNameStaysAPlainFileNameInTheFolder) {
  const CString folder = L"D:\\应用图库\\汀步\\", fallback = L"D:\\应用图库\\汀步\\汀步3.dwg";
  CString file;
  ASSERT_TRUE(StyleFileOfName(folder, L"圆石", fallback, file));
  EXPECT_EQ(file, folder + L"圆石.dwg");
  ASSERT_TRUE(StyleFileOfName(folder, L"圆石.DWG", fallback, file));
  EXPECT_EQ(file, folder + L"圆石.DWG");
  ASSERT_TRUE(StyleFileOfName(folder, L"", fallback, file));
  EXPECT_EQ(file, fallback);
  for (const wchar_t* outside : {L"..\\x", L"..", L"a/b", L"C:x.dwg", L"sub\\x.dwg"})
    EXPECT_FALSE(StyleFileOfName(folder, outside, fallback, file)) << CString(outside).str();
}

class GravelSegment : public PathSession {
 protected:
  // A style block "卵石": a tile 1 long in X from its base point and 1 across.
  void SetUp() override {
    PathSession::SetUp();
    makeBlock(L"卵石", 0, -0.5, 1, 0.5);
  }
  // A block of a rectangle from (x0, y0) to (x1, y1).
  static void makeBlock(const wchar_t* name, double x0, double y0, double x1, double y1) {
    auto* outline = new AcDbPolyline();
    const double xs[] = {x0, x1, x1, x0}, ys[] = {y0, y0, y1, y1};
    for (unsigned i = 0; i < 4; ++i) outline->addVertexAt(i, AcGePoint2d(xs[i], ys[i]));
    outline->setClosed(true);
    const AcDbObjectId id = AddToModelSpace(outline);
    CArxBlock::Arx_MakeBlock(name, AcArray<AcDbObjectId>{id});
    ArxEntity::Arx_EraseEntity(id);
  }
  // Position and X scale of each reference in model space.
  std::vector<std::pair<double, double>> references() {
    std::vector<std::pair<double, double>> found;
    for (const AcDbObjectId& id : ModelSpaceIds<AcDbBlockReference>(db())) {
      AcDbObjectPointer<AcDbBlockReference> r(id, AcDb::kForRead);
      found.push_back({r->position().x, r->scaleFactors().sx});
    }
    return found;
  }
};

TEST_F(GravelSegment, TilesAreAsWideAsThePathAndTheRestIsShortened) {
  AcArray<AcDbObjectId> edges;
  EXPECT_EQ(LayGravelSegment({0, 0, 0}, {5, 0, 0}, 0.0, 2.0, L"C:\\样式\\卵石.dwg", 1, edges), 3);
  const std::vector<AcDbObjectId> tiles = ModelSpaceIds<AcDbBlockReference>(db());
  ASSERT_EQ(tiles.size(), 3u);
  const double xs[] = {0, 2, 4}, xScales[] = {2, 2, 1};
  for (size_t k = 0; k < 3; ++k) {
    AcDbObjectPointer<AcDbBlockReference> tile(tiles[k], AcDb::kForRead);
    EXPECT_NEAR(tile->position().x, xs[k], 1e-9);
    EXPECT_NEAR(tile->scaleFactors().sx, xScales[k], 1e-9);
    EXPECT_NEAR(tile->scaleFactors().sy, 2, 1e-9);
    EXPECT_EQ(CString(tile->layerName().c_str()), L"碎石路");
  }
  ASSERT_EQ(edges.length(), 2);
  const double ys[] = {1, -1};
  for (int side = 0; side < 2; ++side) {
    AcDbObjectPointer<AcDbPolyline> edge(edges[side], AcDb::kForRead);
    AcGePoint2d a, b;
    edge->getPointAt(0, a);
    edge->getPointAt(1, b);
    EXPECT_NEAR(a.y, ys[side], 1e-9);
    EXPECT_NEAR(b.x, 5, 1e-9);
  }
}

TEST_F(GravelSegment, AStyleThatCannotBeHadLaysNothing) {
  AcArray<AcDbObjectId> edges;
  EXPECT_EQ(LayGravelSegment({0, 0, 0}, {5, 0, 0}, 0.0, 2.0, L"C:\\样式\\没有.dwg", 1, edges), 0);
  EXPECT_TRUE(edges.isEmpty());
  EXPECT_TRUE(ModelSpaceIds<AcDbBlockReference>(db()).empty());
}

TEST(TingBuStyle, BlockNameAndWidthShare) {
  EXPECT_EQ(TingBuBlockName(L"D:\\汀步\\墩式汀步石1.dwg  "), L"墩式汀步石1");
  EXPECT_EQ(TingBuBlockName(L"墩式汀步石1.dwg"), L"");
  EXPECT_EQ(TingBuWidthShare(L"墩式汀步石1"), 0.8);
  EXPECT_EQ(TingBuWidthShare(L"草汀步1"), 1.0);
}

// Stones 0.5 long and 0.4 across, width 1: s = 0.8 / 0.4 = 2, 1 long; in grass s = 2.5, 1.25 long.
TEST_F(GravelSegment, SteppingStonesKeepTheirGapAndTheGrassStyleTakesTheWholeWidth) {
  makeBlock(L"墩式汀步石1", -0.25, -0.2, 0.25, 0.2);
  makeBlock(L"草汀步1", -0.25, -0.2, 0.25, 0.2);
  AcArray<AcDbObjectId> edges;
  EXPECT_EQ(LayTingBuSegment({0, 0, 0}, {5, 0, 0}, 0, 1, 0.15, L"C:\\s\\墩式汀步石1.dwg", 0, edges), 5);
  EXPECT_TRUE(edges.isEmpty());
  const std::vector<std::pair<double, double>> stones = references();
  const std::vector<std::pair<double, double>> expected = {{0, 2}, {1.15, 2}, {2.3, 2}, {3.45, 2}, {4.6, 0.8}};
  ASSERT_EQ(stones.size(), expected.size());
  for (size_t k = 0; k < stones.size(); ++k) {
    EXPECT_NEAR(stones[k].first, expected[k].first, 1e-9);
    EXPECT_NEAR(stones[k].second, expected[k].second, 1e-9);
  }
  EXPECT_EQ(LayTingBuSegment({0, 10, 0}, {1.25, 10, 0}, 0, 1, 0.15, L"C:\\s\\草汀步1.dwg", 0, edges), 1);
  EXPECT_NEAR(references().back().second, 2.5, 1e-9);
  EXPECT_EQ(LayTingBuSegment({0, 0, 0}, {5, 0, 0}, 0, 1, 0.15, L"墩式汀步石1.dwg", 1, edges), 0);
  EXPECT_TRUE(edges.isEmpty());
}

}  // namespace
