// Two block references met piece by piece: pairs of pieces whose boxes lie
// apart cost the search nothing (unless they are extended), so that
// references of a thousand pieces each meet in every point; a search whose
// pairs of pieces that may meet are more than its bound of work ends with
// the points it found and says it was cut short. A curve meets a reference
// in what its block draws, as the reference meets the curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "db/blockref.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/tests/drawing_test.h"

namespace {

constexpr int kPieces = 1000;

struct ReferencesMeeting : DrawingTest {
  // A reference at `at` to a new block of lines, line k from from(k) to to(k).
  template <typename From, typename To>
  AcDbObjectId referenceToLines(const wchar_t* name, int count, From from, To to,
                                const AcGePoint3d& at = AcGePoint3d::kOrigin) {
    const AcDbObjectId block = newBlock(db, name);
    for (int k = 0; k < count; ++k) append(new AcDbLine(from(k), to(k)), block);
    return append(new AcDbBlockReference(at, block));
  }

  Acad::ErrorStatus meet(AcDbObjectId first, AcDbObjectId second, AcGePoint3dArray& points,
                         AcDb::Intersect mode = AcDb::kOnBothOperands) {
    AcDbObjectPointer<AcDbBlockReference> a(first, AcDb::kForRead);
    AcDbObjectPointer<AcDbBlockReference> b(second, AcDb::kForRead);
    EXPECT_EQ(a.openStatus(), Acad::eOk);
    EXPECT_EQ(b.openStatus(), Acad::eOk);
    return a->intersectWith(b.object(), mode, points);
  }
};

// Short upright lines up the diagonal, k from (k, k - 0.5) to (k, k + 0.5),
// crossed by short level ones, k from (k - 0.5, k) to (k + 0.5, k): each
// pair k meets at (k, k), and no other pair meets, nor do their boxes.
TEST_F(ReferencesMeeting, ReferencesOfAThousandPiecesMeetInEveryPoint) {
  const AcDbObjectId upright = referenceToLines(
      L"UPRIGHT", kPieces, [](int k) { return AcGePoint3d(k, k - 0.5, 0); },
      [](int k) { return AcGePoint3d(k, k + 0.5, 0); });
  const AcDbObjectId level = referenceToLines(
      L"LEVEL", kPieces, [](int k) { return AcGePoint3d(k - 0.5, k, 0); },
      [](int k) { return AcGePoint3d(k + 0.5, k, 0); });
  AcGePoint3dArray points;
  EXPECT_EQ(meet(upright, level, points), Acad::eOk);
  ASSERT_EQ(points.length(), kPieces);
  for (int k = 0; k < kPieces; ++k) EXPECT_TRUE(points[k].isEqualTo(AcGePoint3d(k, k, 0))) << k;
}

// A block's level line from (-s, s/2) to (s, s/2) and another's upright one
// from (s/4, -s) to (s/4, s), referenced at a place, meet at (s/4, s/2)
// there: for a site a kilometre across in millimetres and wider, at the
// origin and at survey coordinates, as they do for s = 1.
TEST_F(ReferencesMeeting, ReferencesMeetWhereverTheyStand) {
  const struct {
    double s;
    AcGePoint3d at;
  } cases[] = {{1, {}}, {1e6, {}}, {1e8, {}}, {1e11, {}}, {1e6, {3.5e9, 5e8, 0}}};
  int block = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s << " at " << c.at.x << ", " << c.at.y);
    const double s = c.s;
    const AcDbObjectId level = referenceToLines(
        (L"LEVEL" + std::to_wstring(block)).c_str(), 1, [s](int) { return AcGePoint3d(-s, s / 2, 0); },
        [s](int) { return AcGePoint3d(s, s / 2, 0); }, c.at);
    const AcDbObjectId upright = referenceToLines(
        (L"UPRIGHT" + std::to_wstring(block++)).c_str(), 1, [s](int) { return AcGePoint3d(s / 4, -s, 0); },
        [s](int) { return AcGePoint3d(s / 4, s, 0); }, c.at);
    AcGePoint3dArray points;
    EXPECT_EQ(meet(level, upright, points), Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    EXPECT_LE(points[0].distanceTo(c.at + AcGeVector3d(s / 4, s / 2, 0)), 1e-12 * (s + c.at.asVector().length()));
  }
}

// Pieces whose boxes lie apart may meet where they are extended: a level
// line from (0, 0) to (1, 0), a block's only piece, and upright ones from
// (5, -1) to (5, 1) and from (0.5, 1) to (0.5, 2), another's, meet at
// (5, 0) when the first is extended and at (0.5, 0) when the second is.
TEST_F(ReferencesMeeting, PiecesApartMeetWhereTheyAreExtended) {
  const AcDbObjectId level = referenceToLines(
      L"LEVEL", 1, [](int) { return AcGePoint3d(0, 0, 0); }, [](int) { return AcGePoint3d(1, 0, 0); });
  const AcGePoint3d uprightFrom[] = {{5, -1, 0}, {0.5, 1, 0}}, uprightTo[] = {{5, 1, 0}, {0.5, 2, 0}};
  const AcDbObjectId upright = referenceToLines(
      L"UPRIGHT", 2, [&](int k) { return uprightFrom[k]; }, [&](int k) { return uprightTo[k]; });
  const struct {
    AcDb::Intersect mode;
    std::vector<AcGePoint3d> points;
  } cases[] = {{AcDb::kOnBothOperands, {}},
               {AcDb::kExtendThis, {{5, 0, 0}}},
               {AcDb::kExtendArg, {{0.5, 0, 0}}},
               {AcDb::kExtendBoth, {{5, 0, 0}, {0.5, 0, 0}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    AcGePoint3dArray points;
    EXPECT_EQ(meet(level, upright, points, c.mode), Acad::eOk);
    ASSERT_EQ(points.length(), static_cast<int>(c.points.size()));
    for (int i = 0; i < points.length(); ++i) EXPECT_TRUE(points[i].isEqualTo(c.points[i])) << i;
  }
}

// A line and a reference to a tree, a circle of radius 1000 about the base
// point with a level and an upright diameter, meet where the line meets what
// the block draws, not its box, either way round and in each mode. At
// x = 500 the circle is at y = ±500√3 and the level diameter at 0; turned
// 30°, the level diameter is at 500 tan 30° and the upright one ends on the
// circle at (500, −500√3). Extended, a line above the tree meets it all, and
// the diameters reach a line that passes by.
TEST_F(ReferencesMeeting, ALineMeetsWhatTheBlockDraws) {
  const AcDbObjectId tree = newBlock(db, L"TREE");
  append(new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1000), tree);
  append(new AcDbLine(AcGePoint3d(-1000, 0, 0), AcGePoint3d(1000, 0, 0)), tree);
  append(new AcDbLine(AcGePoint3d(0, -1000, 0), AcGePoint3d(0, 1000, 0)), tree);
  const double h = 500 * std::sqrt(3.0), pi = std::acos(-1.0);
  const struct {
    const char* name;
    double degrees;
    AcGePoint3d from, to;
    AcDb::Intersect mode;
    std::vector<AcGePoint3d> points;  // in the line's order
  } cases[] = {
      {"through", 0, {500, -2000, 0}, {500, 2000, 0}, AcDb::kOnBothOperands, {{500, -h, 0}, {500, 0, 0}, {500, h, 0}}},
      {"turned", 30, {500, -2000, 0}, {500, 2000, 0}, AcDb::kOnBothOperands,
       {{500, -h, 0}, {500, 500 / std::sqrt(3.0), 0}, {500, h, 0}}},
      {"line extended", 0, {500, 2000, 0}, {500, 3000, 0}, AcDb::kExtendThis,
       {{500, -h, 0}, {500, 0, 0}, {500, h, 0}}},
      {"passing by", 0, {1500, -2000, 0}, {1500, 2000, 0}, AcDb::kOnBothOperands, {}},
      {"block extended", 0, {1500, -2000, 0}, {1500, 2000, 0}, AcDb::kExtendArg, {{1500, 0, 0}}},
  };
  const AcGeTol near(1e-9, 1e-9);
  const auto found = [&near](const AcGePoint3dArray& points, const AcGePoint3d& p) {
    for (const AcGePoint3d& q : points)
      if (q.isEqualTo(p, near)) return true;
    return false;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* placed = new AcDbBlockReference(AcGePoint3d::kOrigin, tree);
    EXPECT_EQ(placed->setRotation(c.degrees * pi / 180), Acad::eOk);
    AcDbObjectPointer<AcDbBlockReference> reference(append(placed), AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    AcDbLine line(c.from, c.to);
    AcGePoint3dArray points;
    EXPECT_EQ(line.intersectWith(reference.object(), c.mode, points), Acad::eOk);
    ASSERT_EQ(points.length(), static_cast<int>(c.points.size()));
    for (int i = 0; i < points.length(); ++i)
      EXPECT_TRUE(points[i].isEqualTo(c.points[i], near)) << i << ": " << points[i].x << ", " << points[i].y;
    const AcDb::Intersect swapped = c.mode == AcDb::kExtendThis ? AcDb::kExtendArg
                                    : c.mode == AcDb::kExtendArg ? AcDb::kExtendThis
                                                                 : c.mode;
    AcGePoint3dArray theirs;
    EXPECT_EQ(reference->intersectWith(&line, swapped, theirs), Acad::eOk);
    for (const AcGePoint3d& p : theirs) EXPECT_TRUE(found(points, p)) << p.x << ", " << p.y;
    for (const AcGePoint3d& p : points) EXPECT_TRUE(found(theirs, p)) << p.x << ", " << p.y;
  }
}

// A block of more pieces than a search may take, short level lines in 350
// rows of 350, row by row, the piece in column i of row j from
// (i + 0.1, j + 0.5) to (i + 0.9, j + 0.5): the diagonal from (0, 0) to
// (350, 350) meets the piece of column j in row j at (j + 0.5, j + 0.5), and
// no other, though its box holds them all. The search takes only the pieces
// the diagonal passes near, and finds every point.
TEST_F(ReferencesMeeting, ALineAcrossABlockOfMorePiecesThanASearchTakesMeetsEachPieceOnIt) {
  constexpr int kSide = 350;
  const AcDbObjectId grid = referenceToLines(
      L"GRID", kSide * kSide, [](int k) { return AcGePoint3d(k % kSide + 0.1, k / kSide + 0.5, 0); },
      [](int k) { return AcGePoint3d(k % kSide + 0.9, k / kSide + 0.5, 0); });
  AcDbObjectPointer<AcDbBlockReference> reference(grid, AcDb::kForRead);
  ASSERT_EQ(reference.openStatus(), Acad::eOk);
  const AcDbLine diagonal(AcGePoint3d(0, 0, 0), AcGePoint3d(kSide, kSide, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(diagonal.intersectWith(reference.object(), AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), kSide);
  for (int j = 0; j < kSide; ++j) EXPECT_TRUE(points[j].isEqualTo(AcGePoint3d(j + 0.5, j + 0.5, 0))) << j;
}

// A search through a reference meets what its block holds when it searches:
// a piece of the block moved, one added and one erased between searches.
TEST_F(ReferencesMeeting, AReferenceIsMetAsItsBlockHoldsItNow) {
  const AcDbObjectId block = newBlock(db, L"BED");
  const AcDbObjectId edge = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0)), block);
  AcDbObjectPointer<AcDbBlockReference> reference(append(new AcDbBlockReference(AcGePoint3d(100, 0, 0), block)),
                                                  AcDb::kForRead);
  ASSERT_EQ(reference.openStatus(), Acad::eOk);
  const AcDbLine path(AcGePoint3d(90, 5, 0), AcGePoint3d(130, 5, 0));
  const auto met = [&] {
    AcGePoint3dArray points;
    EXPECT_EQ(path.intersectWith(reference.object(), AcDb::kOnBothOperands, points), Acad::eOk);
    return std::vector<AcGePoint3d>(points.begin(), points.end());
  };
  EXPECT_EQ(met(), std::vector<AcGePoint3d>{AcGePoint3d(100, 5, 0)});
  {
    AcDbObjectPointer<AcDbLine> moved(edge, AcDb::kForWrite);
    ASSERT_EQ(moved.openStatus(), Acad::eOk);
    ASSERT_EQ(moved->transformBy(AcGeMatrix3d::translation(AcGeVector3d(20, 0, 0))), Acad::eOk);
  }
  EXPECT_EQ(met(), std::vector<AcGePoint3d>{AcGePoint3d(120, 5, 0)});
  const AcDbObjectId added = append(new AcDbLine(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)), block);
  EXPECT_EQ(met(), (std::vector<AcGePoint3d>{AcGePoint3d(110, 5, 0), AcGePoint3d(120, 5, 0)}));
  {
    AcDbObjectPointer<AcDbLine> erased(added, AcDb::kForWrite);
    ASSERT_EQ(erased.openStatus(), Acad::eOk);
    ASSERT_EQ(erased->erase(), Acad::eOk);
  }
  EXPECT_EQ(met(), std::vector<AcGePoint3d>{AcGePoint3d(120, 5, 0)});
}

// A grid of 320 level lines over 320 upright ones, all 400 long: 102,400
// pairs whose boxes meet, each in a point, more than the search may meet.
// The points it found are the first of the grid's, row by row.
TEST_F(ReferencesMeeting, ASearchCutShortBySoManyPairsSaysSo) {
  constexpr int kLines = 320;
  const AcDbObjectId rows = referenceToLines(
      L"ROWS", kLines, [](int k) { return AcGePoint3d(-1, k, 0); },
      [](int k) { return AcGePoint3d(kLines, k, 0); });
  const AcDbObjectId columns = referenceToLines(
      L"COLUMNS", kLines, [](int k) { return AcGePoint3d(k, -1, 0); },
      [](int k) { return AcGePoint3d(k, kLines, 0); });
  AcGePoint3dArray points;
  EXPECT_EQ(meet(rows, columns, points), Acad::eOutOfRange);
  ASSERT_GT(points.length(), 0);
  ASSERT_LT(points.length(), kLines * kLines);
  for (int i = 0; i < points.length(); ++i)
    EXPECT_TRUE(points[i].isEqualTo(AcGePoint3d(i % kLines, i / kLines, 0))) << i;
}

}  // namespace
