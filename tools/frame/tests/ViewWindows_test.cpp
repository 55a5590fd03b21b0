// Saved view windows: the view data's lists, the dictionary record that finds it, the view box, the folders and
// the names a slide may take, and SAVEVIEWWINDOW / MANVIEWWINDOW as a user runs them.
#include "tools/frame/ViewWindows.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/ArxRegedit.h"
#include "common/install_path.h"
#include "db/open.h"
#include "rx/text_codec.h"
#include "ed/sysvars.h"
#include "host/testing/temp_folder.h"
#include "tools/frame/CAcDbViewData.h"
#include "tools/frame/tests/tools_fixture.h"
#include "win/registry.h"

namespace {

class ViewWindowsTest : public ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    CAcDbViewData::rxInit();
    previousRegistry_ = korvelRegistryPath();
    korvelSetRegistryPath(folder_.file("registry"));
  }
  void TearDown() override {
    korvelSetRegistryPath(previousRegistry_);
    ToolsFixture::TearDown();
  }
  void install() {
    ArxRegedit::Arx_SetValueToReg(kProductRegistryKey, L"installPath",
                                  CString((folder_.path() / "install").wstring().c_str()));
  }
  // The names, slide paths, corners and next number of the drawing's view data.
  struct Views {
    CStringArray names, paths;
    AcGePoint3dArray first, second;
    Adesk::UInt32 next = 0;
  };
  Views views() {
    Views v;
    AcDbObjectId id;
    if (!FindViewDataEntity(id)) return v;
    AcDbObjectPointer<CAcDbViewData> data(id, AcDb::kForRead);
    data->getNames(v.names);
    data->getSlidePaths(v.paths);
    data->getCorners(v.first, v.second);
    data->getNextNumber(v.next);
    return v;
  }

  TempFolder folder_{"tools-views"};
  std::string previousRegistry_;
};

TEST(CAcDbViewData, ANameSavedAgainInAnotherCaseReplacesItsEntry) {
  CAcDbViewData data;
  data.setView(L"Plan", L"a/Plan.sld", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  data.setView(L"东侧", L"a/东侧.sld", AcGePoint3d(2, 2, 0), AcGePoint3d(3, 3, 0));
  data.setView(L"PLAN", L"a/PLAN.sld", AcGePoint3d(4, 4, 0), AcGePoint3d(5, 5, 0));
  CStringArray names, paths;
  data.getNames(names);
  data.getSlidePaths(paths);
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], L"PLAN");
  EXPECT_EQ(paths[0], L"a/PLAN.sld");
  EXPECT_EQ(names[1], L"东侧");
  AcGePoint3dArray first, second;
  data.getCorners(first, second);
  EXPECT_TRUE(first[0].isEqualTo(AcGePoint3d(4, 4, 0)));
  EXPECT_TRUE(second[1].isEqualTo(AcGePoint3d(3, 3, 0)));
}

TEST(ViewWindows, NamesThatWouldLeaveTheirFolderAreRefused) {
  for (const wchar_t* name : {L"视窗1", L"Plan view", L"a.b"}) EXPECT_TRUE(IsSafeViewName(name)) << name;
  for (const wchar_t* name : {L"", L".", L"..", L"..\\..\\x", L"a/b", L"C:x"}) EXPECT_FALSE(IsSafeViewName(name));
}

TEST(ViewWindows, CreatesEveryMissingFolderAlongThePath) {
  TempFolder folder("tools-folders");
  const std::wstring path = (folder.path() / "Temp").wstring() + L"\\site\\east";
  EXPECT_EQ(CreateFolderPath(path.c_str()), 1);
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Temp" / "site" / "east"));
  EXPECT_EQ(CreateFolderPath(path.c_str()), 1);
}

TEST_F(ViewWindowsTest, ViewBoxIsTheScreensShapeAroundTheViewCentre) {
  korvel::setSysVarPoint(L"VIEWCTR", AcGePoint3d(100, 50, 0));
  korvel::SysVarValue height;
  height.type = korvel::VarType::kReal;
  height.realValue = 90;
  korvel::setSysVarInternal(L"VIEWSIZE", height);
  AcGePoint3d low, high;
  GetCurrentViewBox(low, high);  // a 1600 x 900 screen: 160 wide
  EXPECT_TRUE(low.isEqualTo(AcGePoint3d(20, 5, 0)));
  EXPECT_TRUE(high.isEqualTo(AcGePoint3d(180, 95, 0)));
}

// The default name numbers the views; typing the default itself counts as taking it, another name does not.
TEST_F(ViewWindowsTest, DefaultNamesCountUpAndEachViewKeepsItsSlide) {
  install();
  script(L"\n视窗2\n东侧\n");
  SaveViewWindow();
  SaveViewWindow();
  SaveViewWindow();
  EXPECT_NE(output.find(L"\n指定视窗名称<视窗1>:"), std::wstring::npos);
  EXPECT_NE(output.find(L"\n指定视窗名称<视窗3>:"), std::wstring::npos);
  const Views v = views();
  ASSERT_EQ(v.names.GetSize(), 3);
  EXPECT_EQ(v.names[0], L"视窗1");
  EXPECT_EQ(v.names[2], L"东侧");
  EXPECT_EQ(v.next, 3u);
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "install" / "Temp" / "Drawing1" / korvelToUtf8(L"东侧.sld")));
  const std::wstring path = v.paths[2].GetString();
  EXPECT_EQ(path.substr(path.size() - 20), L"Temp\\Drawing1\\东侧.sld") << path;
  output.clear();
  ManViewWindow();
  EXPECT_EQ(output, L"");
}

// Esc at the name, a name that would leave the slide folder, or no install folder: the drawing stays as it was.
TEST_F(ViewWindowsTest, NothingIsMadeWhenNoViewIsStored) {
  script(L"*cancel*\n..\\..\\x\n视窗1\n");
  SaveViewWindow();
  install();
  SaveViewWindow();
  EXPECT_NE(output.find(L"\n视窗名称不能含有路径字符!"), std::wstring::npos);
  korvelSetRegistryPath(folder_.file("empty-registry"));
  SaveViewWindow();
  EXPECT_NE(output.find(L"\n命令失败!"), std::wstring::npos);
  AcDbObjectId id;
  EXPECT_EQ(FindViewDataEntity(id), 0);
  output.clear();
  ManViewWindow();
  EXPECT_EQ(output, L"\n当前图没有保存的视窗状态!");
}

}  // namespace
