/*
 * Checks that a drawing path left in the registry under vendrixPath is opened when the next
 * command ends, and that a cancelled chooser opens no browser. The reactor's command callbacks are
 * called directly; they take the path out of the registry whether or not the drawing exists. Each
 * test starts with one document open, so a change of the current document shows that a drawing was
 * opened.
 */
#include "blocklib/CTKCmdReactor.h"

#include "base/ArxRegedit.h"
#include "blocklib/VendrixCommands.h"
#include "common/install_path.h"
#include "db/database.h"
#include "ed/docman.h"
#include "library_fixture.h"
#include "ui/input_source.h"

namespace {

class HandOverTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    acDocManager->newDocument();
  }
  void TearDown() override {
    acDocManager->closeDocument();
    LibraryTest::TearDown();
  }
  CString handedOver() {
    CString value;
    ArxRegedit::Arx_GetValueToReg(kProductRegistryKey, L"vendrixPath", value);
    return value;
  }
};

TEST_F(HandOverTest, AHandedOverDrawingOpensOnceAfterTheNextCommand) {
  // A path of more than 100 characters opens like a short one.
  const std::filesystem::path folder = install_ / std::string(60, 'd') / std::string(60, 'e');
  std::filesystem::create_directories(folder);
  // The file on disk ends in .dxf while the path handed over ends in .DWG, so the opening has to
  // find one from the other.
  std::filesystem::copy_file(install_ / "图库" / "TREE_PM02A.dxf", folder / "交来的图.dxf");
  const std::wstring path = korvelFromUtf8((folder / "交来的图.DWG").string());
  ASSERT_GT(path.size(), 100u);
  ASSERT_EQ(ArxRegedit::Arx_SetValueToReg(kProductRegistryKey, L"vendrixPath", path.c_str()), 1);
  CTKCmdReactor reactor;
  reactor.commandEnded(L"LINE");
  EXPECT_EQ(std::wstring(acDocManager->curDocument()->fileName()), path);
  EXPECT_TRUE(handedOver().IsEmpty());
  AcApDocument* opened = acDocManager->curDocument();
  // A cancelled command also triggers the check, but the value is already cleared, so the current
  // document must stay the same.
  reactor.commandCancelled(L"LINE");
  EXPECT_EQ(acDocManager->curDocument(), opened);
}

TEST_F(HandOverTest, AMissingDrawingIsDroppedQuietly) {
  ASSERT_EQ(ArxRegedit::Arx_SetValueToReg(kProductRegistryKey, L"vendrixPath", L"D:\\没有\\这个.dwg"), 1);
  AcApDocument* before = acDocManager->curDocument();
  CTKCmdReactor reactor;
  reactor.commandFailed(L"X");
  EXPECT_EQ(acDocManager->curDocument(), before);
  EXPECT_TRUE(handedOver().IsEmpty());
  EXPECT_EQ(output_.text(), L"");
}

TEST_F(HandOverTest, ACancelledChooserOpensNoBrowserAndGivesTheResourcesBack) {
  KorvelQueuedInput input{L"@click 2"};
  KorvelInputScope scope(input);
  CmdDefineVendrix();
  // Depth 0 means that the command gave back each resource handle it pushed, on the cancel path
  // too.
  EXPECT_EQ(acDocManager->resourceDepth(), 0);
  EXPECT_NE(output_.text().find(L"[dialog 102] 自定义... -> Cancel"), std::wstring::npos);
  EXPECT_EQ(output_.text().find(L"[dialog 1000]"), std::wstring::npos);
}

}  // namespace
