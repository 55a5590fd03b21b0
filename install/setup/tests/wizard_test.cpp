/*
 * Drives the installer's wizard, its install page and its slideshow helpers through queued user
 * actions and checks the printed dialogs and resulting values. The fixture supplies the install
 * medium, the input queue and the output record. Most wizard tests queue actions in runFrame,
 * which runs a CSetupDlg modally and keeps the destination and type it ended with. The order of
 * the actions matters, since each one goes to the page or message box open at that moment. The
 * install page tests run that page directly against a temporary folder, and the slideshow tests
 * need no fixture.
 */
#include <gtest/gtest.h>

#include "CDlgInstallPage.h"
#include "CDlgPathPage.h"
#include "CSetupApp.h"
#include "CSetupDlg.h"
#include "medium_fixture.h"
#include "product.h"
#include "slideshow.h"
#include "ui/desktop_windows.h"

namespace {

using machines::gbk;

// The worker inherited from MediumTest supplies the source folder here, while the frame or the
// install page runs the steps under test.
class WizardTest : public MediumTest {
 protected:
  // The base fixture is set up first. The dialog templates must be registered before any page is
  // built, because pages find them by id.
  void SetUp() override {
    MediumTest::SetUp();
    CSetupApp::AddResources();
  }
  // Runs the frame, and so the wizard, on the queued actions; the lines it printed.
  std::wstring runFrame(std::initializer_list<std::wstring> actions) {
    // The whole script is queued before DoModal, which returns only when the wizard has ended. A
    // script that opens a page therefore has to finish by leaving it, here with Cancel and a yes.
    for (const std::wstring& a : actions) input.push(a);
    CSetupDlg frame;
    frame.DoModal();
    lastDestination = frame.m_destination;
    lastType = frame.m_nInstallType;
    return output.text();
  }
  static bool shows(const std::wstring& text, const std::wstring& line) { return text.find(line) != std::wstring::npos; }

  std::string lastDestination;
  // Differs from the types 0, 1 and 2, so a test that never ran the frame cannot match a real
  // choice.
  int lastType = -1;
};

// The second Next falls on the agreement page while 不同意 is still checked, so it is refused.
// Clicking 1017 accepts, and the two further clicks on Next then reach the destination and type
// pages.
TEST_F(WizardTest, FirstRunDefaultsAndTheAgreementGuardsNext) {
  const std::wstring text = runFrame({L"@click 1000", L"@click 1000", L"@click 1017", L"@click 1000", L"@click 1000",
                                      L"@click 2", L"@msgbox yes"});
  EXPECT_TRUE(shows(text, L"  1016: [x] 不同意"));
  EXPECT_TRUE(shows(text, L"@click 1000 not taken: control 1000 is disabled"));
  EXPECT_TRUE(shows(text, L"  1009: C:\\Program Files\\Brenmoor\\KORVEL\\"));
  EXPECT_TRUE(shows(text, L"  1024: [x] 完全"));
  EXPECT_TRUE(shows(text, L"[message box] KORVEL V6.0 安装向导 (question): 真要退出安装程序吗? [yes/no] -> yes"));
  EXPECT_EQ(lastType, 2);
  // The refused Next is the only rejection, so every other action found its control enabled.
  EXPECT_EQ(input.rejected().size(), 1u);
}

// KORVEL has no separator and is held back, while D:\K passes. The same Next button is clicked
// after each, so only the text decides.
TEST_F(WizardTest, ADestinationWithoutASeparatorKeepsThePageOpen) {
  runFrame({L"@click 1000", L"@click 1017", L"@click 1000", L"@set 1009 KORVEL", L"@click 1000", L"@set 1009 D:\\K",
            L"@click 1000", L"@click 2", L"@msgbox yes"});
  EXPECT_TRUE(input.rejected().empty());
  EXPECT_EQ(lastDestination, "D:\\K");
  // The type page was reached once: the first Next stayed on the destination page.
  const std::vector<std::wstring> lines = output.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), L"[dialog 144] KORVEL V6.0 安装向导"), 1);
}

// Back from the destination page throws away D:\Edited. The agreement page then accepts Next
// without another click on 1017, which shows that its choice survived. Type 1023 is chosen before
// going back a second time and gives the final type 0.
TEST_F(WizardTest, GoingBackKeepsChoicesButDropsAnUnsavedDestination) {
  runFrame({L"@click 1000", L"@click 1017", L"@click 1000", L"@set 1009 D:\\Edited", L"@click 1001", L"@click 1000",
            L"@click 1000", L"@click 1023", L"@click 1001", L"@click 1000", L"@click 2", L"@msgbox yes"});
  EXPECT_TRUE(input.rejected().empty());
  EXPECT_EQ(lastDestination, "C:\\Program Files\\Brenmoor\\KORVEL\\");
  EXPECT_EQ(lastType, 0);
  const std::vector<std::wstring> lines = output.lines();
  // The type page shown the second time has 典型 checked.
  const auto second = std::find(std::find(lines.begin(), lines.end(), L"[dialog 144] KORVEL V6.0 安装向导") + 1,
                                lines.end(), L"[dialog 144] KORVEL V6.0 安装向导");
  // Must stop the test here, as the search below would otherwise start from the end of the lines.
  ASSERT_NE(second, lines.end());
  EXPECT_NE(std::find(second, lines.end(), L"  1023: [x] 典型"), lines.end());
}

// The intro page is printed once at the start and again after the answer no, which makes two.
TEST_F(WizardTest, CancelAnsweredNoShowsTheSamePageAgain) {
  runFrame({L"@click 2", L"@msgbox no", L"@click 2", L"@msgbox yes"});
  const std::vector<std::wstring> lines = output.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), L"[dialog 129] KORVEL V6.0 安装向导"), 2);
}

TEST_F(WizardTest, BrowsingPutsTheMakersAndProductsFoldersBelowTheChoice) {
  // A drive root already ends in a separator, and no second one is added. D:\Apps has none, so one
  // is put in.
  EXPECT_EQ(CDlgPathPage::DestinationBelow("D:\\"), "D:\\Brenmoor\\KORVEL");
  EXPECT_EQ(CDlgPathPage::DestinationBelow("D:\\Apps"), "D:\\Apps\\Brenmoor\\KORVEL");
  runFrame({L"@click 1000", L"@click 1017", L"@click 1000", L"@click 1008", L"@folder D:\\Apps", L"@click 1000",
            L"@click 2", L"@msgbox yes"});
  EXPECT_EQ(lastDestination, "D:\\Apps\\Brenmoor\\KORVEL");
  EXPECT_TRUE(shows(output.text(), L"请选择安装路径:"));
}

TEST_F(WizardTest, AnExistingInstallIsInstalledAgainOnlyWhenTheUserSaysSo) {
  // The wizard only needs the registered path to exist. The later check on 1009 shows that the
  // default destination is offered, not E:\Old.
  RegWriteMachineString(kProductKey, "installPath", "E:\\Old\\");
  std::wstring text = runFrame({L"@msgbox no"});
  EXPECT_TRUE(shows(text, L"[message box] 警告 (question): 已经安装了本软件!\n是否重新安装? [yes/no] -> no"));
  EXPECT_FALSE(shows(text, L"[dialog 129]"));
  text = runFrame({L"@msgbox yes", L"@click 1000", L"@click 1017", L"@click 1000", L"@click 2", L"@msgbox yes"});
  EXPECT_TRUE(shows(text, L"  1009: C:\\Program Files\\Brenmoor\\KORVEL\\"));
}

TEST_F(WizardTest, ASecondStartWhileAWizardRunsOnlySaysSo) {
  // A desktop window with the wizard's caption stands for a running wizard. It lives until the end
  // of the test, and the frame needs no queued page action because no page opens.
  const KorvelDesktopWindow first(kWizardCaption);
  const std::wstring text = runFrame({});
  EXPECT_TRUE(shows(text, L"[message box] 警告: KORVEL正在安装中... [ok] -> ok"));
  EXPECT_FALSE(shows(text, L"[dialog 129]"));
}

// Notes whether the wizard is on the desktop each time a page asks for an action.
class DesktopProbe : public KorvelQueuedInput {
 public:
  using KorvelQueuedInput::KorvelQueuedInput;
  std::optional<std::wstring> peekAction() override {
    // Recorded before the base class answers, so it reflects the desktop at the moment the page
    // asks.
    seen.push_back(korvelDesktopHasWindow(kWizardCaption));
    return KorvelQueuedInput::peekAction();
  }
  std::vector<bool> seen;
};

TEST_F(WizardTest, TheWizardIsOnTheDesktopWhileItsPagesRun) {
  DesktopProbe probe{L"@click 1000", L"@click 2", L"@msgbox yes"};
  {
    KorvelInputScope scope(probe);
    CSetupDlg frame;
    frame.DoModal();
  }
  // Guards the indexing below, which reads the first three records.
  ASSERT_GE(probe.seen.size(), 3u);
  EXPECT_TRUE(probe.seen[0] && probe.seen[1] && probe.seen[2]);
  EXPECT_FALSE(korvelDesktopHasWindow(kWizardCaption));
}

TEST_F(WizardTest, TheInstallPageCountsTheFilesOfTheTypePlusTwenty) {
  // The nine are the files inside the main folders, from acad to y.dxf; root files such as
  // readme.txt are not counted. Type 0 adds the two files of 图库, and type 2 also adds the one of
  // DEMO. The twenty is added to the bar's range, not here.
  EXPECT_EQ(CDlgInstallPage::CountInstallFiles(worker.m_sourceFolder, 1), 9);
  EXPECT_EQ(CDlgInstallPage::CountInstallFiles(worker.m_sourceFolder, 0), 9 + 2);
  EXPECT_EQ(CDlgInstallPage::CountInstallFiles(worker.m_sourceFolder, 2), 9 + 2 + 1);
  EXPECT_EQ(CDlgInstallPage::StatusText("C:\\Program Files\\Brenmoor\\KORVEL\\",
                                        "C:\\Program Files\\Brenmoor\\KORVEL\\Support\\a.dwg")
                .str(),
            L"Support\\a.dwg ...");
  EXPECT_EQ(CDlgInstallPage::StatusText("D:\\K\\", "E:\\D:\\K\\x").str(), L"E:\\D:\\K\\x ...");
}

TEST_F(WizardTest, TheInstallPageInstallsAndMovesOn) {
  CDlgInstallPage page;
  page.m_sourceFolder = worker.m_sourceFolder;
  // The surrounding spaces must be trimmed, and no separator ends the path; the log is still
  // expected in inst.
  page.m_destinationFolder = " " + folder.file("inst") + " ";
  page.m_nInstallType = 0;
  EXPECT_EQ(page.DoModal(), kWizardNext);
  int lower = 0, upper = 0;
  page.progress().GetRange(lower, upper);
  EXPECT_EQ(upper, 11 + 20);
  // Eleven files and three sub-folders each move the bar one step, giving 14 of 31.
  EXPECT_EQ(page.progress().GetPos(), 14);
  EXPECT_TRUE(page.failedFiles().empty());
  EXPECT_TRUE(fs::exists(installed("Uninstall.log")));
}

TEST_F(WizardTest, FilesThatCouldNotBeCopiedAreListedWhenTheWorkIsDone) {
  // A folder in the file's place makes that copy fail, yet the page still ends with kWizardNext.
  fs::create_directories(installed("Support/a.txt"));
  CDlgInstallPage page;
  page.m_sourceFolder = worker.m_sourceFolder;
  page.m_destinationFolder = folder.file("inst");
  page.m_nInstallType = 1;
  EXPECT_EQ(page.DoModal(), kWizardNext);
  ASSERT_EQ(page.failedFiles().size(), 1u);
  EXPECT_TRUE(shows(output.text(), L"以下文件未能复制, 安装不完整:\n" + korvelFromUtf8(folder.file("inst")) + L"\\Support\\a.txt"));
}

// The canvas is 1024 by 768. A 500 by 500 picture grows to 768 by 768 and is centred with (1024 -
// 768) / 2 = 128 on each side. At 300 by 1000 the width is 230.4, cut to 230, which leaves 397 on
// the left.
TEST(Slideshow, PicturesFitTheCanvasByTheirShape) {
  struct Case {
    int width, height;
    CRect target;
  };
  for (const Case& c : {Case{1024, 768, CRect(0, 0, 1024, 768)}, Case{500, 500, CRect(128, 0, 896, 768)},
                        Case{2048, 1024, CRect(0, 128, 1024, 640)}, Case{300, 1000, CRect(397, 0, 627, 768)}})
    EXPECT_EQ(SlideshowTarget(c.width, c.height), c.target) << c.width << "x" << c.height;
}

TEST(Slideshow, TheJpegFrameHeaderGivesThePictureSize) {
  TempFolder folder("korvel-slides");
  // Start of image, an APP0 segment, then a baseline frame header of 640 by 480.
  const std::string jpeg = std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x0B\x08\x01\xE0\x02\x80", 17);
  // Written before a.jpg, so the expected list shows that the order comes from the names. The PNG
  // holds the same bytes and is left out by its extension.
  folder.write("安装界面/b.jpg", jpeg);
  folder.write("安装界面/a.jpg", "not a picture");
  folder.write("安装界面/c.png", jpeg);
  const std::string slides = korvelToGbk(korvelFromUtf8(folder.file("安装界面"))) + "\\";
  const std::vector<std::string> pictures = SlideshowPictures(slides);
  ASSERT_EQ(pictures, (std::vector<std::string>{slides + "a.jpg", slides + "b.jpg"}));
  // A listed file need not be a picture; its size is then empty.
  EXPECT_FALSE(JpegSize(pictures[0]));
  EXPECT_EQ(JpegSize(pictures[1]), std::make_pair(640, 480));
}

}  // namespace
