/*
 * Tests the log reader on plain text and the uninstaller as a whole on an installation built in a
 * temporary folder. The fixture lays out files, registry keys and a matching log; a test writes
 * that log or one of its own, queues the user's answers, runs the application and then looks at
 * the files, the registry and the captured output. The last test opens a dialog of its own to
 * cancel in the middle of the work.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "CUninstallApp.h"
#include "CUninstallDlg.h"
#include "log_entries.h"
#include "product.h"
#include "reg_helpers.h"
#include "registry_tree.h"
#include "rx/text_codec.h"
#include "testing/temp_folder.h"
#include "ui/input_source.h"
#include "ui/output_sink.h"
#include "ui/resources.h"

namespace {

namespace fs = std::filesystem;

std::string gbk(const wchar_t* text) { return korvelToGbk(text); }

// The fourth line holds "Made Dir: " inside a path, and the last line has no line feed, so both
// edge cases of ReadLogEntry are met.
TEST(LogEntries, EntriesAreTheLinesOfTheirKindInLogOrder) {
  const std::string log =
      "File Copy: D:\\K\\a.txt\nMade Dir: D:\\K\\A\nReg Ctrl: D:\\K\\Controls\\x.ocx\nFile Copy: D:\\K\\Made Dir: "
      "b.txt\nRegDB Key: 2,SOFTWARE\\X\nFile Copy: D:\\K\\c.txt";
  EXPECT_EQ(LogEntries(log, InstallLogKind::FileCopy),
            (std::vector<std::string>{"D:\\K\\a.txt", "D:\\K\\Made Dir: b.txt", "D:\\K\\c.txt"}));
  // A prefix inside a path is no entry of its kind.
  EXPECT_EQ(LogEntries(log, InstallLogKind::MadeDir), std::vector<std::string>{"D:\\K\\A"});
  EXPECT_EQ(LogEntries(log, InstallLogKind::RegKey), std::vector<std::string>{"2,SOFTWARE\\X"});
  EXPECT_TRUE(LogEntries("Made Dir: x\n", InstallLogKind::FileCopy).empty());
}

// An installation in inst/ of the machine's folder, with its log written by
// hand as the installer writes it, and the registry the installer leaves.
class UninstallTest : public testing::Test {
 protected:
  void SetUp() override {
    // The registry lives in the temporary folder, so each test starts with its own and the keys go
    // with the folder.
    korvelSetRegistryPath(folder.file("registry"));
    previousInput = korvelSetInputSource(&input);
    // Ends with a slash while the log text adds backslashes, so the logged paths mix both
    // separators.
    install = folder.file("Brenmoor/KORVEL") + "/";
    for (const char* file : {"Support/a.txt", "Support/2010/acad", "readme.txt", "Uninstall-64.exe"})
      folder.write(std::string("Brenmoor/KORVEL/") + file, file);
    fs::create_directories(folder.path() / "Brenmoor" / "KORVEL" / "Controls");
    // A loadable control is needed here, because UnregisterServer loads the module and calls its
    // export.
    fs::copy_file(KORVEL_BINARY_DIR "/testcontrols/RegOk.ocx", at("Controls/RegOk.ocx"));
    RegWriteMachineString(kProductKey, "installPath", install);
    RegWriteMachineString(kUninstallKey, "DisplayName", "x");
    const std::string profile = "Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804\\Profiles\\<<KORVEL V6>>";
    // The General sub-key means the profile cannot be removed by a plain key deletion, only by
    // DeleteKeyTree.
    RegWriteUserString(profile + "\\General", "ACAD", install + "Support");
    RegWriteUserString(profile, "", "<<KORVEL V6>>");
    // Parents come before the folders inside them. RegOk.ocx is listed both as a copied file and
    // as a control, so the file step has to leave it for the unregistering step. The log names
    // itself as a copied file too.
    log = "Made Dir: " + install + "Support\n" + "Made Dir: " + install + "Support\\2010\n" + "File Copy: " + install +
          "Support\\2010\\acad\n" + "File Copy: " + install + "Support\\a.txt\n" + "Made Dir: " + install +
          "Controls\n" + "File Copy: " + install + "Controls\\RegOk.ocx\n" + "File Copy: " + install + "readme.txt\n" +
          "File Copy: " + install + "Uninstall-64.exe\n" + "Reg Ctrl: " + install + "Controls\\RegOk.ocx\n" +
          "RegDB Key: 2," + kProductKey + "\n" + "RegDB Key: 2," + kUninstallKey + "\n" + "File Copy: " + install +
          "Uninstall.log\n";
    // The control leaves its trace in this file, which shows whether it was unregistered and how
    // often.
    trace = folder.file("trace");
    setenv("KORVEL_CONTROL_TRACE", trace.c_str(), 1);
    AfxSetResourceHandle(korvelModuleHandle(L"uninstall.exe"));
    // The cancel test opens the dialog without CUninstallApp, so the template is added here.
    CUninstallDlg::AddTemplate(korvelModuleHandle(L"uninstall.exe"));
  }
  void TearDown() override {
    unsetenv("KORVEL_CONTROL_TRACE");
    // The input member is about to be destroyed, so the earlier source has to be put back first.
    korvelSetInputSource(previousInput);
  }

  fs::path at(const std::string& relative) const { return folder.path() / "Brenmoor" / "KORVEL" / relative; }
  void writeLog(const std::string& text) {
    std::string crlf;
    // Written with CR LF, which the log loader turns back into line feeds; the tests can build
    // their logs with "\n" alone.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    folder.write("Brenmoor/KORVEL/Uninstall.log", crlf);
  }
  static bool machineValue(const std::string& key, const std::string& name) {
    std::string text;
    return RegReadMachineString(key, name, text);
  }
  // Queues the answers in the order they will be asked for, runs the application to its end and
  // returns how many actions were rejected. Tests that expect 0 thereby check that the dialog and
  // its controls accepted each action.
  int run(std::initializer_list<std::wstring> actions) {
    for (const std::wstring& a : actions) input.push(a);
    CUninstallApp().InitInstance();
    return static_cast<int>(input.rejected().size());
  }

  TempFolder folder{"korvel-uninstall"};
  KorvelQueuedInput input;
  KorvelInputSource* previousInput = nullptr;
  // Declared before outputScope, which is built from it and, by the reverse order of destruction,
  // ends before it.
  KorvelCapturedOutput output;
  KorvelOutputScope outputScope{output};
  std::string install;
  std::string log;
  std::string trace;
};

TEST_F(UninstallTest, NoKeepsEverything) {
  writeLog(log);
  // The refusal comes at the first question, before any step of the worker, so files, log and
  // product key are all still there.
  run({L"@msgbox no"});
  EXPECT_TRUE(fs::exists(at("Support/a.txt")));
  EXPECT_TRUE(fs::exists(at("Uninstall.log")));
  EXPECT_TRUE(machineValue(kProductKey, "installPath"));
}

TEST_F(UninstallTest, TheLogIsReplayedAndNothingOfTheProductIsLeft) {
  writeLog(log);
  // A file of the user's own stays, and so does the folder that holds it.
  folder.write("Brenmoor/KORVEL/Support/2010/mine.dxf", "mine");
  // Answers the question, shows control 1003 so that its text reaches the output, then clicks the
  // button that ends the dialog.
  EXPECT_EQ(run({L"@msgbox yes", L"@show 1003", L"@click 1"}), 0);
  EXPECT_FALSE(fs::exists(at("Support/a.txt")));
  EXPECT_FALSE(fs::exists(at("Support/2010/acad")));
  EXPECT_FALSE(fs::exists(at("Controls")));
  EXPECT_FALSE(fs::exists(at("readme.txt")));
  EXPECT_FALSE(fs::exists(at("Uninstall.log")));
  // The folder with this file is not empty, so RemoveDirectoryW fails on it and in turn on the
  // folders above it.
  EXPECT_TRUE(fs::exists(at("Support/2010/mine.dxf")));
  // One line proves that the control's file was still there when its turn came, although the log
  // lists it among the copied files, and that it was unregistered once.
  EXPECT_EQ(readText(trace), "unregister\n");
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, korvelFromGbk(kProductKey)));
  // The maker's key held nothing but the product here, so DeleteEmptyKeys climbs up to it and
  // deletes it as well.
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Brenmoor"));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, korvelFromGbk(kUninstallKey)));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER,
                         L"Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804\\Profiles\\<<KORVEL V6>>"));
  EXPECT_NE(output.text().find(L"  1003: 卸载完成!"), std::wstring::npos);
}

TEST_F(UninstallTest, AnEmptyInstallFolderGoesWithTheMakersFolder) {
  writeLog(log);
  run({L"@msgbox yes", L"@click 1"});
  // The fixture's log names every file in the install folder, so it ends up empty and
  // RemoveInstallFolder goes on to the folder above.
  EXPECT_FALSE(fs::exists(folder.path() / "Brenmoor"));
}

TEST_F(UninstallTest, FoldersGoDeepestFirst) {
  fs::create_directories(at("A/B/C"));
  // Listed parent first, as the installer writes them. Taken in that order, A and A\B would still
  // hold a folder and stay; taken backwards, C, B and A each are empty when their turn comes.
  writeLog("Made Dir: " + install + "A\nMade Dir: " + install + "A\\B\nMade Dir: " + install + "A\\B\\C\n");
  run({L"@msgbox yes"});
  EXPECT_FALSE(fs::exists(at("A")));
}

TEST_F(UninstallTest, EntriesOutsideTheInstallationAreRefusedAndReported) {
  const fs::path outside = folder.write("elsewhere/keep.txt", "keep");
  fs::create_directories(folder.path() / "elsewhere" / "folder");
  // A link inside the install folder whose target is outside: the path through it looks inside
  // until its parent is resolved.
  fs::create_symlink(folder.path() / "elsewhere", at("link"));
  RegWriteUserString("Software\\Other", "v", "x");
  // Each way out is tried: a plain outside path, "..", the link, a folder, a control, a key under
  // another root, the maker's key in place of the product's, and an entry without a comma. The
  // last line is a proper entry and has to be carried out in spite of the refusals.
  writeLog("File Copy: " + outside.string() + "\n" + "File Copy: " + install + "..\\..\\elsewhere\\keep.txt\n" +
           "File Copy: " + install + "link\\keep.txt\n" + "Made Dir: " + folder.file("elsewhere/folder") + "\n" +
           "Reg Ctrl: " + install + "..\\..\\elsewhere\\keep.txt\n" + "RegDB Key: 1,Software\\Other\n" +
           "RegDB Key: 2,SOFTWARE\\Brenmoor\nRegDB Key: no comma\n" + "File Copy: " + install + "readme.txt\n");
  // The second message box lists the refused entries and needs an answer of its own before the
  // dialog can be finished.
  EXPECT_EQ(run({L"@msgbox yes", L"@msgbox ok", L"@click 1"}), 0);
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::exists(folder.path() / "elsewhere" / "folder"));
  EXPECT_FALSE(fs::exists(at("readme.txt")));
  std::string kept;
  EXPECT_TRUE(RegReadUserString("Software\\Other", "v", kept));
  const std::wstring text = output.text();
  // The plain outside path is the first refusal, because the file step runs first and takes its
  // entries in log order.
  EXPECT_NE(text.find(L"卸载记录中的以下条目不属于本软件的安装, 未被删除:\n" + korvelFromUtf8(outside.string())),
            std::wstring::npos)
      << text;
  // The three keys close the list together, as the key step is the last one that reports refusals.
  EXPECT_NE(text.find(L"\n1,Software\\Other\n2,SOFTWARE\\Brenmoor\nno comma"), std::wstring::npos) << text;
}

// The sibling's path begins with the whole text of the install folder's path. Only the separator
// check in InstallScope::inside tells the two apart.
TEST_F(UninstallTest, ASiblingFolderWhoseNameBeginsWithTheInstallFoldersIsOutside) {
  const std::string sibling = folder.file("Brenmoor/KORVEL2");
  const fs::path kept = folder.write("Brenmoor/KORVEL2/keep.txt", "keep");
  fs::create_directories(folder.path() / "Brenmoor" / "KORVEL2" / "empty");
  writeLog(log + "File Copy: " + sibling + "\\keep.txt\n" + "Made Dir: " + sibling + "\\empty\n");
  EXPECT_EQ(run({L"@msgbox yes", L"@msgbox ok", L"@click 1"}), 0);
  EXPECT_TRUE(fs::exists(kept));
  EXPECT_TRUE(fs::exists(folder.path() / "Brenmoor" / "KORVEL2" / "empty"));
  EXPECT_FALSE(fs::exists(at("readme.txt")));
  // The two refusals stand side by side although they come from different steps, so nothing was
  // refused between them.
  EXPECT_NE(output.text().find(korvelFromUtf8(sibling) + L"\\keep.txt\n" + korvelFromUtf8(sibling) + L"\\empty"),
            std::wstring::npos)
      << output.text();
}

TEST_F(UninstallTest, TheUsersFilesKeptBesideTheInstallsAreRenamedBack) {
  folder.write("Brenmoor/KORVEL/readme.txt.bak", "the user's readme");
  folder.write("Brenmoor/KORVEL/Support/a.txt.bak2", "the user's a.txt");
  const fs::path outside = folder.write("elsewhere/keep.txt.bak", "keep");
  // One kept copy is logged before the files and one after them; the position makes no difference,
  // since RestoreKeptCopies runs as a step of its own after the deletions.
  writeLog("Kept Copy: " + install + "readme.txt.bak\n" + log + "Kept Copy: " + install + "Support\\a.txt.bak2\n" +
           "Kept Copy: " + outside.string() + "\n");
  EXPECT_EQ(run({L"@msgbox yes", L"@msgbox ok", L"@click 1"}), 0);
  // The install's readme.txt had the name until the file step deleted it; now the name belongs to
  // the user's text again. The ending ".bak2" is taken off in the same way as ".bak".
  EXPECT_EQ(readText(at("readme.txt").string()), "the user's readme");
  EXPECT_EQ(readText(at("Support/a.txt").string()), "the user's a.txt");
  EXPECT_FALSE(fs::exists(at("readme.txt.bak")));
  EXPECT_FALSE(fs::exists(at("Support/a.txt.bak2")));
  // A kept copy outside the installation is no file of the install's to rename.
  EXPECT_TRUE(fs::exists(outside));
  // No file of this name existed, so an unchecked rename would have created it.
  EXPECT_FALSE(fs::exists(folder.path() / "elsewhere" / "keep.txt"));
  EXPECT_NE(output.text().find(L"未被删除:\n" + korvelFromUtf8(outside.string())), std::wstring::npos) << output.text();
}

TEST_F(UninstallTest, ProfilesOfEveryReleaseGoAndTheBaseProfileKeepsItsOwnTrustedPaths) {
  const std::string r191 = "Software\\Autodesk\\AutoCAD\\R19.1\\ACAD-D001:804\\Profiles\\";
  RegWriteUserString(r191 + "<<KORVEL V6>>\\Variables", "TRUSTEDPATHS", install + "Support\\2014\\64\\arx;");
  // The product's entry stands between two others, so the rewrite has to cut it out of the middle
  // and keep the order of the rest.
  RegWriteUserString(r191 + gbk(L"<<未命名配置>>") + "\\Variables", "TRUSTEDPATHS",
                     "C:\\Tools\\lisp;" + install + "Support\\2014\\64\\arx;D:\\Q\\Support\\2013-15\\64\\arx;");
  // A second product under the maker's key, which makes DeleteEmptyKeys stop below that key.
  RegWriteMachineString("SOFTWARE\\Brenmoor\\QUENDAR\\V9", "installPath", "D:\\Q");
  writeLog(log);
  run({L"@msgbox yes", L"@click 1"});
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, korvelFromGbk(r191 + "<<KORVEL V6>>")));
  std::string trusted;
  EXPECT_TRUE(RegReadUserString(r191 + gbk(L"<<未命名配置>>") + "\\Variables", "TRUSTEDPATHS", trusted));
  EXPECT_EQ(trusted, "C:\\Tools\\lisp;D:\\Q\\Support\\2013-15\\64\\arx;");
  // The maker's key stays while another product of the maker is in it.
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, korvelFromGbk(kProductKey)));
  // The level between the product key and the maker's key is empty by now and goes; the climb ends
  // one step higher.
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Brenmoor\\KORVEL"));
  EXPECT_TRUE(machineValue("SOFTWARE\\Brenmoor\\QUENDAR\\V9", "installPath"));
}

TEST_F(UninstallTest, WithoutALogTheDialogClosesAndNothingGoes) {
  // No log was written. Unlike an unreadable log, a missing one asks for no second answer.
  run({L"@msgbox yes"});
  EXPECT_TRUE(fs::exists(at("Support/a.txt")));
  EXPECT_TRUE(machineValue(kProductKey, "installPath"));
}

TEST_F(UninstallTest, AnUnreadableLogEndsWithTheMessageAndNothingGoes) {
  // A folder with the log's name exists but cannot be read as a file, which brings LoadLog to its
  // failure path.
  fs::create_directories(at("Uninstall.log"));
  // The second answer is for the error message that follows the message posted by LoadLog.
  run({L"@msgbox yes", L"@msgbox ok"});
  EXPECT_NE(output.text().find(L"[message box] 错误 (information): KORVEL V6.0 卸载未能完成!"), std::wstring::npos);
  EXPECT_TRUE(fs::exists(at("Support/a.txt")));
  EXPECT_TRUE(machineValue(kProductKey, "installPath"));
}

// Cancels itself when the first file has been deleted, as a user's click on
// Cancel arrives while the worker waits for the dialog.
class CancellingDialog : public CUninstallDlg {
 public:
  // Maps the message to the derived handler, which passes it on to OnDeleted so that the dialog
  // still does its usual work.
  CancellingDialog() { MapMessage(WM_UNINSTALL_DELETED, &CancellingDialog::OnDeletedThenCancel); }
  LRESULT OnDeletedThenCancel(WPARAM w, LPARAM l) {
    // Posted, not sent: the click waits in the queue until this handler has returned and the
    // worker is free to go on.
    if (deleted++ == 0) PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return OnDeleted(w, l);
  }
  int deleted = 0;
};

TEST_F(UninstallTest, CancelStopsTheWorkAndKeepsWhatTheUninstallNeedsToRunAgain) {
  writeLog(log);
  CancellingDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The worker may get through one more file before the dialog handles the click and the stop flag
  // is seen.
  EXPECT_LE(dialog.deleted, 2);
  // This is the first copied file in the log, so it is gone in any case; readme.txt is the fourth
  // and is never reached.
  EXPECT_FALSE(fs::exists(at("Support/2010/acad")));
  EXPECT_TRUE(fs::exists(at("readme.txt")));
  EXPECT_TRUE(fs::exists(at("Uninstall.log")));
  EXPECT_TRUE(machineValue(kProductKey, "installPath"));
  // RunUninstall returns after the file step when a stop was asked for, so the control was not
  // unregistered and no trace was written.
  EXPECT_FALSE(fs::exists(trace));
}

}  // namespace
