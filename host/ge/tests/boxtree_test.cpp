#include "ge/boxtree.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace {

using korvel::Box2d;
using korvel::BoxTree;

std::set<int> hits(const BoxTree<int>& tree, const Box2d& query) {
  std::set<int> out;
  tree.query(query, [&out](int payload, const Box2d&) { out.insert(payload); });
  return out;
}

// Whole numbers below a range, the same run for the same seed.
class Numbers {
 public:
  explicit Numbers(unsigned seed) : state_(seed) {}
  double operator()(unsigned range) {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<double>((state_ >> 8) % range);
  }

 private:
  unsigned state_;
};

TEST(BoxTree, TouchingCountsAndUnboundedBoxesAreFound) {
  BoxTree<int> tree;
  const double inf = std::numeric_limits<double>::infinity();
  tree.insert({0, 0, 1, 1}, 1);
  tree.insert({-inf, 5, inf, 5}, 2);
  tree.insert({3, 3, 4, 4}, 3);
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(hits(tree, {1, 1, 2, 2}), std::set<int>{1});
    EXPECT_EQ(hits(tree, {100, 4, 101, 6}), std::set<int>{2});
    EXPECT_EQ(hits(tree, {1.5, 1.5, 2.5, 2.5}), std::set<int>{});
    EXPECT_EQ(hits(tree, {-1, -1, 10, 10}), (std::set<int>{1, 2, 3}));
    tree.pack([](int, size_t) {});
  }
}

TEST(BoxTree, AgreesWithAPlainLookThroughInsertsRemovalsAndPacking) {
  BoxTree<int> tree;
  std::vector<Box2d> boxes;
  std::vector<size_t> handles;
  std::vector<bool> live;
  Numbers next(3);
  for (int round = 0; round < 200; ++round) {
    for (int k = 0; k < 50; ++k) {
      const double x = next(1000), y = next(1000);
      const Box2d box{x, y, x + next(30), y + next(30)};
      handles.push_back(tree.insert(box, static_cast<int>(boxes.size())));
      boxes.push_back(box);
      live.push_back(true);
    }
    for (int k = 0; k < 20; ++k) {
      const auto victim = static_cast<size_t>(next(static_cast<unsigned>(boxes.size())));
      if (!live[victim]) continue;
      tree.remove(handles[victim]);
      live[victim] = false;
    }
    if (tree.needsPacking()) tree.pack([&handles](int payload, size_t handle) { handles[payload] = handle; });
    const double x = next(1000), y = next(1000);
    const Box2d query{x, y, x + next(200), y + next(200)};
    std::set<int> expected;
    for (size_t i = 0; i < boxes.size(); ++i)
      if (live[i] && boxes[i].meets(query)) expected.insert(static_cast<int>(i));
    ASSERT_EQ(hits(tree, query), expected) << "round " << round;
  }
}

// Enough boxes that the tree's arrays are mapped on their own, scattered so
// that packing sorts them.
TEST(BoxTree, ALargeScatteredTreeAgreesWithAPlainLook) {
  BoxTree<int> tree;
  std::vector<Box2d> boxes;
  Numbers next(7);
  for (int i = 0; i < 80'000; ++i) {
    const double x = next(100'000), y = next(100'000);
    boxes.push_back({x, y, x + next(50), y + next(50)});
    tree.insert(boxes.back(), i);
  }
  tree.pack([](int, size_t) {});
  for (int round = 0; round < 50; ++round) {
    const double x = next(100'000), y = next(100'000);
    const Box2d query{x, y, x + next(3'000), y + next(3'000)};
    std::set<int> expected;
    for (size_t i = 0; i < boxes.size(); ++i)
      if (boxes[i].meets(query)) expected.insert(static_cast<int>(i));
    ASSERT_EQ(hits(tree, query), expected) << "round " << round;
  }
}

}  // namespace

namespace {

TEST(BoxTree, BoundsHoldEveryLiveBox) {
  BoxTree<int> tree;
  EXPECT_FALSE(tree.bounds().isProper());
  for (int i = 0; i < 100; ++i) tree.insert({double(i), double(-i), double(i) + 1, double(-i) + 2}, i);
  tree.pack([](int, size_t) {});
  tree.insert({-5, 0, -4, 1}, 100);
  const Box2d all = tree.bounds();
  EXPECT_EQ(all.x0, -5);
  EXPECT_EQ(all.y0, -99);
  EXPECT_EQ(all.x1, 100);
  EXPECT_EQ(all.y1, 2);
}

}  // namespace
