// The module sections of the alias file: built, put in place of the old one or at the end with every other byte
// kept, in the file's own encoding, and the file read and written.
#include "shell/aliases/AliasFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "rx/text_codec.h"
#include "testing/temp_folder.h"

namespace {

CStringArray Texts(std::initializer_list<const wchar_t*> texts) {
  CStringArray out;
  for (const wchar_t* text : texts) out.Add(text);
  return out;
}

const CString kSection = L";开始绿化\r\nZC,        *DRAWGRASSLAWN\r\n;结束绿化\r\n";

// The section put into the bytes of a file.
std::string Put(const std::string& bytes) {
  AliasFileText file;
  EXPECT_TRUE(file.Parse(bytes));
  return file.PutSection(L"绿化", kSection);
}

// One line per row with an alias, trimmed, in row order; rows without one are left out.
TEST(AliasSection, LinesOfTheRowsWithAnAlias) {
  EXPECT_EQ(BuildAliasSection(L"绿化", Texts({L" zc ", L"", L"HL"}), Texts({L"DRAWGRASSLAWN", L"FILLGRASSLAWN", L"DRAWGREENFENSE"})),
            L";开始绿化\r\nzc,        *DRAWGRASSLAWN\r\nHL,        *DRAWGREENFENSE\r\n;结束绿化\r\n");
  EXPECT_EQ(BuildAliasSection(L"道路", Texts({L""}), Texts({L"DRAWROAD"})), L";开始道路\r\n;结束道路\r\n");
}

TEST(AliasSection, PutInPlaceOrAtTheEnd) {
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
  for (const Case& c : cases) EXPECT_EQ(korvelFromGbk(Put(korvelToGbk(c.text))), c.expected) << CString(c.text).utf8();
}

// Lines ending in LF alone (a file edited on Linux) are found as well: the section is replaced where it stands, not
// added a second time; the section itself is written with CR LF.
TEST(AliasSection, LinesEndingInLineFeedAlone) {
  const std::string text = korvelToGbk(L"L,        *LINE\n;开始绿化\nA1,        *X\n;结束绿化\nC,        *CIRCLE");
  EXPECT_EQ(Put(text), korvelToGbk(L"L,        *LINE\n" + kSection.str() + L"C,        *CIRCLE"));
  AliasFileText file;
  ASSERT_TRUE(file.Parse(text));
  EXPECT_TRUE(file.HasSection(L"绿化"));
  EXPECT_FALSE(file.HasSection(L"道路"));
}

// Every byte outside the section stays as read: a NUL and what follows it, a byte-order mark, a last line without
// its line end (which gets one, so that the start line is a line of its own).
TEST(AliasSection, BytesOutsideTheSectionKept) {
  const std::string nul = korvelToGbk(L"L,        *LINE\r\n") + std::string("\0\r\n", 3) + "YQ,        *CIRCLE\r\n";
  EXPECT_EQ(Put(nul), nul + korvelToGbk(kSection.str()));
  const std::string around = korvelToGbk(L";开始绿化\r\nA1,        *X\r\n;结束绿化\r\n") + std::string("\0YQ", 3);
  EXPECT_EQ(Put(around), korvelToGbk(kSection.str()) + std::string("\0YQ", 3));
  EXPECT_EQ(Put("\xEF\xBB\xBF;"), "\xEF\xBB\xBF;\r\n" + korvelToUtf8(kSection.str()));
  EXPECT_EQ(Put("L,        *LINE"), "L,        *LINE\r\n" + korvelToGbk(kSection.str()));
}

// The section is written in the file's encoding; a file in UTF-16 or UTF-8 keeps it.
TEST(AliasSection, WrittenInTheFilesEncoding) {
  const std::wstring before = L";  用户的别名\r\n;开始绿化\r\nA1,        *X\r\n;结束绿化\r\nL,        *LINE\r\n";
  const std::wstring after = L";  用户的别名\r\n" + kSection.str() + L"L,        *LINE\r\n";
  struct Case {
    std::string mark;
    KorvelTextEncoding encoding;
  } cases[] = {{"\xFF\xFE", KorvelTextEncoding::kUtf16Le},
               {"\xFE\xFF", KorvelTextEncoding::kUtf16Be},
               {"\xEF\xBB\xBF", KorvelTextEncoding::kUtf8},
               {"", KorvelTextEncoding::kUtf8},
               {"", KorvelTextEncoding::kGbk}};
  for (const Case& c : cases) {
    EXPECT_EQ(Put(c.mark + *korvelEncodeText(before, c.encoding)), c.mark + *korvelEncodeText(after, c.encoding))
        << c.mark << static_cast<int>(c.encoding);
  }
}

// What the file's encoding cannot hold is known before anything is written; bytes that are no text in the
// encoding they show are not taken at all.
TEST(AliasSection, EncodingLimits) {
  AliasFileText gbk, utf8, utf16;
  ASSERT_TRUE(gbk.Parse(korvelToGbk(L"L,        *LINE\r\n")));
  ASSERT_TRUE(utf8.Parse(korvelToUtf8(L"; 注释\r\n")));
  ASSERT_TRUE(utf16.Parse(std::string("\xFF\xFE;\0", 4)));
  for (const wchar_t* text : {L"zc", L"草坪"}) EXPECT_TRUE(gbk.CanHold(text) && utf8.CanHold(text) && utf16.CanHold(text));
  for (const wchar_t* text : {L"z😀", L"zä"}) {
    EXPECT_FALSE(gbk.CanHold(text)) << CString(text).utf8();
    EXPECT_TRUE(utf8.CanHold(text) && utf16.CanHold(text)) << CString(text).utf8();
  }
  for (const std::string& bytes : {std::string("\x89PNG\r\n\x1A\n\xFF\xFF"), std::string("\xFF\xFE;\0;", 5)}) {
    AliasFileText file;
    EXPECT_FALSE(file.Parse(bytes)) << bytes;
  }
}

TEST(AliasSection, WellFormedAliases) {
  for (const wchar_t* alias : {L"ZC", L"zc2", L"-ZC", L"草坪", L"3D"}) EXPECT_TRUE(IsWellFormedAlias(alias)) << alias;
  for (const wchar_t* alias : {L"", L"Z C", L"ZC,", L"Z;C", L"*ZC", L"Z\tC", L"Z\r\nC", L"Z　C"})
    EXPECT_FALSE(IsWellFormedAlias(alias)) << CString(alias).utf8();
}

// A missing file reads as none; a file is written whole, byte for byte, its folder made; a read-only one is known.
TEST(AliasFileBytes, ReadWrittenAndRestored) {
  TempFolder folder("korvel-aliases");
  const CString path = CString(korvelFromUtf8(folder.path().string()).c_str()) + L"\\Arx\\acad.pgp";
  std::optional<std::string> bytes = "stale";
  EXPECT_TRUE(ReadAliasFile(path, bytes));
  EXPECT_FALSE(bytes);
  const std::string written = korvelToGbk(kSection.str()) + std::string("\0\xFF", 2);
  ASSERT_TRUE(WriteAliasFile(path, written));
  EXPECT_EQ(readText((folder.path() / "Arx" / "acad.pgp").string()), written);
  ASSERT_TRUE(ReadAliasFile(path, bytes));
  EXPECT_EQ(bytes.value_or(""), written);
  EXPECT_FALSE(IsAliasFileReadOnly(path));
  std::filesystem::permissions(folder.path() / "Arx" / "acad.pgp", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  EXPECT_TRUE(IsAliasFileReadOnly(path));
  RestoreAliasFile(path, std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Arx" / "acad.pgp"));
}

// A folder in the file's place cannot be read: the alias editor is told so instead of taking it for no file.
TEST(AliasFileBytes, AFolderInItsPlaceIsNotRead) {
  TempFolder folder("korvel-aliases");
  std::filesystem::create_directories(folder.path() / "Arx" / "acad.pgp");
  const CString path = CString(korvelFromUtf8(folder.path().string()).c_str()) + L"\\Arx\\acad.pgp";
  std::optional<std::string> bytes = "stale";
  EXPECT_FALSE(ReadAliasFile(path, bytes));
  EXPECT_FALSE(bytes);
}

// A file where the Arx folder belongs holds no alias file: there are no
// aliases, as at korvelcad's start, and nothing to refuse.
TEST(AliasFileBytes, AFileInPlaceOfItsFolderIsNoAliasFile) {
  TempFolder folder("korvel-aliases");
  std::ofstream(folder.path() / "Arx") << "not a folder";
  const CString path = CString(korvelFromUtf8(folder.path().string()).c_str()) + L"\\Arx\\acad.pgp";
  std::optional<std::string> bytes = "stale";
  EXPECT_TRUE(ReadAliasFile(path, bytes));
  EXPECT_FALSE(bytes);
}

}  // namespace
