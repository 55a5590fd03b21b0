#include "ge/planar_arrangement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ge/planar_region.h"

namespace {

using AcGePlanar::Arrangement;
using AcGePlanar::Piece;

constexpr double kTol = 1e-9;

void square(double x0, double y0, double x1, double y1, int operand, std::vector<Piece>& pieces) {
  AcGePoint2dArray v{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const size_t first = pieces.size();
  AcGePlanar::appendPolylinePieces(v, AcGeDoubleArray(), true, static_cast<int>(first), pieces);
  for (size_t k = first; k < pieces.size(); ++k) pieces[k].operand = operand;
}

void disc(double cx, double cy, double r, int operand, std::vector<Piece>& pieces) {
  pieces.push_back({{cx + r, cy}, {cx - r, cy}, 1.0, -1, operand});
  pieces.push_back({{cx - r, cy}, {cx + r, cy}, 1.0, -1, operand});
}

// The face of the arrangement with this area whose outline starts at the corner.
int faceWithArea(const Arrangement& a, double area, const AcGePoint2d& corner) {
  for (size_t f = 0; f < a.faceCount(); ++f)
    if (std::fabs(a.area(f) - area) < 1e-9 && a.loop(f, false).vertices[0].isEqualTo(corner))
      return static_cast<int>(f);
  return -1;
}

TEST(PlanarArrangement, PartsKnowTheFaceTheyLieIn) {
  // A frame, a row of three squares inside it whose corners all lie on one
  // level with the others' (so rays to the left run through corners), and a
  // disc inside the middle square.
  std::vector<Piece> pieces;
  square(0, -10, 100, 10, -1, pieces);
  for (double x : {10.0, 40.0, 70.0}) square(x, 0, x + 20, 5, -1, pieces);
  disc(50, 2.5, 1, -1, pieces);
  // A diamond below the row: rays level with its top run through a vertex both sides fall from.
  AcGePlanar::appendPolylinePieces({{20, -7}, {22, -5}, {20, -3}, {18, -5}}, AcGeDoubleArray(), true, -1, pieces);
  const Arrangement a(pieces, kTol);
  const int frame = faceWithArea(a, 2000, {0, -10}), middle = faceWithArea(a, 100, {40, 0});
  ASSERT_GE(frame, 0);
  ASSERT_GE(middle, 0);
  int inFrame = 0;
  for (size_t f = 0; f < a.faceCount(); ++f) {
    if (!a.isOuter(f)) continue;
    if (std::fabs(a.area(f) + M_PI) < 1e-9) {
      EXPECT_EQ(a.enclosingFace(f), middle);
    }
    if (std::fabs(a.area(f) + 100) < 1e-9) {
      EXPECT_EQ(a.enclosingFace(f), frame);
      ++inFrame;
    }
    if (std::fabs(a.area(f) + 2000) < 1e-9) {
      EXPECT_EQ(a.enclosingFace(f), -1);
    }
  }
  EXPECT_EQ(inFrame, 3);

  const struct {
    AcGePoint2d point;
    int face;
  } located[] = {
      {{5, 0}, frame},     // level with the squares' corners, left of them all
      {{35, 0}, frame},    // between two squares, on their level
      {{45, 2.5}, middle},
      {{50, 2.5}, faceWithArea(a, M_PI, {49, 2.5})},
      {{95, 5}, frame},
      {{30, -3}, frame},    // level with the diamond's top
      {{19.8, -3.5}, faceWithArea(a, 8, {18, -5})},
      {{55, 3.5}, middle},  // level with the top of the disc
      {{-1, 0}, -1},
      {{50, 20}, -1},
  };
  for (const auto& c : located) EXPECT_EQ(a.faceAt(c.point), c.face) << c.point.x << "," << c.point.y;
}

TEST(PlanarArrangement, FacesCountHowEachOperandWindsAboutThem) {
  std::vector<Piece> pieces;
  square(0, 0, 2, 2, 0, pieces);
  square(1, 1, 3, 3, 1, pieces);
  square(10, 10, 11, 11, 1, pieces);
  square(10, 10, 11, 11, 0, pieces);  // the same square again, for the other operand
  const Arrangement a(pieces, kTol);
  const struct {
    AcGePoint2d point;
    Arrangement::Winding winding;
  } cases[] = {
      {{0.5, 0.5}, {1, 0}}, {{1.5, 1.5}, {1, 1}}, {{2.5, 2.5}, {0, 1}}, {{10.5, 10.5}, {1, 1}},
  };
  for (const auto& c : cases) {
    const int f = a.faceAt(c.point);
    ASSERT_GE(f, 0);
    EXPECT_EQ(a.winding(static_cast<size_t>(f)), c.winding) << c.point.x;
  }
}

// Vertices are merged through a grid of cells of a few tolerances: corners
// so far out that their cell numbers pass every integer's range share the
// outermost cells, and still make their faces.
TEST(PlanarArrangement, OutlinesFarBeyondTheCellGridStillMakeFaces) {
  for (const double far : {1e17, -1e18}) {
    std::vector<Piece> pieces;
    const double side = std::fabs(far) * 1e-3;
    square(far, far, far + side, far + side, 0, pieces);
    const Arrangement a(pieces, kTol);
    const int f = a.faceAt({far + side / 2, far + side / 2});
    ASSERT_GE(f, 0) << far;
    EXPECT_EQ(a.winding(static_cast<size_t>(f)), (Arrangement::Winding{1, 0})) << far;
  }
}

// Squares with corners on a whole-number grid (so that rays to the left run
// through corners and along sides) and discs, some nested, some overlapping:
// at points all over them, the face found and its windings agree with
// counting each operand's outlines directly.
TEST(PlanarArrangement, FaceWindingsAgreeWithTheOutlines) {
  std::vector<Piece> pieces;
  std::vector<std::pair<int, AcGePlanar::Loop>> loops;
  unsigned seed = 7;
  auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % range);
  };
  for (int k = 0; k < 40; ++k) {
    const int operand = k % 2;
    const size_t first = pieces.size();
    if (next(3) > 0) {
      const double x = next(12), y = next(12), w = 1 + next(5), h = 1 + next(5);
      square(x, y, x + w, y + h, operand, pieces);
    } else {
      disc(next(12) + 0.5, next(12) + 0.5, 0.3 + 0.1 * next(8), operand, pieces);
    }
    AcGePlanar::Loop loop;
    for (size_t i = first; i < pieces.size(); ++i) {
      loop.vertices.append(pieces[i].start);
      loop.bulges.append(pieces[i].bulge);
    }
    loops.emplace_back(operand, loop);
  }
  const Arrangement a(pieces, kTol);
  for (double x = -0.87; x < 18; x += 0.25)
    for (double y = -0.89; y < 18; y += 0.25) {
      Arrangement::Winding expected{};
      for (const auto& [operand, loop] : loops)
        expected[static_cast<size_t>(operand)] += AcGePlanar::rayCount(loop.vertices, loop.bulges, {x, y}).winding;
      const int f = a.faceAt({x, y});
      const Arrangement::Winding got = f < 0 ? Arrangement::Winding{} : a.winding(static_cast<size_t>(f));
      EXPECT_EQ(got, expected) << x << "," << y;
    }
}

TEST(PlanarArrangement, ManyOverlappingDiscsUniteAndSubtract) {
  // 200 unit discs in a row 1.5 apart: the even ones in one region, the odd
  // ones in the other; neighbours overlap in lenses.
  const double d = 1.5, lens = 2 * std::acos(d / 2) - d / 2 * std::sqrt(4 - d * d);
  std::vector<AcGeRegionLoop> even, odd;
  for (int i = 0; i < 200; ++i) {
    AcGeRegionLoop loop;
    loop.vertices = {{i * d + 1, 0}, {i * d - 1, 0}};
    loop.bulges = {1.0, 1.0};
    (i % 2 == 0 ? even : odd).push_back(loop);
  }
  const AcGePlanarRegion a = AcGePlanarRegion::fromLoops(even), b = AcGePlanarRegion::fromLoops(odd);
  const AcGePlanarRegion all = a.combined(b, AcGePlanarRegion::kBoolUnite);
  EXPECT_NEAR(all.area(), 200 * M_PI - 199 * lens, 1e-7);
  EXPECT_EQ(all.loops().size(), 1u);
  const AcGePlanarRegion left = a.combined(b, AcGePlanarRegion::kBoolSubtract);
  EXPECT_NEAR(left.area(), 100 * M_PI - 199 * lens, 1e-7);
  EXPECT_EQ(left.loops().size(), 100u);
  EXPECT_TRUE(all.contains({150 * d + 1.2, 0}));
  EXPECT_FALSE(left.contains({150 * d + 1.2, 0.2}));
}

TEST(PlanarArrangement, RayCountWindsAndCrosses) {
  const AcGePoint2dArray vertices{{10, 0}, {-10, 0}};
  const AcGeDoubleArray bulges{1.0, 1.0};
  EXPECT_EQ(AcGePlanar::rayCount(vertices, bulges, {0, 9.9}).winding, 1);
  EXPECT_EQ(AcGePlanar::rayCount(vertices, bulges, {0, 0}).crossings, 1);
  EXPECT_EQ(AcGePlanar::rayCount(vertices, bulges, {7.2, 7.2}).crossings, 2);
  const AcGeDoubleArray clockwise{-1.0, -1.0};
  EXPECT_EQ(AcGePlanar::rayCount(vertices, clockwise, {0, -5}).winding, -1);
}

}  // namespace
