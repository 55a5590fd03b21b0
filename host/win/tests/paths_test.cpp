#include <gtest/gtest.h>

#include <filesystem>

#include "testing/temp_folder.h"
#include "rx/text_codec.h"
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
