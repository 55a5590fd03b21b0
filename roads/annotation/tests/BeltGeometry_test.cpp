// Separator belt geometry on hand-computed cases: the outline, the belts of a row, the piece a trim keeps.
#include "roads/annotation/BeltGeometry.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

void ExpectPoint(const AcGePoint3d& got, double x, double y) {
  EXPECT_NEAR(got.x, x, 1e-9);
  EXPECT_NEAR(got.y, y, 1e-9);
}

TEST(BeltGeometry, OutlineReachesFromStartToEndWithOutwardHalfCircles) {
  AcArray<AcGePoint3d> v;
  AcArray<double> b;
  ASSERT_TRUE(BeltOutlineShape({0, 0, 0}, {10, 0, 0}, 2, v, b));
  ASSERT_EQ(v.length(), 4);
  ExpectPoint(v[0], 1, 1);
  ExpectPoint(v[1], 9, 1);
  ExpectPoint(v[2], 9, -1);
  ExpectPoint(v[3], 1, -1);
  EXPECT_EQ(b, (AcArray<double>{0, -1, 0, -1}));
  // Drawn the other way: the same outline, starting on the other side.
  ASSERT_TRUE(BeltOutlineShape({10, 0, 0}, {0, 0, 0}, 2, v, b));
  ExpectPoint(v[0], 9, -1);
  ExpectPoint(v[2], 1, 1);
  EXPECT_EQ(b, (AcArray<double>{0, -1, 0, -1}));
}

TEST(BeltGeometry, ShortBeltStillBulgesOutwardsAndAWidthLongOneFails) {
  AcArray<AcGePoint3d> v;
  AcArray<double> b;
  // 2.5 long, 2 wide: the half circle centres 0.5 apart; both half circles still bulge outwards.
  ASSERT_TRUE(BeltOutlineShape({0, 0, 0}, {0, 2.5, 0}, 2, v, b));
  ExpectPoint(v[0], -1, 1);
  ExpectPoint(v[1], -1, 1.5);
  EXPECT_EQ(b, (AcArray<double>{0, -1, 0, -1}));
  EXPECT_FALSE(BeltOutlineShape({0, 0, 0}, {2, 0, 0}, 2, v, b));
  EXPECT_FALSE(BeltOutlineShape({3, 3, 0}, {3, 3, 0}, 2, v, b));
  EXPECT_TRUE(v.isEmpty());
}

TEST(BeltGeometry, RowOfBeltsWithAShortLastOne) {
  using Row = std::tuple<double, double, double, double, std::vector<std::pair<double, double>>>;
  const std::vector<Row> rows = {
      // total, length, width, spacing, belts as (from, to) along the row
      {100, 25, 2, 4, {{0, 25}, {29, 54}, {58, 83}, {87, 100}}},
      {86, 25, 2, 4, {{0, 25}, {29, 54}, {58, 83}}},  // 3 left over: below twice the width
      {50, 25, 2, 0, {}},
      {50, -4, 2, 4, {}},
  };
  for (const auto& [total, length, width, spacing, want] : rows) {
    const std::vector<BeltSpan> got = BeltRowSpans({0, 5, 0}, {total, 5, 0}, length, width, spacing);
    ASSERT_EQ(got.size(), want.size()) << total;
    for (size_t i = 0; i < got.size(); ++i) {
      ExpectPoint(got[i].start, want[i].first, 5);
      ExpectPoint(got[i].end, want[i].second, 5);
    }
  }
}

TEST(BeltGeometry, TrimKeepsThePieceAwayFromTheSidePointUpToTheOldTip) {
  // A belt from (0,0) to (40,0), width 2: half circle centres at 1 and 39, cut at x = 20.
  const AcGePoint3d c1(1, 0, 0), c2(39, 0, 0), m(20, 0, 0);
  using Case = std::tuple<AcGePoint3d, double, double>;
  for (const auto& [side, from, to] : {Case{{30, 0, 0}, 20, 0}, Case{{10, 0, 0}, 20, 40}, Case{{45, 0, 0}, 20, 0},
                                        Case{{30, 20, 0}, 20, 0}, Case{{-5, -30, 0}, 20, 40}}) {
    const BeltSpan kept = KeptBeltPiece(m, c1, c2, 2, side);
    ExpectPoint(kept.start, from, 0);
    ExpectPoint(kept.end, to, 0);
  }
}

}  // namespace
