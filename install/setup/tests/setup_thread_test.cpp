#include <gtest/gtest.h>
#include <sys/stat.h>

#include "medium_fixture.h"
#include "product.h"
#include "win/files.h"

namespace {

using machines::gbk;

// The lines of a typical install of the fixture medium into inst/, by the
// install's rules: folders in list order, entries in name order without
// case, each folder's "Made Dir" first and a sub-folder's lines where it
// stands; then root files, controls, keys, shortcuts and the log.
class SetupThreadTest : public MediumTest {
 protected:
  std::string made(const std::string& p) const { return "Made Dir: " + p + "\n"; }
  std::string copied(const std::string& p) const { return "File Copy: " + p + "\n"; }

  std::string mainFolderLines() const {
    const std::string d = worker.m_destinationFolder;
    return made(d + "Support") + made(d + "Support\\2010") + made(d + "Support\\2010\\Menu") +
           copied(d + "Support\\2010\\Menu\\acad") + copied(d + "Support\\a.txt") + made(d + "Controls") +
           copied(d + "Controls\\RegOk.ocx") + made(d + "Database") + copied(d + "Database\\" + gbk(L"平面.db")) +
           made(d + gbk(L"导出文件")) + made(d + gbk(L"模板")) + copied(d + gbk(L"模板\\t.docx")) +
           made(d + gbk(L"线型库")) + copied(d + gbk(L"线型库\\x.lin")) + made(d + gbk(L"示例")) +
           copied(d + gbk(L"示例\\s.dxf")) + made(d + gbk(L"图框")) + made(d + gbk(L"填充图案")) +
           copied(d + gbk(L"填充图案\\p.pat")) + made(d + gbk(L"应用图库")) + copied(d + gbk(L"应用图库\\y.dxf"));
  }

  std::string setupLines() const {
    const std::string d = worker.m_destinationFolder;
    const std::string group = folder.file("Programs") + "\\" + gbk(L"园林景观设计软件 KORVEL V6.0");
    return copied(d + "KORVEL-64.exe") + copied(d + "KORVELV6.0.ico") + copied(d + "readme.txt") +
           "Reg Ctrl: " + d + "Controls\\RegOk.ocx\n" + "RegDB Key: 2," + kProductKey + "\n" + "RegDB Key: 2," +
           kUninstallKey + "\n" + made(group) + copied(folder.file("Desktop") + "\\" + gbk(L"园林景观设计软件.LNK")) +
           copied(group + "\\" + gbk(L"园林景观设计软件.LNK")) + copied(d + "KORVELfor2010.LNK") +
           copied(group + "\\" + gbk(L"Brenmoor网站.LNK")) + copied(group + "\\" + gbk(L"批量导入图库.LNK")) +
           copied(group + "\\" + gbk(L"KORVEL V6.0 卸载程序.LNK")) + copied(group) + copied(d + "Uninstall.log");
  }

  std::string libraryLines() const {
    const std::string d = worker.m_destinationFolder;
    return made(d + gbk(L"图库")) + copied(d + gbk(L"图库\\b.dxf")) + made(d + gbk(L"图库\\乔木")) +
           copied(d + gbk(L"图库\\乔木\\TREE01.sld"));
  }
};

TEST_F(SetupThreadTest, ATypicalInstallLogsEverythingInItsOrderAndHidesTheLog) {
  install(0);
  const std::string expected = mainFolderLines() + setupLines() + libraryLines() + copied(dest("Uninstall.log"));
  EXPECT_EQ(logFile(), expected);
  EXPECT_EQ(GetFileAttributesW(korvelFromUtf8(installed("Uninstall.log").string()).c_str()), FILE_ATTRIBUTE_HIDDEN);
  // The text in the file is GBK with CR LF line ends.
  EXPECT_NE(readText(installed("Uninstall.log").string()).find(gbk(L"模板\\t.docx") + "\r\n"), std::string::npos);

  EXPECT_FALSE(fs::exists(installed("setup.exe")));
  EXPECT_FALSE(fs::exists(installed("SETUP-64.EXE")));
  EXPECT_EQ(readText(installed("图库/乔木/TREE01.sld").string()), "图库/乔木/TREE01.sld");
  EXPECT_FALSE(fs::exists(installed("DEMO")));
  EXPECT_EQ(GetFileAttributesW(korvelFromUtf8(installed("KORVELV6.0.ico").string()).c_str()), FILE_ATTRIBUTE_HIDDEN);

  // One progress message per entry of the folders, sub-folders after their contents.
  EXPECT_EQ(page.count(WM_SETUP_PROGRESS), 11 + 3);
  EXPECT_EQ(page.events[0].path, dest("Support\\2010\\Menu\\acad"));
  EXPECT_EQ(page.events[1].path, dest("Support\\2010\\Menu"));
  EXPECT_EQ(page.count(WM_SETUP_FINISHING), 1);
  ASSERT_FALSE(page.events.empty());
  EXPECT_EQ(page.events.back().message, WM_SETUP_DONE);
  EXPECT_EQ(page.count(WM_SETUP_COPY_FAILED), 0);
}

TEST_F(SetupThreadTest, ACompactInstallWritesTheSameLogTwiceAndNoLibrary) {
  install(1);
  EXPECT_EQ(logFile(), mainFolderLines() + setupLines() + copied(dest("Uninstall.log")));
  EXPECT_FALSE(fs::exists(installed("图库")));
}

TEST_F(SetupThreadTest, ReadOnlySourceFilesArriveWritable) {
  fs::permissions(folder.path() / "medium" / "Support" / "a.txt", fs::perms::owner_read);
  install(1);
  EXPECT_EQ(GetFileAttributesW(korvelFromUtf8(installed("Support/a.txt").string()).c_str()), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(SetupThreadTest, InstallingAgainReplacesFilesAndTheLog) {
  install(1);
  const std::string first = logFile();
  writeText(installed("Support/a.txt").string(), "changed");
  CSetupThread again;
  again.m_sourceFolder = worker.m_sourceFolder;
  again.m_destinationFolder = worker.m_destinationFolder;
  again.m_nInstallType = 1;
  again.m_pMainWnd = &page;
  ASSERT_TRUE(again.CreateThread());
  JoinWhilePumping(again);
  EXPECT_EQ(logFile(), first);
  EXPECT_EQ(readText(installed("Support/a.txt").string()), "Support/a.txt");
}

TEST_F(SetupThreadTest, TheUsersFilesInTheWayAreKeptBesideAndOnlyTheInstallsOwnAreLogged) {
  // The user's files in the folder before the install; readme.txt.bak is taken already.
  for (const char* file : {"readme.txt", "readme.txt.bak", "Database/平面.db", "Support/mine.lsp"})
    folder.write(std::string("inst/") + file, std::string("the user's ") + file);
  install(1);
  EXPECT_EQ(readText(installed("readme.txt").string()), "readme.txt");
  EXPECT_EQ(readText(installed("readme.txt.bak2").string()), "the user's readme.txt");
  EXPECT_EQ(readText(installed("readme.txt.bak").string()), "the user's readme.txt.bak");
  EXPECT_EQ(readText(installed("Database/平面.db.bak").string()), "the user's Database/平面.db");
  EXPECT_EQ(readText(installed("Database/平面.db").string()), "Database/平面.db");
  // Each kept copy stands before the line of the file that took its place; nothing else of the user's is named.
  const std::string log = logFile();
  EXPECT_NE(log.find("Kept Copy: " + dest("readme.txt.bak2") + "\n" + copied(dest("readme.txt"))), std::string::npos);
  EXPECT_NE(log.find("Kept Copy: " + dest("Database\\平面.db.bak") + "\n" + copied(dest("Database\\平面.db"))),
            std::string::npos);
  EXPECT_EQ(log.find("mine.lsp"), std::string::npos);
  EXPECT_EQ(log.find(dest("readme.txt.bak") + "\n"), std::string::npos);
  // The page learns of each.
  ASSERT_EQ(page.count(WM_SETUP_KEPT_COPY), 2);
  EXPECT_EQ(page.events.back().message, WM_SETUP_DONE);
}

// A file of the user's is kept under its own name, however the install's list spells the file that takes its place:
// in a folder of the user's spelling too, and in a library folder.
TEST_F(SetupThreadTest, TheUsersFilesAreKeptUnderTheirOwnNames) {
  for (const char* file : {"README.TXT", "support/A.TXT", "图库/b.dxf"})
    folder.write(std::string("inst/") + file, std::string("the user's ") + file);
  install(0);
  struct Kept {
    const char* copy;      // on disk
    const char* logged;    // as the log names it
    const char* installs;  // the install's file, on disk
    const char* content;   // the install's file's content
  };
  const Kept cases[] = {{"README.TXT.bak", "README.TXT.bak", "readme.txt", "readme.txt"},
                        {"support/A.TXT.bak", "Support\\A.TXT.bak", "support/a.txt", "Support/a.txt"},
                        {"图库/b.dxf.bak", "图库\\b.dxf.bak", "图库/b.dxf", "图库/b.dxf"}};
  const std::string log = logFile();
  for (const Kept& k : cases) {
    const std::string users = std::string(k.copy).substr(0, std::string(k.copy).size() - 4);
    EXPECT_EQ(readText(installed(k.copy).string()), "the user's " + users) << k.copy;
    EXPECT_EQ(readText(installed(k.installs).string()), k.content) << k.installs;
    EXPECT_NE(log.find("Kept Copy: " + dest(k.logged) + "\n"), std::string::npos) << k.logged;
  }
  EXPECT_FALSE(fs::exists(installed("README.TXT")));
  EXPECT_EQ(page.count(WM_SETUP_KEPT_COPY), 3);
}

// When the install's file cannot be copied (the medium holds a pipe in its place), the user's file it was to take
// the place of is given its own name back: no kept copy is left, logged or named, and the file is logged as not
// copied.
TEST_F(SetupThreadTest, TheUsersFileIsRenamedBackWhenTheInstallsCannotBeCopied) {
  fs::remove(folder.path() / "medium" / "readme.txt");
  ASSERT_EQ(::mkfifo((folder.path() / "medium" / "readme.txt").c_str(), 0600), 0);
  folder.write("inst/README.TXT", "the user's README.TXT");
  install(1);
  EXPECT_EQ(readText(installed("README.TXT").string()), "the user's README.TXT");
  EXPECT_FALSE(fs::exists(installed("README.TXT.bak")));
  const std::string log = logFile();
  EXPECT_EQ(log.find("Kept Copy: "), std::string::npos) << log;
  EXPECT_NE(log.find("Copy Failed: " + dest("readme.txt") + "\n"), std::string::npos) << log;
  EXPECT_EQ(page.count(WM_SETUP_KEPT_COPY), 0);
  EXPECT_EQ(page.count(WM_SETUP_COPY_FAILED), 1);
}

TEST_F(SetupThreadTest, InstallingAgainReplacesTheEarlierInstallsFilesAndStillLogsItsKeptCopies) {
  folder.write("inst/readme.txt", "mine");
  install(1);
  CSetupThread again;
  again.m_sourceFolder = worker.m_sourceFolder;
  // The same folder, spelt with the other separator.
  again.m_destinationFolder = folder.file("inst") + "\\";
  again.m_nInstallType = 1;
  again.m_pMainWnd = &page;
  ASSERT_TRUE(again.CreateThread());
  JoinWhilePumping(again);
  EXPECT_FALSE(fs::exists(installed("readme.txt.bak2")));
  EXPECT_EQ(readText(installed("readme.txt.bak").string()), "mine");
  const std::string log = logFile();
  EXPECT_NE(log.find("Kept Copy: " + dest("readme.txt.bak") + "\n" + copied(again.m_destinationFolder + "readme.txt")),
            std::string::npos)
      << log;
  EXPECT_EQ(page.count(WM_SETUP_KEPT_COPY), 1);
}

TEST_F(SetupThreadTest, AMissingLibraryFolderAbortedIsListedAndTheNextOneIsStillCopied) {
  fs::remove_all(folder.path() / "medium" / "DEMO");
  input.push(L"@msgbox abort");
  install(2);
  EXPECT_TRUE(input.empty());
  EXPECT_EQ(readText(installed("图库/乔木/TREE01.sld").string()), "图库/乔木/TREE01.sld");
  EXPECT_TRUE(logFile().ends_with(copied(dest("Uninstall.log")) + "Copy Failed: " + dest("DEMO") + "\n" +
                                  libraryLines() + copied(dest("Uninstall.log"))));
  ASSERT_EQ(page.count(WM_SETUP_COPY_FAILED), 1);
  const auto failed = std::find_if(page.events.begin(), page.events.end(),
                                   [](const auto& e) { return e.message == WM_SETUP_COPY_FAILED; });
  EXPECT_EQ(failed->path, dest("DEMO"));
  EXPECT_EQ(page.events.back().message, WM_SETUP_DONE);
}

TEST_F(SetupThreadTest, AMissingMainFolderIgnoredIsMadeEmptyAndTheInstallCompletes) {
  fs::remove_all(folder.path() / "medium" / "模板");
  input.push(L"@msgbox ignore");
  install(1);
  EXPECT_TRUE(input.empty());
  EXPECT_TRUE(fs::is_directory(installed("模板")));
  EXPECT_NE(logFile().find(made(dest("模板")) + made(dest("线型库"))), std::string::npos);
  EXPECT_EQ(page.events.back().message, WM_SETUP_DONE);
  EXPECT_NE(output.text().find(L"找不到安装文件的路径"), std::wstring::npos);
}

TEST_F(SetupThreadTest, AnAbortedInstallLeavesALogOfWhatItCopiedAndTheInstallFolder) {
  fs::remove_all(folder.path() / "medium" / "模板");
  input.push(L"@msgbox abort");
  install(0);
  EXPECT_EQ(page.events.back().message, WM_SETUP_FAILED);
  EXPECT_EQ(page.count(WM_SETUP_FINISHING), 0);
  EXPECT_TRUE(fs::is_regular_file(installed("Support/a.txt")));
  EXPECT_FALSE(fs::exists(installed("readme.txt")));
  // Up to the folder that failed, then the product key the uninstaller finds the folder by.
  const std::string d = worker.m_destinationFolder;
  const std::string copiedSoFar = mainFolderLines().substr(0, mainFolderLines().find(made(d + gbk(L"模板"))));
  EXPECT_EQ(logFile(), copiedSoFar + "RegDB Key: 2," + kProductKey + "\n" + copied(dest("Uninstall.log")));
  std::string path;
  EXPECT_TRUE(RegReadMachineString(kProductKey, "installPath", path));
  EXPECT_EQ(path, d);
}

TEST_F(SetupThreadTest, AFileThatCannotBeCopiedIsReportedAndLoggedAsSuch) {
  // A folder stands where the file should go.
  fs::create_directories(installed("Support/a.txt"));
  install(1);
  ASSERT_EQ(page.count(WM_SETUP_COPY_FAILED), 1);
  const auto failed = std::find_if(page.events.begin(), page.events.end(),
                                   [](const auto& e) { return e.message == WM_SETUP_COPY_FAILED; });
  EXPECT_EQ(failed->path, dest("Support\\a.txt"));
  const std::string log = logFile();
  EXPECT_NE(log.find("Copy Failed: " + dest("Support\\a.txt") + "\n"), std::string::npos);
  EXPECT_EQ(log.find(copied(dest("Support\\a.txt"))), std::string::npos);
  EXPECT_EQ(page.events.back().message, WM_SETUP_DONE);
}

TEST_F(SetupThreadTest, AStopDuringTheLibraryEndsItsCopyButTheInstallCompletes) {
  page.onProgress = [this](const std::string& path) {
    if (path.starts_with(dest("图库\\"))) worker.RequestStop();
  };
  install(2);
  const std::string log = logFile();
  // DEMO was copied whole, then 图库 stopped after its first entry.
  EXPECT_NE(log.find(copied(dest("DEMO\\d.dxf"))), std::string::npos);
  EXPECT_NE(log.find(copied(dest("图库\\b.dxf"))), std::string::npos);
  EXPECT_FALSE(fs::exists(installed("图库/乔木")));
  EXPECT_TRUE(log.ends_with(copied(dest("Uninstall.log")) + made(dest("DEMO")) + copied(dest("DEMO\\d.dxf")) +
                            made(dest("图库")) + copied(dest("图库\\b.dxf")) + copied(dest("Uninstall.log"))));
  EXPECT_EQ(page.count(WM_SETUP_FINISHING), 1);
  EXPECT_EQ(page.events.back().message, WM_SETUP_DONE);
}

TEST_F(SetupThreadTest, AStopDuringTheMainFoldersFailsTheInstall) {
  page.onProgress = [this](const std::string&) { worker.RequestStop(); };
  install(0);
  EXPECT_EQ(page.count(WM_SETUP_PROGRESS), 1);
  EXPECT_EQ(page.events.back().message, WM_SETUP_FAILED);
  EXPECT_TRUE(fs::exists(installed("Uninstall.log")));
}

}  // namespace
