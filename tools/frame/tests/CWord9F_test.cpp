/*
 * Covers reading Word tables at two levels: ReadTable on tables built in memory, and the whole
 * path from creating the object through opening a file, counting its tables and fetching one by
 * number. The files are written to a temporary folder by the test itself, and the last test feeds
 * in files that cannot be opened.
 */
#include "tools/frame/CWord9F.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rx/text_codec.h"
#include "testing/temp_folder.h"

namespace {

using korvel::office::DocCell;
using korvel::office::DocTable;

// Rows may differ in length, which lets a test build a ragged table.
DocTable Table(const std::vector<std::vector<std::string>>& rows) {
  DocTable table;
  for (const auto& row : rows) {
    table.rows.emplace_back();
    for (const std::string& text : row) {
      DocCell cell;
      cell.text = text;
      table.rows.back().push_back(cell);
    }
  }
  return table;
}

std::vector<std::wstring> Texts(const CStringArray& cells) {
  std::vector<std::wstring> texts;
  for (INT_PTR i = 0; i < cells.GetSize(); ++i) texts.emplace_back(cells[i].GetString());
  return texts;
}

// The end-of-cell mark and blanks go; the row read last decides the column count.
TEST(CWord9F, ReadTableTakesTextsInReadingOrder) {
  // The rows hold three and two cells, so C ends as 2 while five texts are returned: R times C is
  // not the text count here.
  const DocTable ragged = Table({{"  word\r\a", "b", "c"}, {"d", "e"}});
  CWord9F word;
  int R = 0, C = 0;
  CStringArray cells;
  ASSERT_TRUE(word.ReadTable(&ragged, R, C, cells));
  EXPECT_EQ(R, 2);
  EXPECT_EQ(C, 2);
  EXPECT_EQ(Texts(cells), (std::vector<std::wstring>{L"word", L"b", L"c", L"d", L"e"}));
  // A null table fails but still sets R and C to 1, replacing the 2 and 2 from the call before.
  EXPECT_FALSE(word.ReadTable(nullptr, R, C, cells));
  EXPECT_EQ(R, 1);
  EXPECT_EQ(C, 1);
}

// A document's tables are counted and taken by number from 1; a ".doc" name finds its ".docx" file.
TEST(CWord9F, TablesOfADocumentFile) {
  TempFolder folder("korvel-word");
  korvel::office::DocxDocument document;
  korvel::office::DocParagraph title;
  title.text = "苗木表";
  document.blocks.push_back(title);
  // The title paragraph is a block too, yet the count below is 2, since only tables are numbered.
  document.blocks.push_back(Table({{"名称", "数量"}, {"香樟", "12"}}));
  document.blocks.push_back(Table({{"x"}}));
  ASSERT_TRUE(korvel::office::writeDocx(document, folder.path() / "表.docx"));
  CWord9F word;
  ASSERT_TRUE(word.Create(false));
  const CWord9F::Document opened = word.OpenDocument(CString(folder.file("表.doc").c_str()));
  ASSERT_TRUE(opened);
  int count = 0;
  ASSERT_TRUE(word.GetTableCount(opened, count));
  EXPECT_EQ(count, 2);
  // 0 and 3 lie just outside the valid numbers 1 and 2, and both give null.
  EXPECT_EQ(word.GetTable(opened, 0), nullptr);
  EXPECT_EQ(word.GetTable(opened, 3), nullptr);
  int R = 0, C = 0;
  CStringArray cells;
  ASSERT_TRUE(word.ReadTable(word.GetTable(opened, 1), R, C, cells));
  EXPECT_EQ(Texts(cells), (std::vector<std::wstring>{L"名称", L"数量", L"香樟", L"12"}));
}

TEST(CWord9F, AFileThatIsNoDocumentGivesNothing) {
  TempFolder folder("korvel-word");
  const auto path = folder.write("坏.docx", "not a zip");
  CWord9F word;
  word.Create(false);
  // This file exists but is not a zip archive; the next one does not exist at all.
  EXPECT_FALSE(word.OpenDocument(CString(korvelFromUtf8(path.string()).c_str())));
  EXPECT_FALSE(word.OpenDocument(CString(folder.file("无.docx").c_str())));
}

}  // namespace
