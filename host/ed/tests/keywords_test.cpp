/*
 * Checks how typed text is matched against a keyword list. The table pairs a list and an input
 * with the keyword expected back, and a null expectation stands for no match.
 */
#include <gtest/gtest.h>

#include "ed/keywords.h"

namespace {

struct KeywordCase {
  const wchar_t* list;
  const wchar_t* input;
  const wchar_t* expected;  // null: no keyword matches
};

class KeywordMatching : public ::testing::TestWithParam<KeywordCase> {};

TEST_P(KeywordMatching, FollowsTheHostRules) {
  const KeywordCase& c = GetParam();
  auto kw = korvel::KeywordList(c.list).match(c.input);
  if (!c.expected) {
    // The message is evaluated on failure alone, when kw holds a value, so *kw never reads an
    // empty optional.
    EXPECT_FALSE(kw.has_value()) << *kw;
  } else {
    ASSERT_TRUE(kw.has_value());
    EXPECT_EQ(*kw, c.expected);
  }
}

// The capitals give the shortest accepted form: LType needs at least LT, so L goes to Layer, and
// eXit takes x or the whole word but not ex. A keyword without capitals must be typed in full.
// After a lone _ come the global names: j picks Ja and returns Yes, while an input starting with _
// is matched against the global names.
INSTANTIATE_TEST_SUITE_P(
    Table, KeywordMatching,
    ::testing::Values(
        KeywordCase{L"Arc Close Dist Point Line Orth Undo", L"A", L"Arc"},
        KeywordCase{L"Arc Close Dist Point Line Orth Undo", L"c", L"Close"},
        KeywordCase{L"Arc Close Dist Point Line Orth Undo", L"clo", L"Close"},
        KeywordCase{L"Arc Close Dist Point Line Orth Undo", L"undo", L"Undo"},
        KeywordCase{L"Arc Close Dist Point Line Orth Undo", L"X", nullptr},
        KeywordCase{L"Arc Close Dist Point Line Orth Undo", L"Closed", nullptr},
        KeywordCase{L"Point Line", L"p", L"Point"},
        KeywordCase{L"Y N ", L"y", L"Y"},
        KeywordCase{L"1 2 3 ", L"2", L"2"},
        KeywordCase{L"1 2 3 ", L"4", nullptr},
        KeywordCase{L"LType Layer", L"LT", L"LType"},
        KeywordCase{L"LType Layer", L"lty", L"LType"},
        KeywordCase{L"LType Layer", L"L", L"Layer"},
        KeywordCase{L"LType LAyer", L"la", L"LAyer"},
        KeywordCase{L"eXit", L"x", L"eXit"},
        KeywordCase{L"eXit", L"EXIT", L"eXit"},
        KeywordCase{L"eXit", L"ex", nullptr},
        KeywordCase{L"lower", L"low", nullptr},
        KeywordCase{L"lower", L"LOWER", L"lower"},
        KeywordCase{L"Equal Undo", L"E", L"Equal"},
        KeywordCase{L"Ja Nein _ Yes No", L"j", L"Yes"},
        KeywordCase{L"Ja Nein _ Yes No", L"_No", L"No"},
        KeywordCase{L"Ja Nein _ Yes No", L"_J", nullptr},
        // Halves of different lengths: the local names serve as the global ones.
        KeywordCase{L"A B _ X", L"b", L"B"},
        KeywordCase{L"A B _ X", L"_B", L"B"},
        KeywordCase{L"A B _ X", L"_X", nullptr},
        KeywordCase{L"A _ X Y Z", L"_Z", nullptr},
        KeywordCase{L"A B _", L"_A", L"A"},
        KeywordCase{L"", L"A", nullptr}));

TEST(KeywordList, WholeWordWinsOverAnEarlierAbbreviation) {
  // The input d is the whole of the second keyword, so D is returned although DIst comes first and
  // starts with the same letter.
  EXPECT_EQ(korvel::KeywordList(L"DIst D").match(L"d"), std::optional<std::wstring>(L"D"));
}

}  // namespace
