#include "rx/text_copy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(NewText, CopiesTheTextWithItsEndAndOwnsItsMemory) {
  for (const std::wstring& text : {std::wstring(), std::wstring(L"道路中心线"), std::wstring(L"a\0b", 3)}) {
    std::wstring source = text;
    std::unique_ptr<ACHAR[]> copy(korvelNewText(source));
    source.assign(source.size(), L'x');
    EXPECT_EQ(std::wstring(copy.get(), text.size()), text);
    EXPECT_EQ(copy[text.size()], L'\0');
  }
}
