#include "base/ArxJudgeClass.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

TEST(ArxJudgeClass, IsACopyableClassWithAVirtualDestructor) {
  static_assert(std::is_default_constructible_v<ArxJudgeClass> && std::is_copy_constructible_v<ArxJudgeClass>);
  static_assert(std::is_copy_assignable_v<ArxJudgeClass>);
  static_assert(std::has_virtual_destructor_v<ArxJudgeClass>);
  ArxJudgeClass a;
  ArxJudgeClass b(a);
  EXPECT_EQ(&(b = a), &b);
}

TEST(ArxJudgeClass, DigitTexts) {
  struct Case {
    const wchar_t* text;
    int expected;
  };
  const Case cases[] = {{L"", 0},   {L"0", 1},   {L"007", 1},   {L"12", 1},      {L"+7", 0},
                        {L"-12", 0}, {L"7.0", 0}, {L" 12", 0},   {L"１２", 0},    {L"12a", 0}};
  for (const Case& c : cases) EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsDigitOfText(c.text), c.expected) << c.text;
}

TEST(ArxJudgeClass, NoModuleIsLoadedInATestProgram) {
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeisModuleLoaded(L"KORVELArxBase.arx"), 0);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeisModuleLoaded(L""), 0);
}

}  // namespace
