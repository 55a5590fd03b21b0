#include "rx/large_pages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

struct Mapping {
  std::uintptr_t begin = 0, end = 0;
  bool hugePagesAllowed = false;
};

// The process's mapping that holds `address`, as /proc/self/smaps gives it;
// none (end 0) when no mapping holds it.
Mapping mappingHolding(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  Mapping found;
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    std::uintptr_t begin = 0, end = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> begin >> dash >> end && dash == '-') {
      inside = begin <= at && at < end;
      if (inside) found = {begin, end, false};
      continue;
    }
    if (inside && line.rfind("THPeligible:", 0) == 0) found.hugePagesAllowed = line.find('1') != std::string::npos;
  }
  return found;
}

bool kernelOffersHugePages() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string text;
  return std::getline(setting, text) && text.find("[never]") == std::string::npos;
}

TEST(LargePages, ABigArrayStartsOnAHugePageAndEndsWithItsLastSmallPage) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t bytes = 2 * kHugePage + 12345;
  const char* released = nullptr;
  {
    std::vector<char, korvel::LargePageAllocator<char>> array(bytes, 'x');
    const auto begin = reinterpret_cast<std::uintptr_t>(array.data());
    EXPECT_EQ(begin % kHugePage, 0u);
    EXPECT_EQ(array.front(), 'x');
    EXPECT_EQ(array.back(), 'x');

    const Mapping mapping = mappingHolding(array.data());
    ASSERT_NE(mapping.end, 0u);
    EXPECT_EQ(mapping.begin, begin);
    // No more memory than the array's own pages: the tail is not rounded up to a huge page.
    EXPECT_EQ(mapping.end, begin + (bytes + page - 1) / page * page);
    if (kernelOffersHugePages()) {
      EXPECT_TRUE(mapping.hugePagesAllowed);
    }
    released = array.data();
  }
  EXPECT_EQ(mappingHolding(released).end, 0u) << "the mapping outlived its array";
}

TEST(LargePages, ArraysAboveAndBelowTheThresholdKeepTheirValuesAsTheyGrow) {
  std::vector<std::uint32_t, korvel::LargePageAllocator<std::uint32_t>> values;
  for (std::uint32_t i = 0; i < 3'000'000; ++i) values.push_back(i * 2654435761u);
  for (std::uint32_t i = 0; i < values.size(); ++i) ASSERT_EQ(values[i], i * 2654435761u) << i;
}

}  // namespace
