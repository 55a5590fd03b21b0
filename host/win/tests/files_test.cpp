#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "testing/atomic_leftovers.h"
#include "testing/temp_folder.h"
#include "rx/text_codec.h"
#include "win/files.h"
#include "win/findfile.h"

namespace {

class FilesTest : public testing::Test {
protected:
  std::wstring at(const std::string& relative) const { return korvelFromUtf8(folder.path().string()) + L"\\" + korvelFromUtf8(relative); }
  TempFolder folder;
};

TEST_F(FilesTest, AccessAndAttributesSeeThroughWindowsPaths) {
  std::filesystem::create_directories(folder.path() / "模板");
  writeText(folder.file("模板/道路一览表.docx"), "x");
  EXPECT_EQ(_waccess(at("模板\\道路一览表.DOCX").c_str(), 0), 0);
  EXPECT_EQ(_waccess(at("模板\\missing.docx").c_str(), 0), -1);
  EXPECT_TRUE(PathFileExistsW(at("模板").c_str()));
  EXPECT_EQ(GetFileAttributesW(at("模板").c_str()), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributesW(at("模板\\道路一览表.docx").c_str()), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(GetFileAttributesW(at("nothing\\here").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

  ASSERT_TRUE(SetFileAttributesW(at("模板\\道路一览表.docx").c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(GetFileAttributesW(at("模板\\道路一览表.docx").c_str()) & FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(SetFileAttributesW(at("模板\\道路一览表.docx").c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributesW(at("模板\\道路一览表.docx").c_str()), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FilesTest, HiddenIsAMarkOfTheFileThatNormalClears) {
  writeText(folder.file("Uninstall.log"), "x");
  const std::wstring log = at("UNINSTALL.LOG");
  ASSERT_TRUE(SetFileAttributesW(log.c_str(), FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(GetFileAttributesW(log.c_str()), FILE_ATTRIBUTE_HIDDEN);
  // The mark is the file's own: a copy does not take it, a rename keeps it.
  ASSERT_TRUE(CopyFileW(log.c_str(), at("copy.log").c_str(), FALSE));
  EXPECT_EQ(GetFileAttributesW(at("copy.log").c_str()), FILE_ATTRIBUTE_NORMAL);
  ASSERT_TRUE(MoveFileW(log.c_str(), at("moved.log").c_str()));
  EXPECT_EQ(GetFileAttributesW(at("moved.log").c_str()), FILE_ATTRIBUTE_HIDDEN);
  ASSERT_TRUE(SetFileAttributesW(at("moved.log").c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributesW(at("moved.log").c_str()), FILE_ATTRIBUTE_NORMAL);
  ASSERT_TRUE(SetFileAttributesW(at("moved.log").c_str(), FILE_ATTRIBUTE_NORMAL));
  writeText(folder.file(".profile"), "x");
  EXPECT_EQ(GetFileAttributesW(at(".profile").c_str()), FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(FilesTest, OpensDrawingNamesAsTheirDxfFiles) {
  std::FILE* out = _wfopen(at("plan.DWG").c_str(), L"wt");
  ASSERT_NE(out, nullptr);
  std::fputs("0\nEOF\n", out);
  std::fclose(out);
  EXPECT_EQ(readText(folder.file("plan.dxf")), "0\nEOF\n");
  std::FILE* in = _wfopen(at("PLAN.dwg").c_str(), L"r, ccs=UTF-8");
  ASSERT_NE(in, nullptr);
  std::fclose(in);
}

TEST_F(FilesTest, CopiesMovesAndDeletesWithTheDesktopResults) {
  writeText(folder.file("a.txt"), "first");
  writeText(folder.file("b.txt"), "second");
  EXPECT_FALSE(CopyFileW(at("a.txt").c_str(), at("b.txt").c_str(), TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
  ASSERT_TRUE(CopyFileW(at("A.TXT").c_str(), at("b.txt").c_str(), FALSE));
  EXPECT_EQ(readText(folder.file("b.txt")), "first");

  EXPECT_FALSE(MoveFileW(at("a.txt").c_str(), at("b.txt").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  ASSERT_TRUE(MoveFileW(at("a.txt").c_str(), at("c.txt").c_str()));
  EXPECT_EQ(readText(folder.file("c.txt")), "first");

  ASSERT_TRUE(DeleteFileW(at("C.txt").c_str()));
  EXPECT_FALSE(DeleteFileW(at("c.txt").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
}

TEST_F(FilesTest, CreatesAndRemovesFolders) {
  EXPECT_FALSE(CreateDirectoryW(at("x\\y").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, at("x\\y\\z").c_str(), nullptr), ERROR_SUCCESS);
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, at("X\\Y").c_str(), nullptr), ERROR_ALREADY_EXISTS);
  EXPECT_FALSE(CreateDirectoryW(at("x\\y").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_FALSE(RemoveDirectoryW(at("x\\y").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
  EXPECT_TRUE(RemoveDirectoryW(at("x\\y\\z").c_str()));
}

TEST_F(FilesTest, CurrentAndTemporaryFoldersFillBuffersByTheRules) {
  wchar_t saved[4096];
  ASSERT_GT(GetCurrentDirectoryW(4096, saved), 0u);
  ASSERT_TRUE(SetCurrentDirectoryW(korvelFromUtf8(folder.path().string()).c_str()));
  const std::wstring expected = korvelFromUtf8(std::filesystem::canonical(folder.path()).string());
  wchar_t small[4];
  EXPECT_EQ(GetCurrentDirectoryW(4, small), expected.size() + 1);
  wchar_t buffer[4096];
  EXPECT_EQ(GetCurrentDirectoryW(4096, buffer), expected.size());
  EXPECT_EQ(std::wstring(buffer), expected);
  ASSERT_TRUE(SetCurrentDirectoryW(saved));

  const DWORD length = GetTempPathW(4096, buffer);
  ASSERT_GT(length, 0u);
  EXPECT_EQ(buffer[length - 1], L'/');
}

TEST_F(FilesTest, FindsFilesByPatternInNameOrder) {
  std::filesystem::create_directories(folder.path() / "填充图案" / "sub");
  for (const char* name : {"石料1.pat", "ZIGZAG.PAT", "brick.pat", "notes.txt", "tree.dxf"})
    writeText(folder.file(std::string("填充图案/") + name), "x");
  struct Case {
    const char* pattern;
    std::vector<std::wstring> names;
  } cases[] = {
      {"填充图案\\*.pat", {L"brick.pat", L"ZIGZAG.PAT", L"石料1.pat"}},
      {"填充图案\\*.dwg", {L"tree.dxf"}},
      {"填充图案\\*.*", {L".", L"..", L"brick.pat", L"notes.txt", L"sub", L"tree.dxf", L"ZIGZAG.PAT", L"石料1.pat"}},
      {"填充图案\\石料?.PAT", {L"石料1.pat"}},
  };
  for (const Case& c : cases) {
    WIN32_FIND_DATAW data;
    HANDLE search = FindFirstFileW(at(c.pattern).c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE) << c.pattern;
    std::vector<std::wstring> names{data.cFileName};
    while (FindNextFileW(search, &data)) names.emplace_back(data.cFileName);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(search));
    EXPECT_EQ(names, c.names) << c.pattern;
  }
  WIN32_FIND_DATAW data;
  EXPECT_EQ(FindFirstFileW(at("填充图案\\*.lin").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

}  // namespace
