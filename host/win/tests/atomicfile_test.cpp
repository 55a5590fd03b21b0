// Atomic saves keep what the user set on the file they replace: its
// permissions, the symbolic links that lead to it, its other names (hard
// links), a refusal when it is read-only; a name that is a folder's is
// refused, and what a killed save left behind goes at the next save.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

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
    EXPECT_FALSE(fs::exists(korvelAtomicTempPath(file)));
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
  EXPECT_FALSE(fs::exists(korvelAtomicTempPath(folder.file("远"))));
  EXPECT_FALSE(fs::exists(korvelAtomicTempPath(target)));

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

TEST(AtomicFile, TheNextSaveRemovesWhatAKilledSaveLeft) {
  TempFolder folder;
  const std::string file = folder.file("图.txt");
  writeText(file, "old");
  writeText(korvelAtomicTempPath(file), "half of a");
  EXPECT_EQ(korvelWriteFileAtomically(file, "new"), "");
  EXPECT_EQ(readText(file), "new");
  EXPECT_FALSE(fs::exists(korvelAtomicTempPath(file)));
}

// A file of several names stays one file: every name sees the new content,
// and nothing is left beside it.
TEST(AtomicFile, AHardLinkedFileStaysOneFile) {
  TempFolder folder;
  const std::string file = folder.file("甲.txt");
  writeText(file, "old content, longer than the new");
  fs::create_hard_link(file, folder.path() / "乙.txt");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  EXPECT_EQ(korvelWriteFileAtomically(file, "new"), "");
  EXPECT_EQ(readText(file), "new");
  EXPECT_EQ(readText(folder.file("乙.txt")), "new");
  EXPECT_TRUE(fs::equivalent(file, folder.path() / "乙.txt"));
  EXPECT_EQ(fs::hard_link_count(file), 2u);
  EXPECT_EQ(modeOf(file), 0640u);
  EXPECT_FALSE(fs::exists(korvelAtomicTempPath(file)));
}

}  // namespace
