/*
 * Checks single steps of the installer by calling them directly on a worker whose thread is never
 * started: joining paths, log lines, making folders, the registry and the shortcuts. Each test
 * runs against its own temporary folder and registry, with queued answers in place of a user at
 * the message boxes. The install log serves as the main evidence, since it shows both what a step
 * did and in which order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../../common/tests/registry_machines.h"
#include "reg_helpers.h"
#include "setup_thread.h"
#include "testing/temp_folder.h"
#include "ui/input_source.h"
#include "win/shelllink.h"

namespace {

using machines::gbk;
namespace fs = std::filesystem;

class SetupStepsTest : public testing::Test {
protected:
  void SetUp() override {
    korvelSetRegistryPath(folder.file("registry"));
    // The folder is only named here, not created; tests that write into it create it first.
    worker.m_destinationFolder = folder.file("inst") + "/";
    // The previous source is kept and put back in TearDown, as the queue is a member of the
    // fixture and is gone after the test.
    previousInput = korvelSetInputSource(&input);
  }
  void TearDown() override { korvelSetInputSource(previousInput); }

  void userShellFolders() {
    const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    // The spaces around the path are deliberate: the shortcut test expects its links under the
    // path without them.
    RegWriteUserString(key, "Desktop", " " + folder.file("Desktop") + " ");
    // This folder is not created here, so making the program group has to create it as a missing
    // parent.
    RegWriteUserString(key, "Programs", folder.file("Programs"));
    fs::create_directories(folder.path() / "Desktop");
    fs::create_directories(folder.path() / "inst");
  }

  // A missing value fails the test with its key and name, but does not end it.
  static std::string machine(const std::string& key, const std::string& name) {
    std::string text;
    EXPECT_TRUE(RegReadMachineString(key, name, text)) << key << " " << name;
    return text;
  }

  TempFolder folder;
  KorvelQueuedInput input;
  KorvelInputSource* previousInput = nullptr;
  CSetupThread worker;
};

TEST_F(SetupStepsTest, AppendPathJoinsWithOneBackslash) {
  struct Case {
    const char* folder;
    const char* name;
    const char* joined;
  };
  // "C:" has two characters, so the name comes back alone, as it does for an empty folder. "C:\x/"
  // shows that a closing slash counts as a separator as well, and "D:\A\" that no second backslash
  // is added.
  for (const Case& c : {Case{"C:", "a.txt", "a.txt"}, Case{"C:\\x/", "a.txt", "C:\\x/a.txt"},
                        Case{"C:\\x", "a.txt", "C:\\x\\a.txt"}, Case{"D:\\A\\", "B", "D:\\A\\B"}, Case{"", "n", "n"}})
    EXPECT_EQ(CSetupThread::AppendPath(c.folder, c.name), c.joined) << c.folder;
}

TEST_F(SetupStepsTest, LogLinesNameTheirKindAndRoot) {
  worker.LogFileCopy("D:\\K\\a.txt");
  worker.LogMadeDir("D:\\K\\Support");
  worker.LogRegCtrl("D:\\K\\Controls\\x.ocx");
  worker.LogRegKey(HKEY_CLASSES_ROOT, "A");
  worker.LogRegKey(HKEY_CURRENT_USER, "B");
  worker.LogRegKey(HKEY_LOCAL_MACHINE, "C");
  worker.LogRegKey(HKEY_USERS, "D");
  worker.LogRegKey(HKEY_CURRENT_CONFIG, "E");
  // A registry line carries a digit for its root before the key, 0 to 4 in the order of the calls
  // above.
  EXPECT_EQ(worker.InstallLog(),
            "File Copy: D:\\K\\a.txt\nMade Dir: D:\\K\\Support\nReg Ctrl: D:\\K\\Controls\\x.ocx\n"
            "RegDB Key: 0,A\nRegDB Key: 1,B\nRegDB Key: 2,C\nRegDB Key: 3,D\nRegDB Key: 4,E\n");
}

TEST_F(SetupStepsTest, MakeFolderCreatesParentsAndLogsOnlyThePath) {
  // The path is logged as given, with its closing backslash. Its parents A and B are created
  // without lines of their own, and the second call logs the folder again although it already
  // exists.
  const std::string path = folder.file("A") + "\\B\\C\\";
  EXPECT_TRUE(worker.MakeFolder(path));
  EXPECT_TRUE(fs::is_directory(folder.path() / "A" / "B" / "C"));
  EXPECT_TRUE(worker.MakeFolder(path));
  EXPECT_EQ(worker.InstallLog(), "Made Dir: " + path + "\nMade Dir: " + path + "\n");
}

TEST_F(SetupStepsTest, MakeFolderAsksAgainUntilCancelled) {
  // A plain file stands where a parent folder is needed, so no attempt can succeed.
  folder.write("file", "x");
  // The first answer leads to another attempt, which fails too, and the second gives up. The empty
  // queue afterwards proves that the user was asked twice, while the log has one line because the
  // path is logged before the first attempt.
  input.push(L"@msgbox retry");
  input.push(L"@msgbox cancel");
  EXPECT_FALSE(worker.MakeFolder(folder.file("file") + "\\sub"));
  EXPECT_TRUE(input.empty());
  EXPECT_EQ(worker.InstallLog(), "Made Dir: " + folder.file("file") + "\\sub\n");
}

TEST_F(SetupStepsTest, WriteRegistryWritesKeysProfilesAndLogsBothKeys) {
  machines::machineA();
  // A fixed folder replaces the temporary one, so that the values below can be compared as literal
  // text.
  worker.m_destinationFolder = "D:\\KORVEL\\";
  worker.WriteRegistry();
  EXPECT_EQ(machine("SOFTWARE\\Brenmoor\\KORVEL\\V6", "installPath"), "D:\\KORVEL\\");
  EXPECT_EQ(machine("SOFTWARE\\Brenmoor\\KORVEL\\V6", "Ver"), "6.00");
  const std::string uninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KORVEL V6";
  EXPECT_EQ(machine(uninstall, "DisplayName"), gbk(L"园林景观设计软件 KORVEL V6.0"));
  EXPECT_EQ(machine(uninstall, "UninstallString"), "D:\\KORVEL\\Uninstall-64.exe");
  // Only the product key and the uninstall key are logged. The AutoCAD profile, checked next, is
  // written without a line in the log.
  EXPECT_EQ(worker.InstallLog(), "RegDB Key: 2,SOFTWARE\\Brenmoor\\KORVEL\\V6\nRegDB Key: 2," + uninstall + "\n");

  std::string text;
  EXPECT_TRUE(RegReadUserString(
      "Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804\\Profiles\\<<KORVEL V6>>\\General Configuration", "MenuFile",
      text));
  EXPECT_EQ(text, "D:\\KORVEL\\Support\\2010\\Menu\\acad");
}

TEST_F(SetupStepsTest, ShortcutsForTheReleasesFoundAndTheGroup) {
  // Machine A has AutoCAD 2010 only, so the links for 2008 and 2014 come from the keys of machine
  // C.
  machines::machineA();
  machines::machineC();
  userShellFolders();
  ASSERT_TRUE(worker.CreateShortcuts());
  const std::string inst = worker.m_destinationFolder;
  const std::string group = folder.file("Programs") + "\\" + gbk(L"园林景观设计软件 KORVEL V6.0");
  const std::string desktopLink = folder.file("Desktop") + "\\" + gbk(L"园林景观设计软件.LNK");
  // The lines follow the order of the work: the group folder, the launcher on the desktop and in
  // the group, the releases from oldest to newest in the install folder, the group's other links,
  // and last the group once more as a file copy.
  const std::string expectedLog = "Made Dir: " + group + "\n" + "File Copy: " + desktopLink + "\n" + "File Copy: " +
                                  group + "\\" + gbk(L"园林景观设计软件.LNK") + "\n" + "File Copy: " + inst +
                                  "KORVELfor2008.LNK\n" + "File Copy: " + inst + "KORVELfor2010.LNK\n" +
                                  "File Copy: " + inst + "KORVELfor2014.LNK\n" + "File Copy: " + group + "\\" +
                                  gbk(L"Brenmoor网站.LNK") + "\n" + "File Copy: " + group + "\\" +
                                  gbk(L"批量导入图库.LNK") + "\n" + "File Copy: " + group + "\\" +
                                  gbk(L"KORVEL V6.0 卸载程序.LNK") + "\n" + "File Copy: " + group + "\n";
  EXPECT_EQ(worker.InstallLog(), expectedLog);

  // One release link is read back in full, because it is the kind that sets a target outside the
  // install folder, arguments and an icon.
  const auto link = korvelLoadShellLink(korvelFromGbk(inst + "KORVELfor2010.LNK"));
  ASSERT_TRUE(link);
  EXPECT_EQ(link->target, L"C:\\Program Files\\AutoCAD 2010\\acad.exe");
  EXPECT_EQ(link->arguments, L"/p \"<<KORVEL V6>>\" /t acad.dwt");
  EXPECT_EQ(link->iconPath, korvelFromGbk(inst) + L"KORVELV6.0.ICO");
  EXPECT_EQ(link->workingDirectory, korvelFromGbk(inst));
  const auto launcher = korvelLoadShellLink(korvelFromGbk(desktopLink));
  ASSERT_TRUE(launcher);
  EXPECT_EQ(launcher->target, korvelFromGbk(inst) + L"KORVEL-64.exe");
  // The launcher link is made with empty arguments and no icon, and both must come back empty.
  EXPECT_EQ(launcher->arguments, L"");
  EXPECT_EQ(launcher->iconPath, L"");
  // A release that neither machine has gets no link.
  EXPECT_FALSE(fs::exists(fs::path(inst) / "KORVELfor2007.LNK"));

  // Installing again replaces the shortcuts and logs them again.
  CSetupThread again;
  // A new worker starts with an empty log, so an equal log means that each link was written again:
  // a link that failed would have no line.
  again.m_destinationFolder = inst;
  ASSERT_TRUE(again.CreateShortcuts());
  EXPECT_EQ(again.InstallLog(), expectedLog);
}

TEST_F(SetupStepsTest, CommonShellFoldersStandInForTheUsers) {
  const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  // The user's key has Programs but no Desktop. The common folders must then replace both, not
  // just the one that is absent, which is why UserPrograms must not exist at the end.
  RegWriteUserString(key, "Programs", folder.file("UserPrograms"));
  RegWriteMachineString(key, "Common Desktop", folder.file("Public"));
  RegWriteMachineString(key, "Common Programs", folder.file("CommonPrograms"));
  fs::create_directories(folder.path() / "Public");
  fs::create_directories(folder.path() / "inst");
  ASSERT_TRUE(worker.CreateShortcuts());
  EXPECT_TRUE(korvelLoadShellLink(korvelFromGbk(folder.file("Public") + "\\" + gbk(L"园林景观设计软件.LNK"))));
  // The group is made under the common programs folder, which did not exist before the call.
  EXPECT_TRUE(fs::is_directory(folder.path() / "CommonPrograms" / "园林景观设计软件 KORVEL V6.0"));
  EXPECT_FALSE(fs::exists(folder.path() / "UserPrograms"));
}

TEST_F(SetupStepsTest, NoShellFoldersMakeNoShortcuts) {
  // The registry is empty, so the step ends before it makes the program group, and nothing is
  // logged.
  EXPECT_FALSE(worker.CreateShortcuts());
  EXPECT_EQ(worker.InstallLog(), "");
}

}  // namespace
