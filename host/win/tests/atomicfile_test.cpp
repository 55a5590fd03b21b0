// Atomic saves keep what the user set on the file they replace: its
// permissions, the symbolic links that lead to it, a refusal when it is
// read-only; a name that is a folder's is refused, as is one whose folder
// cannot be made. Each save has a temporary file of its own: saves of one
// file at once all succeed, the last one's content staying; what a killed
// save left behind goes at a later save in the folder, never while a save
// runs there; a hard-linked name gets a file of its own, the other names
// keeping theirs whole.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/atomic_leftovers.h"
#include "testing/temp_folder.h"
#include "win/atomicfile.h"

namespace {

namespace fs = std::filesystem;

mode_t modeOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

TEST(AtomicFile, KeepsThePermissionsOfTheFileItReplaces) {
  for (const mode_t mode : {0600, 0640, 0755}) {
    TempFolder folder;
    const std::string file = folder.file("设置.txt");
    writeText(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    EXPECT_EQ(korvelWriteFileAtomically(file, "new"), "") << std::oct << mode;
    EXPECT_EQ(readText(file), "new");
    EXPECT_EQ(modeOf(file), mode) << std::oct << mode;
  }
}

TEST(AtomicFile, KeepsTheOwnerAndGroupOfTheFileItReplaces) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file to another owner";
  TempFolder folder;
  const std::string file = folder.file("共享.txt");
  writeText(file, "old");
  ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
  EXPECT_EQ(korvelWriteFileAtomically(file, "new"), "");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);
}

TEST(AtomicFile, RefusesAReadOnlyFileAndLeavesItAsItWas) {
  for (const mode_t mode : {0444, 0400}) {
    TempFolder folder;
    const std::string file = folder.file("只读.txt");
    writeText(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    errno = 0;
    EXPECT_NE(korvelWriteFileAtomically(file, "new"), "");
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(readText(file), "old");
    EXPECT_EQ(modeOf(file), mode);
    EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
  }
}

TEST(AtomicFile, WritesThroughSymbolicLinksWhichStayLinks) {
  TempFolder folder;
  fs::create_directories(folder.path() / "真" / "子");
  const std::string target = folder.file("真/子/目标.txt");
  writeText(target, "old");
  // A chain: an absolute link to a relative one, which leads to the file.
  fs::create_symlink("子/目标.txt", folder.path() / "真" / "近");
  fs::create_symlink(folder.path() / "真" / "近", folder.path() / "远");
  EXPECT_EQ(korvelWriteFileAtomically(folder.file("远"), "new"), "");
  EXPECT_EQ(readText(target), "new");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "远"));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "真" / "近"));
  EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
  EXPECT_TRUE(temporaryFilesIn(folder.path() / "真" / "子").empty());

  // A link to a file not there yet makes the file.
  fs::create_symlink("以后.txt", folder.path() / "悬空");
  EXPECT_EQ(korvelWriteFileAtomically(folder.file("悬空"), "made"), "");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "悬空"));
  EXPECT_EQ(readText(folder.file("以后.txt")), "made");

  // Links that lead round in a circle name no file.
  fs::create_symlink("圈二", folder.path() / "圈一");
  fs::create_symlink("圈一", folder.path() / "圈二");
  errno = 0;
  EXPECT_NE(korvelWriteFileAtomically(folder.file("圈一"), "x"), "");
  EXPECT_EQ(errno, ELOOP);
  EXPECT_TRUE(fs::is_symlink(folder.path() / "圈一"));
}

TEST(AtomicFile, RefusesANameThatNamesAFolder) {
  TempFolder folder;
  fs::create_directories(folder.path() / "已有");
  for (const std::string name : {"方案/", "已有/", "已有"}) {
    errno = 0;
    EXPECT_NE(korvelWriteFileAtomically(folder.file(name), "x"), "") << name;
    EXPECT_EQ(errno, EISDIR) << name;
  }
  EXPECT_FALSE(fs::exists(folder.path() / "方案"));
  EXPECT_TRUE(fs::is_empty(folder.path() / "已有"));
}

// Missing parent folders are made; a file standing where one of them goes
// refuses the save with the folder named, and nothing is written.
TEST(AtomicFile, MakesMissingFoldersOrSaysWhichCannotBeMade) {
  TempFolder folder;
  EXPECT_EQ(korvelWriteFileAtomically(folder.file("甲/乙/图.dxf"), "x"), "");
  EXPECT_TRUE(fs::is_regular_file(folder.path() / "甲" / "乙" / "图.dxf"));

  ASSERT_EQ(korvelWriteFileAtomically(folder.file("文件"), "x"), "");
  errno = 0;
  const std::string why = korvelWriteFileAtomically(folder.file("文件/乙/图.dxf"), "x");
  EXPECT_EQ(why.rfind("cannot create " + folder.file("文件/乙") + ": ", 0), 0u) << why;
  EXPECT_NE(errno, 0);
  EXPECT_TRUE(fs::is_regular_file(folder.path() / "文件"));
}

// Leftovers of killed saves, a writer's journal beside one included, go at
// the next save in the folder, whatever file it saves. A temporary file as
// earlier versions named it ("NAME.korvel-tmp") may hold the only whole copy
// of a drawing whose in-place save was killed, and is left alone.
TEST(AtomicFile, TheNextSaveInTheFolderRemovesWhatKilledSavesLeft) {
  TempFolder folder;
  const std::string file = folder.file("图.txt");
  writeText(file, "old");
  writeText(folder.file(".korvel-save-Qx7Lm2Va"), "half of a");
  writeText(folder.file(".korvel-save-Qx7Lm2Va-journal"), "journal");
  writeText(folder.file("旧.txt.korvel-tmp"), "whole");
  EXPECT_EQ(korvelWriteFileAtomically(folder.file("另一个.txt"), "other"), "");
  EXPECT_EQ(readText(file), "old");
  EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
  EXPECT_EQ(readText(folder.file("旧.txt.korvel-tmp")), "whole");
}

// A save that starts while another runs in the same folder (here, inside
// the first one's writer, as a second process would) neither takes the
// first one's temporary file nor removes leftovers: both saves succeed, and
// the file holds the content of the one that finished last. A leftover is
// removed once a save finds the folder quiet.
TEST(AtomicFile, SavesOfOneFileAtOnceEachSucceedAndTheLastStays) {
  TempFolder folder;
  const std::string file = folder.file("同一.txt");
  writeText(file, "old");
  std::string inner = "not run";
  const std::string outer = korvelSaveAtomically(file, [&](const std::string& temp) -> std::string {
    writeText(temp, "outer, half");
    writeText(folder.file(".korvel-save-Qx7Lm2Va"), "left by a killed save");
    inner = korvelWriteFileAtomically(file, "inner");
    EXPECT_EQ(readText(file), "inner");
    EXPECT_EQ(readText(temp), "outer, half");
    EXPECT_EQ(temporaryFilesIn(folder.path()).size(), 2u);
    writeText(temp, "outer");
    return {};
  });
  EXPECT_EQ(outer, "");
  EXPECT_EQ(inner, "");
  EXPECT_EQ(readText(file), "outer");
  EXPECT_EQ(temporaryFilesIn(folder.path()), std::vector<std::string>{".korvel-save-Qx7Lm2Va"});
  EXPECT_EQ(korvelWriteFileAtomically(file, "quiet"), "");
  EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
}

// The temporary file's name does not grow with the file's: a name of the
// longest length the system allows saves.
TEST(AtomicFile, ANameAsLongAsTheSystemAllowsSaves) {
  TempFolder folder;
  for (const std::size_t bytes : {245u, 250u, 255u}) {
    const std::string name = std::string(bytes - 4, 'a') + ".dxf";
    EXPECT_EQ(korvelWriteFileAtomically(folder.file(name), "drawing"), "") << bytes;
    EXPECT_EQ(readText(folder.file(name)), "drawing") << bytes;
  }
  EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
}

// A hard-linked name saved gets a file of its own, with the old file's
// permissions; the other names keep the old content, whole at every moment
// of the save.
TEST(AtomicFile, AHardLinkedNameGetsAFileOfItsOwn) {
  TempFolder folder;
  const std::string file = folder.file("甲.txt");
  writeText(file, "old content, longer than the new");
  fs::create_hard_link(file, folder.path() / "乙.txt");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  EXPECT_EQ(korvelWriteFileAtomically(file, "new"), "");
  EXPECT_EQ(readText(file), "new");
  EXPECT_EQ(readText(folder.file("乙.txt")), "old content, longer than the new");
  EXPECT_EQ(fs::hard_link_count(file), 1u);
  EXPECT_EQ(modeOf(file), 0640u);
  EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
}

}  // namespace
