#include <gtest/gtest.h>

#include "ed/inputparse.h"

namespace {

// Numbers are decimal: hexadecimal, infinities and not-a-number are not
// numbers, nor is a decimal too large to be finite.
TEST(InputParse, NumbersAreFiniteDecimals) {
  struct Case {
    const wchar_t* text;
    std::optional<double> number;
  } cases[] = {{L" 25 ", 25.0}, {L"-2.5", -2.5}, {L"1e3", 1000.0}, {L".5", 0.5},   {L"0x10", std::nullopt},
               {L"inf", std::nullopt}, {L"-INF", std::nullopt}, {L"nan", std::nullopt}, {L"1e999", std::nullopt},
               {L"", std::nullopt}, {L"2,5", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(korvel::parseNumber(c.text), c.number) << testing::PrintToString(std::wstring(c.text));
}

// What a prompt that reads a number out of typed text takes: the leading
// decimal number, or 0.
TEST(InputParse, LeadingNumbersStopAtTheFirstCharacterThatIsNotDecimal) {
  struct Case {
    const wchar_t* text;
    double number;
    long integer;
  } cases[] = {{L"25", 25.0, 25},    {L" 2.5m", 2.5, 2},   {L"-3e2x", -300.0, -3}, {L"0x10", 0.0, 0},
               {L"inf", 0.0, 0},     {L"nan", 0.0, 0},     {L"1e999", 0.0, 1},     {L"abc", 0.0, 0},
               {L"", 0.0, 0},        {L"7e", 7.0, 7},      {L"+.5", 0.5, 0},       {L"-", 0.0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(korvel::leadingNumber(c.text), c.number) << testing::PrintToString(std::wstring(c.text));
    EXPECT_EQ(korvel::leadingInteger(c.text), c.integer) << testing::PrintToString(std::wstring(c.text));
  }
}

}  // namespace
