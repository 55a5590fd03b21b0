// The built module loads from the install image after the base library, registers the group TARVOSOFT with
// its editor reactor, and unloading takes everything away; without the base library it registers nothing.
#include <gtest/gtest.h>

#include <string>

#include "ed/cmdstack.h"
#include "ed/editor.h"
#include "win/dynlinker.h"
#include "win/module.h"

namespace {

class TarvoSoftModule : public ::testing::Test {
 protected:
  void SetUp() override { korvelSetInstallFolder(std::wstring(L"" KORVEL_INSTALL_IMAGE)); }
  void TearDown() override { acrxDynamicLinker->unloadAll(); }
  static bool registered(const wchar_t* name) {
    AcEdCommand* command = acedRegCmds->lookupGlobalCmd(name);
    return command && command->groupName == L"TARVOSOFT";
  }
};

TEST_F(TarvoSoftModule, RegistersItsGroupAfterTheBaseLibraryAndUnloadsIt) {
  ASSERT_TRUE(acrxLoadApp(L"KORVELArxBase.arx"));
  ASSERT_TRUE(acrxLoadApp(L"tarvoSoft.arx"));
  EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"tarvoSoft.arx"));
  for (const wchar_t* name : {L"DRAWARBORFRUTEX", L"DRAWGREENFENSE", L"INSERTTREE", L"CALFENSELEN", L"DRAWFLOWER", L"TREECAL", L"GETID"})
    EXPECT_TRUE(registered(name)) << name;
  const AcEdCommand* command = acedRegCmds->lookupGlobalCmd(L"GETID");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->localName, L"GETID");
  EXPECT_EQ(command->flags, ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET);

  EXPECT_TRUE(acrxUnloadApp(L"tarvoSoft.arx"));
  EXPECT_FALSE(registered(L"GETID"));
  // A second load registers the group again.
  ASSERT_TRUE(acrxLoadApp(L"tarvoSoft.arx"));
  EXPECT_TRUE(registered(L"TREECAL"));
}

TEST_F(TarvoSoftModule, WithoutTheBaseLibraryRegistersNothing) {
  ASSERT_TRUE(acrxLoadApp(L"tarvoSoft.arx"));
  EXPECT_FALSE(registered(L"TREECAL"));
  EXPECT_FALSE(registered(L"GETID"));
}

}  // namespace
