#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The desktop runtime's sequence for seed 1.
constexpr int kSeedOne[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};

TEST(Random, SameSequenceAsTheDesktopRuntimeAndReseededOnlyBySrand) {
  std::srand(1);
  for (int expected : kSeedOne) EXPECT_EQ(std::rand(), expected);
  std::srand(1);
  EXPECT_EQ(std::rand(), kSeedOne[0]);
}

TEST(Random, StaysWithin15Bits) {
  std::srand(12345);
  for (int i = 0; i < 1000; ++i) {
    const int r = std::rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
  }
}

}  // namespace
