#include "gi/slide_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using gi::SlideFill;
using gi::SlidePoint;
using gi::SlideVector;
using gi::SlideView;

TEST(SlideView, FitsTheWindowKeepingItsShape) {
  // A 20 x 10 window on a 101 x 101 screen: 5 pixels a unit, centred vertically.
  SlideView view({0, 0}, {20, 10}, 101, 101);
  EXPECT_EQ(view.pixelOf({0, 0}), (SlidePoint{0, 25}));
  EXPECT_EQ(view.pixelOf({20, 10}), (SlidePoint{100, 75}));
  EXPECT_EQ(view.pixelOf({10, 5}), (SlidePoint{50, 50}));
  // Corners in any order give the same view.
  SlideView turned({20, 0}, {0, 10}, 101, 101);
  EXPECT_EQ(turned.pixelOf({0, 0}), (SlidePoint{0, 25}));
}

TEST(SlideView, LinesAreClippedToTheScreen) {
  SlideView view({0, 0}, {100, 100}, 101, 101);
  view.addLine({-50, 50}, {150, 50}, 2);  // crosses the screen
  view.addLine({200, 0}, {300, 100}, 3);  // wholly outside
  view.addLine({10, 10}, {20, 30}, 4);    // wholly inside
  const auto& records = view.slide().records;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(std::get<SlideVector>(records[0]), (SlideVector{{0, 50}, {100, 50}, 2}));
  EXPECT_EQ(std::get<SlideVector>(records[1]), (SlideVector{{10, 10}, {20, 30}, 4}));
}

TEST(SlideView, FillsAreClippedAndSplitIntoWholeRecords) {
  SlideView view({0, 0}, {100, 100}, 101, 101);
  view.addFill({{-10, -10}, {50, -10}, {50, 50}, {-10, 50}}, 1);
  ASSERT_EQ(view.slide().records.size(), 1u);
  EXPECT_EQ(std::get<SlideFill>(view.slide().records[0]).vertices,
            (std::vector<SlidePoint>{{50, 0}, {50, 50}, {0, 50}, {0, 0}}));

  SlideView round({-50, -50}, {50, 50}, 101, 101);
  std::vector<AcGePoint2d> circle;
  for (int i = 0; i < 24; ++i) circle.push_back({40 * std::cos(i * M_PI / 12), 40 * std::sin(i * M_PI / 12)});
  round.addFill(circle, 5);
  std::size_t triangles = 0;
  for (const auto& record : round.slide().records) {
    const auto& fill = std::get<SlideFill>(record);
    EXPECT_LE(fill.vertices.size(), gi::kMaxFillVertices);
    EXPECT_EQ(fill.vertices.front(), (SlidePoint{90, 50}));
    triangles += fill.vertices.size() - 2;
  }
  EXPECT_EQ(triangles, 22u) << "the fan covers the polygon exactly once";
  // The slide made this way can be written.
  EXPECT_FALSE(round.slide().encode().empty());
}

TEST(SlideView, DegenerateInputMakesNoRecords) {
  SlideView view({5, 5}, {5, 5}, 10, 10);
  view.addFill({{0, 0}, {1, 1}}, 1);
  view.addFill({{5, 5}, {5, 5}, {5, 5}}, 1);
  view.addLine({100, 100}, {200, 200}, 1);
  EXPECT_TRUE(view.slide().records.empty());
}
