#include "common/install_path.h"

#include <gtest/gtest.h>

#include "base/ArxRegedit.h"
#include "testing/temp_folder.h"
#include "win/module.h"
#include "win/registry.h"

namespace {

class InstallPath : public testing::Test {
 protected:
  void SetUp() override { korvelSetRegistryPath(folder_.file("registry")); }
  TempFolder folder_;
};

TEST_F(InstallPath, EndsWithOneBackslash) {
  struct Case {
    const wchar_t* stored;
    const wchar_t* expected;
  };
  const Case cases[] = {{L"D:\\KORVEL", L"D:\\KORVEL\\"}, {L"D:\\KORVEL\\", L"D:\\KORVEL\\"}, {L"", L"\\"}};
  for (const Case& c : cases) {
    ASSERT_EQ(ArxRegedit::Arx_SetValueToReg(L"SOFTWARE\\Brenmoor\\KORVEL\\V6", L"installPath", c.stored), 1);
    CString path;
    EXPECT_EQ(GetInstallPath(path), 1) << c.stored;
    EXPECT_EQ(path, CString(c.expected)) << c.stored;
  }
}

TEST_F(InstallPath, MissingValueGivesTheHostsInstallFolderUnrecorded) {
  korvelSetInstallFolder(L"/opt/korvel/image/");
  CString path = L"old";
  EXPECT_EQ(GetInstallPath(path), 1);
  EXPECT_EQ(path, CString(L"/opt/korvel/image\\"));
  CString stored;
  EXPECT_FALSE(ArxRegedit::Arx_GetValueToReg(kProductRegistryKey, L"installPath", stored));
}

// The install folder the user named (korvelcad's --install) is the install folder, whatever the registry records:
// the catalogues, templates and exports are there. The record is kept as it was.
TEST_F(InstallPath, TheFolderTheUserNamedGoesBeforeTheRecordedOne) {
  ASSERT_EQ(ArxRegedit::Arx_SetValueToReg(kProductRegistryKey, L"installPath", L"C:\\KORVEL\\"), 1);
  korvelSetInstallFolder(L"/opt/korvel/image/", true);
  CString path;
  EXPECT_EQ(GetInstallPath(path), 1);
  EXPECT_EQ(path, CString(L"/opt/korvel/image\\"));
  korvelSetInstallFolder(L"/opt/korvel/image/");
  EXPECT_EQ(GetInstallPath(path), 1);
  EXPECT_EQ(path, CString(L"C:\\KORVEL\\"));
}

}  // namespace
