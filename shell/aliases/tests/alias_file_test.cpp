// The module sections of the alias file: built, put in place of the old one or at the end, and the file read and
// written in the desktop's code page.
#include "shell/aliases/AliasFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "rx/text_codec.h"
#include "testing/temp_folder.h"

namespace {

CStringArray Texts(std::initializer_list<const wchar_t*> texts) {
  CStringArray out;
  for (const wchar_t* text : texts) out.Add(text);
  return out;
}

// One line per row with an alias, trimmed, in row order; rows without one are left out.
TEST(AliasSection, LinesOfTheRowsWithAnAlias) {
  EXPECT_EQ(BuildAliasSection(L"绿化", Texts({L" zc ", L"", L"HL"}), Texts({L"DRAWGRASSLAWN", L"FILLGRASSLAWN", L"DRAWGREENFENSE"})),
            L";开始绿化\r\nzc,        *DRAWGRASSLAWN\r\nHL,        *DRAWGREENFENSE\r\n;结束绿化\r\n");
  EXPECT_EQ(BuildAliasSection(L"道路", Texts({L""}), Texts({L"DRAWROAD"})), L";开始道路\r\n;结束道路\r\n");
}

TEST(AliasSection, PutInPlaceOrAtTheEnd) {
  const CString section = L";开始绿化\r\nZC,        *DRAWGRASSLAWN\r\n;结束绿化\r\n";
  struct Case {
    const wchar_t* text;
    const wchar_t* expected;
  } cases[] = {
      // none yet: appended
      {L"L,        *LINE\r\n", L"L,        *LINE\r\n;开始绿化\r\nZC,        *DRAWGRASSLAWN\r\n;结束绿化\r\n"},
      // replaced, the rest kept in order
      {L"L,        *LINE\r\n;开始绿化\r\nA1,        *X\r\n;结束绿化\r\nC,        *CIRCLE\r\n",
       L"L,        *LINE\r\n;开始绿化\r\nZC,        *DRAWGRASSLAWN\r\n;结束绿化\r\nC,        *CIRCLE\r\n"},
      // a section without its end line reaches to the next module's section only
      {L";开始绿化\r\nA1,        *X\r\n;开始道路\r\nDL,        *DRAWROAD\r\n;结束道路\r\n",
       L";开始绿化\r\nZC,        *DRAWGRASSLAWN\r\n;结束绿化\r\n;开始道路\r\nDL,        *DRAWROAD\r\n;结束道路\r\n"},
      // ... or to the end of the file
      {L"L,        *LINE\r\n;开始绿化\r\nA1,        *X\r\n", L"L,        *LINE\r\n;开始绿化\r\nZC,        *DRAWGRASSLAWN\r\n;结束绿化\r\n"},
      // lines are matched whole: another module's name that begins alike is not this one's
      {L";开始绿化带\r\nB,        *Y\r\n;结束绿化带\r\n",
       L";开始绿化带\r\nB,        *Y\r\n;结束绿化带\r\n;开始绿化\r\nZC,        *DRAWGRASSLAWN\r\n;结束绿化\r\n"},
      // an end line before the start line is not the section's
      {L";结束绿化\r\n;开始绿化\r\nA1,        *X\r\n;结束绿化\r\nL,        *LINE\r\n",
       L";结束绿化\r\n;开始绿化\r\nZC,        *DRAWGRASSLAWN\r\n;结束绿化\r\nL,        *LINE\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(PutAliasSection(c.text, L"绿化", section), c.expected) << CString(c.text).utf8();
}

TEST(AliasSection, WellFormedAliases) {
  for (const wchar_t* alias : {L"ZC", L"zc2", L"-ZC", L"草坪", L"3D"}) EXPECT_TRUE(IsWellFormedAlias(alias)) << alias;
  for (const wchar_t* alias : {L"", L"Z C", L"ZC,", L"Z;C", L"*ZC", L"Z\tC", L"Z\r\nC", L"Z　C"})
    EXPECT_FALSE(IsWellFormedAlias(alias)) << CString(alias).utf8();
}

// The file is GBK with CR LF; a missing file reads as empty, and writing makes its folder.
TEST(AliasFileText, ReadAndWrittenInTheDesktopCodePage) {
  TempFolder folder("korvel-aliases");
  const CString path = CString(korvelFromUtf8(folder.path().string()).c_str()) + L"\\Arx\\acad.pgp";
  CString text = L"stale";
  EXPECT_TRUE(ReadAliasFile(path, text));
  EXPECT_TRUE(text.IsEmpty());
  ASSERT_TRUE(WriteAliasFile(path, L";开始绿化\r\nZC,        *DRAWGRASSLAWN\r\n;结束绿化\r\n"));
  EXPECT_EQ(readText((folder.path() / "Arx" / "acad.pgp").string()),
            korvelToGbk(L";开始绿化\r\nZC,        *DRAWGRASSLAWN\r\n;结束绿化\r\n"));
  ASSERT_TRUE(ReadAliasFile(path, text));
  EXPECT_EQ(text, L";开始绿化\r\nZC,        *DRAWGRASSLAWN\r\n;结束绿化\r\n");
}

}  // namespace
