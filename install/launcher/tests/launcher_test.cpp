/*
 * Runs the launcher with queued actions in place of the user, on a registry file and an install
 * folder made for each test. Results are read from the captured dialog text, the values of the
 * product key and the recorded shell operations. Taking the operations empties their list, so a
 * second look shows only what came later.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CKORVELApp.h"
#include "CKORVELDlg.h"
#include "product.h"
#include "reg_helpers.h"
#include "rx/text_codec.h"
#include "testing/temp_folder.h"
#include "ui/input_source.h"
#include "ui/output_sink.h"
#include "win/module.h"
#include "win/operations.h"
#include "win/registry.h"

namespace {

namespace fs = std::filesystem;

// A machine with AutoCAD 2010 and 2012 installed and the product in inst/,
// where the installer left the shortcuts of both.
class LauncherTest : public testing::Test {
 protected:
  void SetUp() override {
    korvelSetRegistryPath(folder.file("registry"));
    for (const auto& [release, product] : {std::pair{"R18.0", "ACAD-8001:804"}, std::pair{"R18.2", "ACAD-A001:804"}})
      RegWriteMachineString(std::string("SOFTWARE\\Autodesk\\AutoCAD\\") + release + "\\" + product, "AcadLocation",
                            std::string("C:\\AutoCAD ") + release);
    // The name of a shortcut is joined straight to this text, so it needs its separator. The
    // launcher keeps the slash as it is, and the expected operation contains the folder unchanged.
    install = folder.file("inst") + "/";
    RegWriteMachineString(kProductKey, "installPath", install);
    for (const char* link : {"KORVELfor2010.LNK", "KORVELfor2012.LNK"}) folder.write(std::string("inst/") + link, "link");
    // Drops operations recorded earlier, so that opened() reports the launcher's own.
    korvelTakeOperations();
  }

  // The queue lives for one run, but the output belongs to the fixture: after a second run the
  // returned text holds both. `rejected` is that of the latest run.
  std::string run(std::initializer_list<std::wstring> actions) {
    KorvelQueuedInput input(actions);
    KorvelInputScope scope(input);
    CKORVELApp().InitInstance();
    rejected = input.rejected().size();
    return korvelToUtf8(output.text());
  }
  static std::string value(const std::string& name) {
    std::string text;
    RegReadMachineString(kProductKey, name, text);
    return text;
  }
  static std::vector<std::wstring> opened() { return korvelTakeOperations(); }

  TempFolder folder{"korvel-launcher"};
  KorvelCapturedOutput output;
  KorvelOutputScope outputScope{output};
  std::string install;
  std::size_t rejected = 0;
};

TEST_F(LauncherTest, ShortcutNamesFollowTheChoice) {
  EXPECT_EQ(launcherShortcut(1), "KORVELfor2004.LNK");
  EXPECT_EQ(launcherShortcut(9), "KORVELfor2012.LNK");
  EXPECT_EQ(launcherShortcut(11), "KORVELfor2014.LNK");
  for (int other : {0, -1, 12}) EXPECT_EQ(launcherShortcut(other), "KORVELfor2004.LNK") << other;
}

TEST_F(LauncherTest, OnlyTheInstalledReleasesAreOfferedAndTheRememberedOneMovesOn) {
  // The blanks around the number check that the stored text is trimmed.
  RegWriteMachineString(kProductKey, "KORVELforCADVer", " 3 ");
  const std::string text = run({L"@show"});
  // 3 (2006) is missing, so are 4 to 6: the choice moves on to 7 (2010).
  EXPECT_NE(text.find("  1009: [x] for AutoCAD 2010"), std::string::npos) << text;
  EXPECT_NE(text.find("  1003: [ ] for AutoCAD 2006"), std::string::npos);
  CKORVELDlg::AddTemplate(korvelModuleHandle(L"KORVEL.exe"));
  // The dialog is run directly here, because InitInstance does not hand out its m_nChoice. The
  // click on the disabled 2004 button is rejected and leaves the choice at 7.
  KorvelQueuedInput input{L"@click 1001"};
  KorvelInputScope scope(input);
  CKORVELDlg dialog;
  dialog.m_nChoice = 3;
  dialog.DoModal();
  EXPECT_EQ(dialog.m_nChoice, 7);
  ASSERT_EQ(input.rejected().size(), 1u);
  EXPECT_EQ(input.rejected().front(), L"@click 1001: control 1001 is disabled");
}

TEST_F(LauncherTest, StartingWritesTheChoiceAndOpensTheReleasesShortcut) {
  // Radio 1011 is choice 9, 1006 the "always" box and 1005 the start button. The expected "show 3"
  // is SW_SHOWMAXIMIZED.
  run({L"@click 1011", L"@check 1006 1", L"@click 1005"});
  EXPECT_EQ(rejected, 0u);
  EXPECT_EQ(value("KORVELforCADVer"), "9");
  EXPECT_EQ(value("AlwaysforCADVer"), "1");
  const auto operations = opened();
  ASSERT_EQ(operations.size(), 1u);
  EXPECT_NE(operations[0].find(L"\"KORVELfor2012.LNK\" in \"" + korvelFromUtf8(install) + L"\" show 3"),
            std::wstring::npos)
      << operations[0];

  // From now on the remembered release opens without the dialog.
  const std::size_t before = output.lines().size();
  run({});
  // No new output line means that no dialog was shown.
  EXPECT_EQ(output.lines().size(), before);
  const auto again = opened();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NE(again[0].find(L"KORVELfor2012.LNK"), std::wstring::npos);
}

TEST_F(LauncherTest, AMissingShortcutAsksForAnotherReleaseAndKeepsTheDialog) {
  fs::remove(folder.path() / "inst" / "KORVELfor2012.LNK");
  // The first start stores 9 and meets the missing shortcut. The later actions can only work if
  // the dialog is still open, and the second start replaces the 9 with 7.
  const std::string text = run({L"@click 1011", L"@click 1005", L"@msgbox ok", L"@click 1009", L"@click 1005"});
  EXPECT_NE(text.find("[message box] AutoCAD该版本不存在: 请选择其它版本! [ok] -> ok"), std::string::npos) << text;
  EXPECT_EQ(value("KORVELforCADVer"), "7");
  const auto operations = opened();
  ASSERT_EQ(operations.size(), 1u);
  EXPECT_NE(operations[0].find(L"KORVELfor2010.LNK"), std::wstring::npos);
}

TEST_F(LauncherTest, WithoutARememberedChoice2004IsCheckedAndTheChoiceStaysZero) {
  // With 2004 installed its button stays enabled. The missing value reads as choice 0, which
  // matches no release and so is never moved on; starting stores "0" and looks for 2004's
  // shortcut, which is not in the folder.
  RegWriteMachineString("SOFTWARE\\Autodesk\\AutoCAD\\R16.0\\ACAD-201:804", "AcadLocation", "C:\\AutoCAD 2004");
  const std::string text = run({L"@click 1005", L"@msgbox ok"});
  EXPECT_NE(text.find("  1001: [x] for AutoCAD 2004"), std::string::npos);
  EXPECT_EQ(value("KORVELforCADVer"), "0");
  EXPECT_NE(text.find("请选择其它版本!"), std::string::npos);
  EXPECT_TRUE(opened().empty());
}

// Choice 11 stands for KORVELfor2014.LNK, which the fixture does not create, so the "always" mark
// alone is not enough to skip the dialog.
TEST_F(LauncherTest, AMissingRememberedShortcutShowsTheDialogDespiteAlways) {
  RegWriteMachineString(kProductKey, "KORVELforCADVer", "11");
  RegWriteMachineString(kProductKey, "AlwaysforCADVer", "1");
  const std::string text = run({});
  EXPECT_NE(text.find("[dialog 102]"), std::string::npos);
  EXPECT_TRUE(opened().empty());
}

}  // namespace
