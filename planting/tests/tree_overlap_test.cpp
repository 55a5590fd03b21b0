// The overlap groups: a candidate joins when it meets the first tree or a tree that joined before its turn, as
// one pass through the list in order finds them; the indexed search agrees with that plain pass on many crowns.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "planting/tree_overlap.h"

namespace {

CrownCircle Crown(double x, double y, double r) { return {AcGePoint2d(x, y), r, true}; }

std::vector<std::vector<size_t>> AllGroups(CrownCandidates& candidates) {
  std::vector<std::vector<size_t>> groups;
  while (!candidates.empty()) {
    const size_t first = candidates.TakeFirst();
    if (candidates.empty()) break;
    std::vector<size_t> group = candidates.FindOverlapGroup(first);
    group.insert(group.begin(), first);
    groups.push_back(group);
  }
  return groups;
}

// The plain pass: every candidate, in list order, against the first tree and the members so far.
std::vector<std::vector<size_t>> PlainGroups(const std::vector<CrownCircle>& crowns) {
  std::vector<size_t> left(crowns.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = i;
  std::vector<std::vector<size_t>> groups;
  while (!left.empty()) {
    const size_t first = left.front();
    left.erase(left.begin());
    if (left.empty()) break;
    std::vector<size_t> group{first}, stay;
    for (size_t candidate : left) {
      bool joins = false;
      for (size_t member : group) joins = joins || CrownsOverlap(crowns[candidate], crowns[member]);
      (joins ? group : stay).push_back(candidate);
    }
    left = stay;
    groups.push_back(group);
  }
  return groups;
}

TEST(TreeOverlap, TouchingCountsAndACrownInsideDoesNot) {
  EXPECT_TRUE(CrownsOverlap(Crown(0, 0, 1), Crown(3, 0, 2)));
  EXPECT_TRUE(CrownsOverlap(Crown(0, 0, 1), Crown(1.5, 0, 1)));
  EXPECT_FALSE(CrownsOverlap(Crown(0, 0, 3), Crown(0.5, 0, 1)));
  EXPECT_FALSE(CrownsOverlap(Crown(0, 0, 1), Crown(5, 0, 1)));
  EXPECT_FALSE(CrownsOverlap(Crown(0, 0, 1), CrownCircle{AcGePoint2d(0.5, 0), 1, false}));
}

TEST(TreeOverlap, AChainJoinsOnlyInListOrder) {
  // 1 overlaps 0; 2 overlaps 1 but not 0.
  CrownCandidates inOrder({Crown(0, 0, 1), Crown(1.5, 0, 1), Crown(3, 0, 1)});
  EXPECT_EQ(inOrder.TakeFirst(), 0u);
  EXPECT_EQ(inOrder.FindOverlapGroup(0), (std::vector<size_t>{1, 2}));
  EXPECT_TRUE(inOrder.empty());
  // With the far tree before the middle one, it is tested before the middle one joins and stays a candidate.
  CrownCandidates farFirst({Crown(0, 0, 1), Crown(3, 0, 1), Crown(1.5, 0, 1)});
  EXPECT_EQ(farFirst.TakeFirst(), 0u);
  EXPECT_EQ(farFirst.FindOverlapGroup(0), (std::vector<size_t>{2}));
  EXPECT_EQ(farFirst.TakeFirst(), 1u);
  EXPECT_TRUE(farFirst.empty());
}

TEST(TreeOverlap, AnUnknownCrownFormsNoGroup) {
  CrownCandidates candidates({CrownCircle{AcGePoint2d(0, 0), 2, false}, Crown(1, 0, 1)});
  EXPECT_TRUE(candidates.FindOverlapGroup(candidates.TakeFirst()).empty());
  EXPECT_FALSE(candidates.empty());
}

TEST(TreeOverlap, AgreesWithThePlainPass) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(0, 60), size(0.3, 3);
  std::vector<CrownCircle> crowns;
  for (int i = 0; i < 400; ++i) crowns.push_back(Crown(place(random), place(random), size(random)));
  CrownCandidates candidates(crowns);
  EXPECT_EQ(AllGroups(candidates), PlainGroups(crowns));
}

}  // namespace
