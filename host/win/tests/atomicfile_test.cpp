// Atomic saves keep what the user set on the file they replace: its
// permissions, the symbolic links that lead to it, a refusal when it is
// read-only; a new file gets what the umask leaves; a name that is a
// folder's, a pipe's, a socket's or a device's is refused, as is one whose
// folder cannot be made. Each save has a temporary file of its own: saves of
// one file at once all succeed, the last one's content staying; what a
// killed save left behind goes at a later save in the folder, never while a
// save runs there, and nothing else does; a hard-linked name gets a file of
// its own, the other names keeping theirs whole.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <tuple>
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

// A pipe, a socket or a device node is never replaced by the file saved,
// nor is what a link leads to when it is one of them: the save is refused
// with a reason that names it and says what it is, before anything is made.
TEST(AtomicFile, RefusesWhatIsNotARegularFile) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.file("管道").c_str(), 0644), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = folder.file("套接字");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  // The socket's file stays when the socket is closed.
  const int bound = ::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::close(sock);
  ASSERT_EQ(bound, 0);
  fs::create_symlink("管道", folder.path() / "链接");
  // (the name saved, the file it leads to, what that is)
  std::vector<std::tuple<std::string, std::string, std::string>> rows = {
      {"管道", "管道", "a named pipe"}, {"套接字", "套接字", "a socket"}, {"链接", "管道", "a named pipe"}};
  // Only root makes device nodes: one as the system's null device.
  if (::mknod(folder.file("设备").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    rows.emplace_back("设备", "设备", "a character device");
  for (const auto& [name, file, kind] : rows) {
    struct stat before {};
    ASSERT_EQ(::stat(folder.file(file).c_str(), &before), 0);
    errno = 0;
    const std::string why = folder.file(file) + " is " + kind + ", not a regular file";
    EXPECT_EQ(korvelWriteFileAtomically(folder.file(name), "x"), why);
    EXPECT_EQ(errno, EINVAL) << name;
    struct stat after {};
    ASSERT_EQ(::stat(folder.file(file).c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << name;
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << name;
  }
  EXPECT_TRUE(fs::is_symlink(folder.path() / "链接"));
  EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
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
// the next save in the folder, whatever file it saves. Every other name is
// the user's and is left alone, however it starts: one a temporary file's
// name only begins, and a temporary file as earlier versions named it
// ("NAME.korvel-tmp"), which may hold the only whole copy of a drawing whose
// in-place save was killed.
TEST(AtomicFile, TheNextSaveInTheFolderRemovesWhatKilledSavesLeftAndNothingElse) {
  TempFolder folder;
  const std::string file = folder.file("图.txt");
  writeText(file, "old");
  writeText(folder.file(".korvel-save-Qx7Lm2Va"), "half of a");
  writeText(folder.file(".korvel-save-Qx7Lm2Va-journal"), "journal");
  const std::vector<std::string> users = {".korvel-save-my plan.dxf", ".korvel-save-", ".korvel-save-Qx7Lm2V",
                                          ".korvel-save-Qx7Lm2Va9", ".korvel-save-Qx7Lm2Va.dxf",
                                          ".korvel-save-Qx7Lm2Va-journal.bak", ".korvel-save-图纸备份ab", "旧.txt.korvel-tmp"};
  for (const std::string& name : users) writeText(folder.file(name), name);
  EXPECT_EQ(korvelWriteFileAtomically(folder.file("另一个.txt"), "other"), "");
  EXPECT_EQ(readText(file), "old");
  EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
  for (const std::string& name : users) EXPECT_EQ(readText(folder.file(name)), name);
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

// A new file gets the permissions a new file of the user's gets: all that
// the umask leaves of read and write for everyone.
TEST(AtomicFile, ANewFileGetsWhatTheUmaskLeaves) {
  TempFolder folder;
  const mode_t before = ::umask(0);
  for (const mode_t mask : {022, 002, 077, 0}) {
    ::umask(mask);
    const std::string file = folder.file("新" + std::to_string(mask) + ".txt");
    EXPECT_EQ(korvelWriteFileAtomically(file, "new"), "") << std::oct << mask;
    EXPECT_EQ(modeOf(file), 0666 & ~mask) << std::oct << mask;
  }
  ::umask(before);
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

// A save that asks for a backup keeps the file it replaces under that name,
// whole and with its permissions, an earlier backup replaced, and only once
// the new content is written; a new file has nothing to keep. A link is
// written through, its file's content kept under the name asked for. A
// backup that cannot be kept fails the save, which then replaces nothing.
TEST(AtomicFile, KeepsTheFileItReplacesAsTheBackupAskedFor) {
  TempFolder folder;
  const std::string file = folder.file("方案.dxf"), backup = folder.file("方案.bak");
  const auto save = [&](const std::string& name, const std::string& content, const std::string& kept) {
    return korvelSaveAtomically(
        name,
        [&content](const std::string& temporary) {
          writeText(temporary, content);
          return content.empty() ? std::string("nothing to write") : std::string();
        },
        kept);
  };
  EXPECT_EQ(save(file, "first", backup), "");
  EXPECT_FALSE(fs::exists(backup));
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  EXPECT_EQ(save(file, "second", backup), "");
  EXPECT_EQ(readText(backup), "first");
  EXPECT_EQ(modeOf(backup), 0640u);
  EXPECT_EQ(save(file, "third", backup), "");
  EXPECT_EQ(readText(backup), "second");
  EXPECT_EQ(readText(file), "third");
  EXPECT_NE(save(file, "", backup), "");
  EXPECT_EQ(readText(backup), "second");
  EXPECT_EQ(readText(file), "third");

  fs::create_directories(folder.path() / "真");
  writeText(folder.file("真/图.dxf"), "linked");
  fs::create_symlink("真/图.dxf", folder.path() / "链接.dxf");
  EXPECT_EQ(save(folder.file("链接.dxf"), "through", folder.file("链接.bak")), "");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "链接.dxf"));
  EXPECT_EQ(readText(folder.file("真/图.dxf")), "through");
  EXPECT_EQ(readText(folder.file("链接.bak")), "linked");

  fs::remove(backup);
  fs::create_directories(fs::path(backup) / "子");
  const std::string why = save(file, "fourth", backup);
  EXPECT_NE(why.find("cannot keep the backup " + backup), std::string::npos) << why;
  EXPECT_EQ(readText(file), "third");
  EXPECT_TRUE(fs::is_directory(fs::path(backup) / "子"));
  EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
}

}  // namespace
