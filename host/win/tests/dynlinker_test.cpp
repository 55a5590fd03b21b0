#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ed/cmdstack.h"
#include "ed/printf.h"
#include "rx/array.h"
#include "win/dynlinker.h"
#include "win/module.h"

namespace {

class DynamicLinker : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink_ = korvel::setOutputSink([this](const std::wstring& text) { output_ += text; });
    korvelSetInstallFolder(folder());
  }
  void TearDown() override {
    acrxDynamicLinker->unloadAll();
    korvel::setOutputSink(previousSink_);
  }
  static std::wstring folder() { return std::filesystem::path(KORVEL_BINARY_DIR "/testmodules").wstring(); }
  int count(const std::wstring& text) const {
    int n = 0;
    for (size_t pos = output_.find(text); pos != std::wstring::npos; pos = output_.find(text, pos + 1)) ++n;
    return n;
  }

  std::wstring output_;
  korvel::OutputSink previousSink_;
};

TEST_F(DynamicLinker, LoadsByBareNameWithoutRegardToCaseAndSendsInitOnce) {
  EXPECT_TRUE(acrxLoadApp(L"korveltestmodule.ARX"));
  EXPECT_TRUE(acrxLoadApp(L"KorvelTestModule.arx"));
  EXPECT_EQ(count(L"init TESTGROUP"), 1);
  ASSERT_EQ(acrxDynamicLinker->loadedAppNames(), std::vector<std::wstring>{L"KorvelTestModule.arx"});
  EXPECT_NE(acedRegCmds->lookupGlobalCmd(L"testcmd"), nullptr);
}

TEST_F(DynamicLinker, LoadedAppsListsBareFileNamesOwnedByTheCaller) {
  ASSERT_TRUE(acrxLoadApp(L"KorvelTestModule.arx"));
  auto* apps = static_cast<AcArray<void*>*>(acrxLoadedApps());
  ASSERT_EQ(apps->length(), 1);
  EXPECT_STREQ(static_cast<ACHAR*>(apps->at(0)), L"KorvelTestModule.arx");
  acrxFreeLoadedApps(apps);
}

TEST_F(DynamicLinker, UnloadSendsUnloadAndTheModuleRemovesItsCommands) {
  ASSERT_TRUE(acrxLoadApp(L"KorvelTestModule.arx"));
  EXPECT_TRUE(acrxUnloadApp(L"KORVELTESTMODULE.arx"));
  EXPECT_EQ(count(L"unload TESTGROUP"), 1);
  EXPECT_TRUE(acrxDynamicLinker->loadedAppNames().empty());
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"TESTCMD"), nullptr);
  EXPECT_FALSE(acrxUnloadApp(L"KorvelTestModule.arx"));
}

TEST_F(DynamicLinker, FailedLoadsReturnFalseAndPrintNothing) {
  EXPECT_FALSE(acrxLoadApp(L"NoSuchModule.arx"));
  EXPECT_FALSE(acrxLoadApp(L"KorvelRefuseModule.arx"));
  EXPECT_FALSE(acrxLoadApp(L""));
  EXPECT_TRUE(acrxDynamicLinker->loadedAppNames().empty());
  EXPECT_EQ(output_, L"");
}

TEST_F(DynamicLinker, FailedLoadIsReportedWhenAsked) {
  EXPECT_FALSE(acrxDynamicLinker->loadModule(L"NoSuchModule.arx", true));
  EXPECT_NE(output_.find(L"NoSuchModule.arx"), std::wstring::npos);
}

TEST_F(DynamicLinker, LockedApplicationStaysLoaded) {
  ASSERT_TRUE(acrxLoadApp(L"KorvelLockedModule.arx"));
  EXPECT_TRUE(acrxDynamicLinker->isApplicationLocked(L"korvellockedmodule.arx"));
  EXPECT_FALSE(acrxUnloadApp(L"KorvelLockedModule.arx"));
  EXPECT_EQ(acrxDynamicLinker->loadedAppNames().size(), 1u);
}

TEST_F(DynamicLinker, PathWithBackslashesAndOtherCaseIsFound) {
  std::wstring path = folder() + L"\\KORVELTESTMODULE.ARX";
  for (auto& c : path)
    if (c == L'/') c = L'\\';
  EXPECT_TRUE(acrxLoadApp(path.c_str()));
  EXPECT_EQ(acrxDynamicLinker->loadedAppNames(), std::vector<std::wstring>{L"KorvelTestModule.arx"});
}

}  // namespace
