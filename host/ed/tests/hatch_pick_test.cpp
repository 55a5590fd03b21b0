#include "ed/hatch_pick.h"

#include <gtest/gtest.h>

#include <optional>

#include "ge/lineseg2d.h"

namespace {

// A square 0..10 with an island round (5,5) of radius 2 made of two
// half-circle bulges, as a pattern or a solid fill.
void squareWithIsland(AcDbHatch& hatch, bool solid) {
  hatch.setPattern(AcDbHatch::kPreDefined, solid ? L"SOLID" : L"ANSI31");
  hatch.appendLoop(AcDbHatch::kExternal, AcGePoint2dArray{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, AcGeDoubleArray());
  hatch.appendLoop(AcDbHatch::kDefault, AcGePoint2dArray{{3, 5}, {7, 5}}, AcGeDoubleArray{1, 1});
}

struct PickCase {
  double x, y;
  bool solid;
  std::optional<double> distance;
};

TEST(HatchPick, LoopsWithinTheBoxOrTheSolidFill) {
  const PickCase cases[] = {
      {5, -0.5, false, 0.5},          // below the outer loop's bottom side
      {10.6, 10.6, false, std::hypot(0.6, 0.6)},  // off the corner, the box still meets it
      {5, 2.5, false, 0.5},           // under the island's circle
      {8.5, 8.5, false, std::nullopt},  // between the loops of a pattern fill
      {8.5, 8.5, true, 0.0},            // in a solid fill
      {5, 5, true, std::nullopt},       // in the island of a solid fill
      {12, 5, true, std::nullopt},      // outside
  };
  for (const PickCase& c : cases) {
    AcDbHatch hatch;
    squareWithIsland(hatch, c.solid);
    std::optional<double> got = korvel::hatchPickDistance(hatch, AcGePoint3d(c.x, c.y, 0), 1.0);
    ASSERT_EQ(got.has_value(), c.distance.has_value()) << c.x << "," << c.y;
    if (got) {
      EXPECT_NEAR(*got, *c.distance, 1e-9) << c.x << "," << c.y;
    }
  }
}

TEST(HatchPick, EdgeLoopsAreMetOnTheirEdges) {
  AcDbHatch hatch;
  hatch.setPattern(AcDbHatch::kPreDefined, L"ANSI31");
  const AcGePoint2d o(0, 0), x(10, 0), y(0, 10);
  AcGeLineSeg2d a(o, x), b(x, y), c(y, o);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, AcGeVoidPointerArray{&a, &b, &c},
                             AcGeIntArray{AcDbHatch::kLine, AcDbHatch::kLine, AcDbHatch::kLine}),
            Acad::eOk);
  std::optional<double> onHypotenuse = korvel::hatchPickDistance(hatch, AcGePoint3d(5.5, 5.5, 0), 1.0);
  ASSERT_TRUE(onHypotenuse);
  EXPECT_NEAR(*onHypotenuse, std::hypot(0.5, 0.5), 1e-9);
  EXPECT_FALSE(korvel::hatchPickDistance(hatch, AcGePoint3d(3, 3, 0), 1.0));
}

}  // namespace
