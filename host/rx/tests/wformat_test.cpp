#include <gtest/gtest.h>

#include "rx/utf8.h"
#include "rx/wformat.h"

namespace {

TEST(WideFormat, StringsAndCharactersFollowTheWideRules) {
  EXPECT_EQ(korvel::format(L"[%s]", L"道路"), L"[道路]");
  EXPECT_EQ(korvel::format(L"[%S]", "道路"), L"[道路]");
  EXPECT_EQ(korvel::format(L"[%hs|%ls]", "a", L"b"), L"[a|b]");
  EXPECT_EQ(korvel::format(L"[%c%C]", L'树', 'x'), L"[树x]");
  EXPECT_EQ(korvel::format(L"[%-4s|%4s|%.1s]", L"ab", L"cd", L"ef"), L"[ab  |  cd|e]");
  EXPECT_EQ(korvel::format(L"[%s]", static_cast<const wchar_t*>(nullptr)), L"[(null)]");
}

TEST(WideFormat, NumbersFollowTheCLibrary) {
  EXPECT_EQ(korvel::format(L"%d %5.2f %0.3f %G", -7, 3.14159, 2.0, 1000.0), L"-7  3.14 2.000 1000");
  EXPECT_EQ(korvel::format(L"%ld %I64d %x %X %o", 123456789L, 1LL << 40, 255u, 255u, 8u),
            L"123456789 1099511627776 ff FF 10");
  EXPECT_EQ(korvel::format(L"%*d|%-*d|%.*f", 4, 1, 3, 2, 1, 0.25), L"   1|2  |0.2");
  EXPECT_EQ(korvel::format(L"100%% %d", 5), L"100% 5");
}

TEST(WideFormat, WritingThroughAnArgumentIsRefused) {
  int n = 0;
  EXPECT_EQ(korvel::format(L"ab%n", &n), L"ab%n");
  EXPECT_EQ(n, 0);
}

TEST(Utf8, RoundTripsAndReplacesDamagedBytes) {
  EXPECT_EQ(korvel::fromUtf8(korvel::toUtf8(L"绿化 tree 𝄞")), L"绿化 tree 𝄞");
  EXPECT_EQ(korvel::fromUtf8("a\xff" "b\xe7"), L"a\xFFFD" L"b\xFFFD");
}

}  // namespace
