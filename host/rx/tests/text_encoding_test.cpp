// The encoding of a user's text file told from its bytes, and strict conversions in it.
#include "rx/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "rx/text_codec.h"

namespace {

using E = KorvelTextEncoding;

TEST(TextForm, ByteOrderMarkElseWellFormedUtf8ElseGbk) {
  struct Case {
    std::string bytes;
    E encoding;
    size_t markSize;
  } cases[] = {
      {std::string("\xFF\xFE;\0", 4), E::kUtf16Le, 2},
      {std::string("\xFE\xFF\0;", 4), E::kUtf16Be, 2},
      {"\xEF\xBB\xBF;", E::kUtf8, 3},
      {korvelToUtf8(L";开始绿化"), E::kUtf8, 0},
      {korvelToGbk(L";开始绿化"), E::kGbk, 0},
      {"L,        *LINE\r\n", E::kGbk, 0},  // ASCII alone is the desktop's code page
      {"", E::kGbk, 0},
  };
  for (const Case& c : cases) {
    const KorvelTextForm form = korvelTextFormOf(c.bytes);
    EXPECT_EQ(form.encoding, c.encoding) << c.bytes;
    EXPECT_EQ(form.markSize, c.markSize) << c.bytes;
  }
}

TEST(TextForm, DecodedAndEncodedWithoutLoss) {
  const std::wstring text(L";开始绿化\0z😀\r\n", 11);
  for (const E encoding : {E::kUtf8, E::kUtf16Le, E::kUtf16Be}) {
    const std::optional<std::string> bytes = korvelEncodeText(text, encoding);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(korvelDecodeText(*bytes, encoding), text);
  }
  EXPECT_EQ(*korvelEncodeText(L"绿\n", E::kUtf16Le), std::string("\xFF\x7E\n\0", 4));
  EXPECT_EQ(*korvelEncodeText(L"😀", E::kUtf16Be), std::string("\xD8\x3D\xDE\x00", 4));
  const std::wstring gbk(L";开始绿化\0zc\r\n", 11);
  EXPECT_EQ(korvelDecodeText(*korvelEncodeText(gbk, E::kGbk), E::kGbk), gbk);
}

TEST(TextForm, WhatAnEncodingCannotHoldOrReadIsRefused) {
  EXPECT_FALSE(korvelEncodeText(L"z😀", E::kGbk));
  EXPECT_FALSE(korvelEncodeText(L"zä", E::kGbk));
  EXPECT_FALSE(korvelEncodeText(std::wstring(1, static_cast<wchar_t>(0xD800)), E::kUtf8));
  EXPECT_FALSE(korvelDecodeText("\x81\x0A", E::kGbk));
  EXPECT_FALSE(korvelDecodeText("\xFF", E::kGbk));
  EXPECT_FALSE(korvelDecodeText("\xE7\xBB", E::kUtf8));
  EXPECT_FALSE(korvelDecodeText(std::string(";\0;", 3), E::kUtf16Le));       // an odd byte count
  EXPECT_FALSE(korvelDecodeText(std::string("\x3D\xD8;\0", 4), E::kUtf16Le));  // a lone surrogate
}

TEST(TextForm, AWholeFileReadsInItsFormWithoutItsMark) {
  EXPECT_EQ(korvelFileText("\xFF\xFE" + *korvelEncodeText(L"YQ,  *CIRCLE", E::kUtf16Le)), L"YQ,  *CIRCLE");
  EXPECT_EQ(korvelFileText("\xEF\xBB\xBF;"), L";");
  EXPECT_EQ(korvelFileText(korvelToGbk(L"绿化")), L"绿化");
  EXPECT_EQ(korvelFileText(std::string("\xFF\xFE;\0;", 5)), L";\uFFFD");
}

}  // namespace
