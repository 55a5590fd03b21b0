// Drawing file names as the database's readDwgFile and saveAs take them: the
// name is the file's own (UTF-8 on disk, "^" kept), ".dwg" means the ".dxf" of
// the same name, "\" separates folders, and reading finds a name in any case.
// The database knows when the file it read or saved changed on disk since,
// and does not save over it unasked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "db/database.h"
#include "rx/text_codec.h"
#include "testing/temp_folder.h"

namespace {

struct NameCase {
  const char* saved;   // the name given to saveAs, below the folder
  const char* onDisk;  // the file that must then exist
  const char* read;    // the name given to readDwgFile
};

class DrawingFileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(DrawingFileNames, SaveAndReadByTheFilesOwnName) {
  const NameCase& c = GetParam();
  TempFolder folder("dxffile");
  std::filesystem::create_directories(folder.path() / "sub");
  const std::wstring base = korvelFromUtf8(folder.path().string()) + L"\\";

  AcDbDatabase db;
  const std::wstring saved = base + korvelFromUtf8(c.saved);
  ASSERT_EQ(db.saveAs(saved.c_str(), false), Acad::eOk) << korvelToUtf8(db.lastFileError());
  EXPECT_TRUE(std::filesystem::exists(folder.path() / c.onDisk)) << c.onDisk;
  EXPECT_EQ(db.filename(), saved);

  AcDbDatabase back(false, true);
  const std::wstring read = base + korvelFromUtf8(c.read);
  ASSERT_EQ(back.readDwgFile(read.c_str()), Acad::eOk) << korvelToUtf8(back.lastFileError());
  EXPECT_EQ(back.filename(), read);
}

INSTANTIATE_TEST_SUITE_P(Names, DrawingFileNames,
                         ::testing::Values(NameCase{"plan.dxf", "plan.dxf", "plan.dxf"},
                                           NameCase{"Site.DWG", "Site.dxf", "site.dwg"},
                                           NameCase{"a^b.dwg", "a^b.dxf", "A^B.DXF"},
                                           NameCase{"sub\\绿地.dwg", "sub/绿地.dxf", "sub\\绿地.DXF"}));

TEST(DrawingFileNames, MissingFileIsAnErrorAndKeepsTheName) {
  TempFolder folder("dxffile");
  AcDbDatabase db(false, true);
  const std::wstring missing = korvelFromUtf8(folder.file("none.dwg"));
  EXPECT_NE(db.readDwgFile(missing.c_str()), Acad::eOk);
  EXPECT_TRUE(db.filename().empty());
  EXPECT_FALSE(db.lastFileError().empty());
}

// A save asks for the backup unless told not to: the file it replaces is
// kept as the name with its extension replaced by ".bak" (a ".dwg" name
// saving the ".dxf" of that name); a drawing named ".bak" is its own file.
TEST(DrawingFileNames, TheFileASaveReplacesIsItsBackupWhenAsked) {
  TempFolder folder("dxffile");
  const std::wstring base = korvelFromUtf8(folder.path().string()) + L"/";
  AcDbDatabase first, second, third;
  ASSERT_EQ(first.saveAs((base + L"Site.DWG").c_str()), Acad::eOk);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Site.bak"));
  const std::string before = readText(folder.file("Site.dxf"));
  ASSERT_EQ(second.saveAs((base + L"Site.dwg").c_str()), Acad::eOk);
  EXPECT_EQ(readText(folder.file("Site.bak")), before);
  std::filesystem::remove(folder.path() / "Site.bak");
  ASSERT_EQ(third.saveAs((base + L"Site.dxf").c_str(), false), Acad::eOk);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Site.bak"));

  AcDbDatabase kept;
  ASSERT_EQ(kept.saveAs((base + L"old.bak").c_str()), Acad::eOk);
  ASSERT_EQ(kept.saveAs((base + L"old.bak").c_str()), Acad::eOk);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"Site.dxf", "old.bak"}));
}

// A save is told when the file it would replace is the one the database
// read or last saved, and another program changed it since: renamed a new
// file over it or wrote it in place, whichever name leads to it. Such a
// save is refused until the user agrees to replace the file as it is.
TEST(DrawingFileChanges, TheFileReadOrSavedLastIsSeenChangedOnDisk) {
  TempFolder folder("dxffile");
  const std::wstring base = korvelFromUtf8(folder.path().string()) + L"/";
  const std::wstring plan = base + L"plan.dxf";
  AcDbDatabase ours;
  ASSERT_EQ(ours.saveAs(plan.c_str(), false), Acad::eOk);
  EXPECT_FALSE(ours.fileChangedOnDisk(plan.c_str()));

  AcDbDatabase theirs(false, true);
  ASSERT_EQ(theirs.readDwgFile(plan.c_str()), Acad::eOk);
  ASSERT_EQ(theirs.saveAs(plan.c_str(), false), Acad::eOk);
  std::filesystem::create_symlink("plan.dxf", folder.path() / "link.dxf");
  std::filesystem::create_directories(folder.path() / "sub");
  for (const wchar_t* name : {L"plan.dxf", L"plan.dwg", L"sub/../plan.dxf", L"link.dxf"})
    EXPECT_TRUE(ours.fileChangedOnDisk((base + name).c_str())) << korvelToUtf8(name);
  EXPECT_FALSE(ours.fileChangedOnDisk((base + L"other.dxf").c_str()));
  EXPECT_FALSE(theirs.fileChangedOnDisk(plan.c_str()));

  // The save itself refuses to replace their file; once the user agreed to
  // replace it as it was when asked, it saves, unless it changed once more.
  const std::string theirFile = readText(folder.file("plan.dxf"));
  EXPECT_EQ(ours.saveAs(plan.c_str(), false), Acad::eFileChangedOnDisk);
  EXPECT_EQ(readText(folder.file("plan.dxf")), theirFile);
  ours.acceptFileOnDisk(*ours.fileChangedOnDisk(plan.c_str()));
  ASSERT_EQ(theirs.saveAs(plan.c_str(), false), Acad::eOk);
  EXPECT_EQ(ours.saveAs(plan.c_str(), false), Acad::eFileChangedOnDisk);
  ours.acceptFileOnDisk(*ours.fileChangedOnDisk(plan.c_str()));
  ASSERT_EQ(ours.saveAs(plan.c_str(), false), Acad::eOk);
  EXPECT_FALSE(ours.fileChangedOnDisk(plan.c_str()));
  EXPECT_TRUE(theirs.fileChangedOnDisk(plan.c_str()));
  std::ofstream(folder.file("plan.dxf"), std::ios::app) << "999\nwritten in place\n";
  EXPECT_TRUE(ours.fileChangedOnDisk(plan.c_str()));
  std::filesystem::remove(folder.path() / "plan.dxf");
  EXPECT_FALSE(ours.fileChangedOnDisk(plan.c_str()));
}

}  // namespace
