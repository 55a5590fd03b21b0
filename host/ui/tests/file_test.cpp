/*
 * Exercises the file classes on real files and the path helpers on plain strings. Each fixture
 * test gets a fresh folder under the build folder, holding Data/模板/Tree.DOT, and removes it
 * afterwards. Tests write through the classes and then often look at the result with
 * std::filesystem or as raw bytes, so that a fault shared by writer and reader would still show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "ui/file.h"

namespace fs = std::filesystem;

namespace {

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: ctest runs the tests of this file side by side.
    root_ = fs::path(KORVEL_BINARY_DIR) / "ui_file_test" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what a run that stopped before TearDown may have left.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Data" / "模板");
    std::ofstream(root_ / "Data" / "模板" / "Tree.DOT") << "x";
  }
  void TearDown() override { fs::remove_all(root_); }
  std::wstring root() const { return korvelFromUtf8Path(root_.string()); }
  static std::wstring korvelFromUtf8Path(const std::string& s) { return CString(s.c_str()).str(); }
  std::string bytesOf(const fs::path& p) const {
    // Binary mode, so that line ends are compared as they are stored.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root_;
};

TEST_F(FileTest, BackslashPathsFindFilesWithoutRegardToCase) {
  CFile file;
  // The folder and the file are both spelled in another case than on disk, Data and Tree.DOT.
  ASSERT_TRUE(file.Open((root() + L"\\data\\模板\\tree.dot").c_str(), CFile::modeRead));
  char c = 0;
  EXPECT_EQ(file.Read(&c, 1), 1u);
  EXPECT_EQ(c, 'x');
  // A new file lands in the existing folder, under the name as given.
  CFile created((root() + L"\\DATA\\New.txt").c_str(), CFile::modeCreate | CFile::modeWrite);
  created.Close();
  EXPECT_TRUE(fs::exists(root_ / "Data" / "New.txt"));
}

TEST_F(FileTest, AnsiTextIsGbkWithCrLfAndReadsBack) {
  std::wstring path = root() + L"\\Data\\导出.txt";
  {
    // The inner block ends the writer's life, so the file is closed before its bytes are read.
    CStdioFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    file.WriteString(L"序号\t树名\n");
    file.WriteString(L"1\tA\n");
  }
  // Each Chinese character takes two bytes, the tab and digits one, and each \n is stored as \r\n.
  EXPECT_EQ(bytesOf(root_ / "Data" / "导出.txt"), "\xD0\xF2\xBA\xC5\t\xCA\xF7\xC3\xFB\r\n1\tA\r\n");
  CStdioFile file(path.c_str(), CFile::modeRead | CFile::typeText);
  CString line;
  std::vector<std::wstring> lines;
  while (file.ReadString(line)) lines.push_back(line.str());
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"序号\t树名", L"1\tA"}));
}

TEST_F(FileTest, UnicodeTextHasItsByteOrderMark) {
  std::wstring path = root() + L"/u.txt";
  {
    CStdioFileEx file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CStdioFileEx::modeWriteUnicode));
    file.WriteString(L"树\n");
  }
  // After the mark FF FE, 树 (U+6811) is stored low byte first as 11 68. The length 8 is given
  // because the text holds zero bytes, which would otherwise end it early.
  EXPECT_EQ(bytesOf(root_ / "u.txt"), std::string("\xFF\xFE\x11\x68\r\0\n\0", 8));
  EXPECT_TRUE(CStdioFileEx::IsFileUnicode(path.c_str()));
  CStdioFile file(path.c_str(), CFile::modeRead);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, L"树");
  // The final line end closes the first line and does not start an empty second one.
  EXPECT_FALSE(file.ReadString(line));
}

TEST_F(FileTest, Utf8WithoutMarkIsReadAsUtf8) {
  std::ofstream(root_ / "utf8.txt") << "绿地\nend";
  CStdioFile file((root() + L"/UTF8.TXT").c_str(), CFile::modeRead);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, L"绿地");
  ASSERT_TRUE(file.ReadString(line));
  // The last line has no line end and is still returned.
  EXPECT_EQ(line, L"end");
}

TEST_F(FileTest, OpenFailureReportsTheCause) {
  CFile file;
  CFileException error;
  // Here the folder is missing as well as the file, and the cause is still fileNotFound.
  EXPECT_FALSE(file.Open((root() + L"/missing/x.bin").c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  try {
    CFile thrown((root() + L"/missing.bin").c_str(), CFile::modeRead);
    FAIL() << "no exception";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    // The exception is thrown as a pointer, so the catcher has to release it with Delete.
    e->Delete();
  }
}

TEST_F(FileTest, BinaryFilesReadWriteAndSeek) {
  std::wstring path = root() + L"/b.bin";
  CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
  file.Write("abcdef", 6);
  EXPECT_EQ(file.GetLength(), 6u);
  // Writing left the position at 6. Going back to 2 in "abcdef" makes the next three bytes "cde".
  file.Seek(2, CFile::begin);
  char buffer[4] = {};
  EXPECT_EQ(file.Read(buffer, 3), 3u);
  EXPECT_EQ(std::string(buffer, 3), "cde");
  EXPECT_EQ(file.GetFileName(), L"b.bin");
}

TEST_F(FileTest, FindFileListsMatchesInNameOrder) {
  // d.sld.bak contains .sld but does not end in it, so the pattern must pass it over.
  for (const char* name : {"b.sld", "A.SLD", "c.pat", "d.sld.bak"}) std::ofstream(root_ / name) << "x";
  CFileFind finder;
  ASSERT_TRUE(finder.FindFile((root() + L"\\*.sld").c_str()));
  std::vector<std::wstring> names;
  BOOL more = TRUE;
  while (more) {
    // FindNextFile returns FALSE together with the last match, so the name is read before the
    // result is tested; the other order would lose b.sld.
    more = finder.FindNextFile();
    names.push_back(finder.GetFileName().str());
  }
  EXPECT_EQ(names, (std::vector<std::wstring>{L"A.SLD", L"b.sld"}));
  // The finder still stands on the last match after the loop.
  EXPECT_EQ(finder.GetFilePath(), root() + L"\\b.sld");
  EXPECT_EQ(finder.GetFileTitle(), L"b");
  ASSERT_TRUE(finder.FindFile((root() + L"\\*.*").c_str()));
  finder.FindNextFile();
  EXPECT_TRUE(finder.IsDots());
  EXPECT_FALSE(finder.FindFile((root() + L"\\nothing\\*.*").c_str()));
}

TEST(PathParts, FolderNameAndTitleSplitAtTheLastSlashOfEitherKind) {
  struct Case {
    const wchar_t *path, *folder, *name, *title;
  };
  // Only the last extension is dropped, so c.tar.gz gives c.tar, and a path that ends in a slash
  // has an empty name.
  const Case cases[] = {
      {L"C:\\园林\\图库\\花坛.dwg", L"C:\\园林\\图库", L"花坛.dwg", L"花坛"},
      {L"/tmp/a\\b/c.tar.gz", L"/tmp/a\\b", L"c.tar.gz", L"c.tar"},
      {L"readme", L"", L"readme", L"readme"},
      {L"folder\\", L"folder", L"", L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(korvelFolderOf(c.path), CString(c.folder)) << c.path;
    EXPECT_EQ(korvelFileNameOf(c.path), CString(c.name)) << c.path;
    EXPECT_EQ(korvelFileTitleOf(c.path), CString(c.title)) << c.path;
  }
}

// A folder typed with either separator, or with none, ends in one, never in two.
TEST(PathParts, AFolderEndsInOneSeparatorOfEitherKind) {
  // A separator already there is kept as typed; otherwise a backslash is added, even to an empty
  // folder.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"D:\\园林 图库", L"D:\\园林 图库\\"},
      {L"/home/用户/园林 图库/", L"/home/用户/园林 图库/"},
      {L"C:/图库\\", L"C:/图库\\"},
      {L"", L"\\"},
  };
  for (const auto& [folder, withSeparator] : cases)
    EXPECT_EQ(korvelFolderWithSeparator(folder), CString(withSeparator)) << folder;
}

}  // namespace
