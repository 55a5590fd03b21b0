// Names keep their bytes through wide text: what is not well-formed UTF-8 is
// held byte by byte and given back as it was; a message shows it escaped.
#include "rx/text_codec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The wide form of a byte kept from a name.
wchar_t kept(unsigned char byte) { return static_cast<wchar_t>(0xDC00 + byte); }

TEST(NameBytes, EveryByteThatCannotStandAloneIsKeptAndShownEscaped) {
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::string bytes(1, static_cast<char>(b));
    const std::wstring name = korvelNameFromBytes(bytes);
    EXPECT_EQ(name, std::wstring(1, kept(static_cast<unsigned char>(b)))) << b;
    EXPECT_EQ(korvelNameToBytes(name), bytes) << b;
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
    EXPECT_EQ(korvelToUtf8(name), escaped);
  }
}

TEST(NameBytes, WellFormedUtf8DecodesAsTextAndTheRestByteByByte) {
  struct Case {
    const char* what;
    std::string bytes;
    std::wstring name;
    const char* shown;
  } cases[] = {
      {"UTF-8 alone", "总平面图 1.dxf", L"总平面图 1.dxf", "总平面图 1.dxf"},
      // "总平面图" in GBK: C6 BD and CD BC happen to be well-formed UTF-8 (U+01BD, U+037C).
      {"GBK", "\xD7\xDC\xC6\xBD\xC3\xE6\xCD\xBC.dxf",
       {kept(0xD7), kept(0xDC), L'\u01BD', kept(0xC3), kept(0xE6), L'\u037C', L'.', L'd', L'x', L'f'},
       "\\xD7\\xDC\u01BD\\xC3\\xE6\u037C.dxf"},
      {"GBK between UTF-8", "图/\xD7\xDC/😀", {L'图', L'/', kept(0xD7), kept(0xDC), L'/', L'😀'}, "图/\\xD7\\xDC/😀"},
      {"truncated at the end", "a\xE6\x80", {L'a', kept(0xE6), kept(0x80)}, "a\\xE6\\x80"},
      {"truncated before ASCII", "\xF0\x9F\x98z", {kept(0xF0), kept(0x9F), kept(0x98), L'z'}, "\\xF0\\x9F\\x98z"},
      {"a continuation byte first", "\x80\xE6\x80\xBB", {kept(0x80), L'总'}, "\\x80总"},
      {"overlong two bytes", "\xC0\xAF", {kept(0xC0), kept(0xAF)}, "\\xC0\\xAF"},
      {"overlong three bytes", "\xE0\x80\xAF", {kept(0xE0), kept(0x80), kept(0xAF)}, "\\xE0\\x80\\xAF"},
      {"overlong four bytes", "\xF0\x80\x80\xAF", {kept(0xF0), kept(0x80), kept(0x80), kept(0xAF)},
       "\\xF0\\x80\\x80\\xAF"},
      // A surrogate's own encoding is no character: were it read as U+DC80 it would come back as the byte 80.
      {"an encoded kept byte", "\xED\xB2\x80", {kept(0xED), kept(0xB2), kept(0x80)}, "\\xED\\xB2\\x80"},
      {"an encoded high surrogate", "\xED\xA0\x80", {kept(0xED), kept(0xA0), kept(0x80)}, "\\xED\\xA0\\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {kept(0xF4), kept(0x90), kept(0x80), kept(0x80)},
       "\\xF4\\x90\\x80\\x80"},
  };
  for (const Case& c : cases) {
    const std::wstring name = korvelNameFromBytes(c.bytes);
    EXPECT_EQ(name, c.name) << c.what;
    EXPECT_EQ(korvelNameToBytes(name), c.bytes) << c.what;
    EXPECT_EQ(korvelToUtf8(name), c.shown) << c.what;
  }
}

TEST(NameBytes, TextStaysAsItWas) {
  // Text that is no name still reads a byte that does not decode as U+FFFD.
  EXPECT_EQ(korvelFromUtf8("a\xD7\xDC"), L"a\uFFFD\uFFFD");
  EXPECT_FALSE(korvelDecodeUtf8("a\xD7\xDC"));
  // A surrogate no name gave is no byte: UTF-8 cannot hold it.
  const std::wstring other{L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0xDC7F)};
  EXPECT_EQ(korvelNameToBytes(other), "a\uFFFD\uFFFD");
  EXPECT_EQ(korvelToUtf8(other), "a\uFFFD\uFFFD");
}

TEST(Codeset, TypedBytesDecodeKeepingWhatDoesNotAndTextEncodes) {
  // "景观" in GBK; 0xFF is no GBK character and a lead byte at the end leads none: both are kept.
  EXPECT_EQ(korvelNameFromCodeset("\xBE\xB0\xB9\xDB a", "GBK"), L"景观 a");
  EXPECT_EQ(korvelNameFromCodeset("\xFFz\xBE", "GBK"), (std::wstring{kept(0xFF), L'z', kept(0xBE)}));
  EXPECT_EQ(korvelUtf8ToCodeset("景观 a", "GBK"), "\xBE\xB0\xB9\xDB a");
  // A character GBK lacks becomes '?'; a name's byte is shown escaped, as in UTF-8.
  EXPECT_EQ(korvelUtf8ToCodeset(korvelToUtf8(std::wstring{L'😀', kept(0xB5)}), "GBK"), "?\\xB5");
  EXPECT_EQ(korvelUtf8ToCodeset("a", "NO-SUCH-CODESET"), "");
}

}  // namespace
