/*
 * Runs ComposeFillDimLabel through the mixes of text, area and perimeter: figures stand alone
 * without a text and in brackets after one, area before perimeter.
 */
#include "schedules/FillDimLabel.h"

#include <gtest/gtest.h>


namespace {

TEST(FillDimLabel, LabelTextsByWhatIsGiven) {
  struct Case {
    const wchar_t *text, *area, *perimeter, *label;
  } cases[] = {
      {L"", L"", L"40", L"周长:40"},
      {L"", L"100", L"", L"面积:100"},
      {L"", L"100", L"40", L"面积:100 周长:40"},
      {L"花坛", L"", L"", L"花坛"},
      {L"花坛", L"", L"40", L"花坛(周长:40)"},
      {L"花坛", L"100", L"", L"花坛(面积:100)"},
      {L"花坛", L"100", L"40", L"花坛(面积:100 周长:40)"},
      {L"", L"", L"", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeFillDimLabel(c.text, c.area, c.perimeter), c.label) << c.label;
}

}  // namespace
