#include "pellmark/notepad_oper.h"

#include "office/atomic_file.h"
#include "office/text_file.h"
#include "pellmark_fixture.h"

namespace {

namespace fs = std::filesystem;
using korvel::office::TextEncoding;
using korvel::office::TextRow;

TEST_F(PellmarkTest, TextExportIsAGbkTableThatReadsBack) {
  CStringArray cells = strings({L"序号", L"名称", L"面积", L"1", L"居住用地", L"12.5000", L"2", L"绿地", L""});
  NotepadOper notepad;
  notepad.SetExportPara(10, modulePath(L"导出文件\\地块指标统计表.txt"));
  testing::internal::CaptureStdout();
  ASSERT_EQ(notepad.ExportToNotepad(3, cells), 1);
  const fs::path file = exportFolder() / "地块指标统计表.txt";
  // Where the user finds the text, on a line of its own.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[export] " + file.string() + "\n");
  std::string bytes;
  ASSERT_TRUE(korvel::office::readFileBytes(file, bytes));
  const std::string firstCells = korvelToGbk(L"序号      \t名称      \t面积\r\n");
  EXPECT_EQ(bytes.substr(0, firstCells.size()), firstCells);
  const auto rows = korvel::office::readTextTable(file, TextEncoding::kGb18030);
  ASSERT_TRUE(rows);
  const std::vector<TextRow> expected = {{L"序号", L"名称", L"面积"}, {L"1", L"居住用地", L"12.5000"}, {L"2", L"绿地", L""}};
  EXPECT_EQ(*rows, expected);
}

// Each failure gives 0, and the text for the caller's box: "导出失败!", with the file and the reason where a file
// could not be saved.
TEST_F(PellmarkTest, TextExportFailuresReturnZero) {
  CStringArray cells = strings({L"a", L"b"});
  NotepadOper withoutPath;
  EXPECT_EQ(withoutPath.ExportToNotepad(2, cells), 0);
  EXPECT_EQ(withoutPath.FailureText(), CString(L"导出失败!"));
  NotepadOper withoutColumns;
  withoutColumns.SetExportPara(15, modulePath(L"导出文件\\t.txt"));
  EXPECT_EQ(withoutColumns.ExportToNotepad(0, cells), 0);
  // A folder where the file should go cannot be replaced by the file.
  const fs::path taken = exportFolder() / "占用.txt";
  fs::create_directories(taken);
  NotepadOper blocked;
  blocked.SetExportPara(15, modulePath(L"导出文件\\占用.txt"));
  EXPECT_EQ(blocked.ExportToNotepad(2, cells), 0);
  EXPECT_TRUE(fs::is_directory(taken));
  EXPECT_EQ(blocked.FailureText(), CString((L"导出失败!\n" + korvelFromUtf8(taken.string()) + L"\n" +
                                            korvelFromUtf8(taken.string()) + L" is a folder")
                                               .c_str()));
}

}  // namespace
