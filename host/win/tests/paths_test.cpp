#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "testing/temp_folder.h"
#include "rx/text_codec.h"
#include "win/files.h"
#include "win/paths.h"

namespace {

TEST(Paths, NameKindsMapToTheFilesOfThisSystem) {
  struct Case {
    const wchar_t* given;
    const wchar_t* mapped;
  } cases[] = {
      {L"图库\\立面灯01.DWG", L"图库/立面灯01.dxf"},  {L"a\\b.dwg", L"a/b.dxf"},
      {L"Database\\平面.mdb", L"Database/平面.db"}, {L"x.MdB", L"x.db"},
      {L"readme.txt", L"readme.txt"},               {L"dwg", L"dwg"},
      {L"a.dwg.bak", L"a.dwg.bak"},
  };
  for (const Case& c : cases) EXPECT_EQ(korvelMapFileKind(korvelForwardSlashes(c.given)), c.mapped) << c.given;
}

TEST(Paths, FindsFoldersAndFilesWithoutRegardToCase) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "Install" / "图库");
  writeText(folder.file("Install/图库/Tree01.dxf"), "0\nEOF\n");
  const std::wstring root = korvelFromUtf8(folder.path().string());

  EXPECT_EQ(korvelHostPath(root + L"\\install\\图库\\TREE01.DWG"), folder.file("Install/图库/Tree01.dxf"));
  EXPECT_EQ(korvelHostPath(root + L"/Install/图库/Tree01.dxf"), folder.file("Install/图库/Tree01.dxf"));
  // What does not exist keeps its name, so that it can be created.
  EXPECT_EQ(korvelHostPath(root + L"\\INSTALL\\导出文件\\表.txt"), folder.file("Install/导出文件/表.txt"));
  EXPECT_EQ(korvelHostPath(root + L"\\install\\new.TXT"), folder.file("Install/new.TXT"));
}

TEST(Paths, PrefersTheExactNameAndChoosesTheSameMatchEveryTime) {
  TempFolder folder;
  writeText(folder.file("abc.txt"), "lower");
  writeText(folder.file("ABC.txt"), "upper");
  const std::wstring root = korvelFromUtf8(folder.path().string());
  EXPECT_EQ(korvelHostPath(root + L"/abc.txt"), folder.file("abc.txt"));
  EXPECT_EQ(korvelHostPath(root + L"/Abc.txt"), folder.file("ABC.txt"));
}

// Names made on a Chinese Windows (GBK bytes, not UTF-8) reach the file
// system with the bytes they came with, folders and files alike.
TEST(Paths, NamesThatAreNotUtf8KeepTheirBytes) {
  TempFolder folder;
  const std::string drawings = folder.file("\xD7\xDC\xCD\xBC");  // 总图
  const std::string drawing = drawings + "/\xD7\xDC\xC6\xBD\xC3\xE6\xCD\xBC.DXF";  // 总平面图.DXF
  std::filesystem::create_directories(drawings);
  writeText(drawing, "0\nEOF\n");
  const std::wstring name = korvelWideName(drawing);
  EXPECT_EQ(korvelFilePath(name).native(), drawing);
  EXPECT_EQ(korvelHostPath(name), drawing);
  // Found without regard to case, and as the drawing file of a ".dwg" name, in a folder so named.
  EXPECT_EQ(korvelHostPath(korvelWideName(drawings) + L"\\" + korvelWideName("\xD7\xDC\xC6\xBD\xC3\xE6\xCD\xBC.dwg")),
            drawing);
}

TEST(Paths, NamesFromOutsideMustStayInTheirFolder) {
  struct Case {
    const wchar_t* name;
    bool inside;
  } cases[] = {
      {L"立面灯01.DWG", true},  {L"sub\\tree.dwg", true}, {L"a..b.sld", true},    {L"", false},
      {L"..\\x.dwg", false},   {L"a/../../x", false},    {L"\\root.dwg", false}, {L"/etc/passwd", false},
      {L"C:\\x.dwg", false},   {L".", false},            {L"sub\\.\\x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(korvelNameStaysInside(c.name), c.inside) << korvelToUtf8(c.name);
}

}  // namespace

namespace {

// A folder of many files keeps its names between look-ups; names added through
// the file services, or by others once the folder has changed, are found too.
TEST(Paths, ALargeFolderFindsNamesAddedToItWithoutRegardToCase) {
  TempFolder folder;
  const std::filesystem::path library = folder.path() / "图库";
  std::filesystem::create_directories(library);
  for (int i = 0; i < 300; ++i) writeText((library / ("Block" + std::to_string(i) + ".sld")).string(), "x");
  const std::wstring root = korvelFromUtf8(library.string()) + L"\\";
  EXPECT_EQ(korvelHostPath(root + L"BLOCK7.SLD"), (library / "Block7.sld").string());
  EXPECT_EQ(korvelHostPath(root + L"new.TXT"), (library / "new.TXT").string());

  ASSERT_TRUE(CopyFileW((root + L"Block1.sld").c_str(), (root + L"Copied.SLD").c_str(), FALSE));
  ASSERT_TRUE(CreateDirectoryW((root + L"Sub").c_str(), nullptr));
  EXPECT_EQ(korvelHostPath(root + L"copied.sld"), (library / "Copied.SLD").string());
  EXPECT_EQ(korvelHostPath(root + L"SUB"), (library / "Sub").string());

  // A file made by someone else, the folder's time then moved on.
  writeText((library / "Other.TXT").string(), "x");
  const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, library.c_str(), times, 0), 0);
  EXPECT_EQ(korvelHostPath(root + L"other.txt"), (library / "Other.TXT").string());
  // A name deleted is no longer found.
  ASSERT_TRUE(DeleteFileW((root + L"Block7.sld").c_str()));
  EXPECT_EQ(korvelHostPath(root + L"BLOCK7.SLD"), (library / "BLOCK7.SLD").string());
}

}  // namespace
