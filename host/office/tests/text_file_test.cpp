#include <gtest/gtest.h>

#include "office/atomic_file.h"
#include "office/tests/office_dump.h"
#include "office/text_file.h"

namespace korvel::office {
namespace {

namespace fs = std::filesystem;
using test_support::freshFolder;
using test_support::writeBytes;

const std::vector<TextRow> kRows = {{L"道路名称", L"长度", L"面积"}, {L"滨河路", L"125.5", L""}, {L"Main St", L"80", L"320"}};

TEST(TextTable, Gb18030TableReadsBackAndIsGbkOnDiskForGbkCharacters) {
  const fs::path file = freshFolder("text-gbk") / "道路一览表.txt";
  std::string error;
  ASSERT_TRUE(writeTextTable(file, kRows, {TextEncoding::kGb18030, 10, true}, &error)) << error;
  std::string bytes;
  ASSERT_TRUE(readFileBytes(file, bytes));
  // 道路名称 is 8 columns wide; two spaces pad it to 10 before the tab.
  EXPECT_TRUE(bytes.starts_with("\xB5\xC0\xC2\xB7\xC3\xFB\xB3\xC6  \t\xB3\xA4\xB6\xC8      \t"));
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  const std::optional<std::vector<TextRow>> read = readTextTable(file, TextEncoding::kGb18030, &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, kRows);
}

TEST(TextTable, Utf8TableReadsBack) {
  const fs::path file = freshFolder("text-utf8") / "t.txt";
  ASSERT_TRUE(writeTextTable(file, kRows, {}));
  EXPECT_EQ(readTextTable(file, TextEncoding::kUtf8), kRows);
}

TEST(TextFile, EncodingEdges) {
  const fs::path folder = freshFolder("text-edges");
  // GBK has no code for an emoji or for 𬌗 (U+2C317): they take their four bytes of GB18030, and read back whole. The
  // euro sign keeps GBK's code, 0x80, which GB18030 codes otherwise.
  ASSERT_TRUE(writeTextFile(folder / "gb18030.txt", L"树\U0001F600\U0002C317€", TextEncoding::kGb18030));
  std::string bytes;
  ASSERT_TRUE(readFileBytes(folder / "gb18030.txt", bytes));
  EXPECT_EQ(bytes, "\xCA\xF7\x94\x39\xFC\x36\x99\x31\xD2\x39\x80");
  EXPECT_EQ(readTextFile(folder / "gb18030.txt", TextEncoding::kGb18030), L"树\U0001F600\U0002C317€");
  ASSERT_TRUE(writeBytes(folder / "bom.txt", "\xEF\xBB\xBF树"));
  EXPECT_EQ(readTextFile(folder / "bom.txt", TextEncoding::kUtf8), L"树");
  struct Case {
    const char* bytes;
    TextEncoding encoding;
  } damaged[] = {{"\xB5", TextEncoding::kGb18030},     {"\xFF\xFF", TextEncoding::kGb18030},
                 {"\x94\x39\xFC", TextEncoding::kGb18030}, {"\xE9\x81", TextEncoding::kUtf8},
                 {"\xC0\xAF", TextEncoding::kUtf8}};
  for (const Case& c : damaged) {
    ASSERT_TRUE(writeBytes(folder / "bad.txt", c.bytes));
    std::string error;
    EXPECT_FALSE(readTextFile(folder / "bad.txt", c.encoding, &error)) << c.bytes;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_FALSE(readTextFile(folder / "missing.txt", TextEncoding::kUtf8));
}

TEST(TextFile, DisplayWidths) {
  EXPECT_EQ(displayWidth(L"abc"), 3);
  EXPECT_EQ(displayWidth(L"道路"), 4);
  EXPECT_EQ(displayWidth(L"（１）"), 6);
  EXPECT_EQ(displayWidth(L"m²"), 2);
}

}  // namespace
}  // namespace korvel::office
